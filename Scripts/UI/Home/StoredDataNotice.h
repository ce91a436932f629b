#pragma once

#include "engine/core/Lifetime.h"

#include <QString>

namespace Quorvel::UI {

class ConfirmationDialog;

/// Tells, at the start, what of the operator's stored settings and passwords could not be read, so that nothing is
/// lost without a word.
class StoredDataNotice : public Engine::Lifetime {
public:
    explicit StoredDataNotice(ConfirmationDialog& dialog);

    /// Empty when everything was read.
    static QString Text();

    /// Opens the dialog with the text, when there is one.
    void Show();

private:
    void Write(const QString& text);

    ConfirmationDialog& _dialog;
    bool _isShown = false;
};

} // namespace Quorvel::UI
