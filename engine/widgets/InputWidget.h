#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Widget.h"

#include <functional>

namespace Engine {

/// A single line of text that the operator edits.
class InputWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    /// Is given one character (a whole code point) and tells whether it may be typed or pasted.
    using Filter = std::function<bool(const QString& character)>;

    /// Accepts the characters in which the regular expression finds a match.
    static Filter MatchingFilter(const QString& pattern);

    Event<const QString&> OnEndEdit;

    const QString& Text() const { return _text; }

    /// Does not go through the filter.
    void SetText(const QString& text) { Change(_text, text, &InputWidget::textChanged); }

    /// An empty filter accepts everything.
    void SetFilter(Filter filter) { _filter = std::move(filter); }

    /// The operator changed the text to `edited`. What the filter refuses of the new part is dropped.
    Q_INVOKABLE void edit(const QString& edited);
    Q_INVOKABLE void endEdit();

Q_SIGNALS:
    void textChanged();

private:
    QString _text;
    Filter _filter;
};

} // namespace Engine
