/*
 * Applies the operator's edits to the text, passing just the newly entered characters through the
 * filter. Text that was already there stays, even if the filter would refuse it.
 */
#include "engine/widgets/InputWidget.h"

#include "engine/core/Error.h"

#include <QRegularExpression>

#include <algorithm>

namespace Engine {

InputWidget::Filter InputWidget::MatchingFilter(const QString& pattern) {
    const QRegularExpression expression(pattern);
    if (!expression.isValid())
        throw Error("Invalid input filter " + pattern + ": " + expression.errorString());
    return [expression](const QString& character) { return expression.match(character).hasMatch(); };
}

void InputWidget::edit(const QString& edited) {
    if (!AcceptsInput())
        return;

    // In UTF-32 a character outside the 16-bit range is one element, so the filter never sees half
    // of it.
    std::u32string next = edited.toStdU32String();
    if (_filter) {
        // The new part is what lies between the common start and the common end.
        const std::u32string current = _text.toStdU32String();
        const auto [oldBegin, newBegin] = std::ranges::mismatch(current, next);
        // With a digits filter, "12" edited to "1a52" has the new part "a5" and becomes "152".
        // Stopping at oldBegin keeps the common end from overlapping the common start.
        const auto newEnd = std::mismatch(current.rbegin(), std::reverse_iterator(oldBegin), next.rbegin(),
                                          std::reverse_iterator(newBegin))
                                .second.base();
        const auto isRefused = [this](char32_t code) { return !_filter(QString::fromUcs4(&code, 1)); };
        next.erase(std::remove_if(newBegin, newEnd, isRefused), newEnd);
    }
    SetText(QString::fromStdU32String(next));
}

void InputWidget::endEdit() {
    // Passes a copy, so that a handler which sets the text does not alter its own argument.
    RunLogged([this] { OnEndEdit.Invoke(QString(_text)); });
}

} // namespace Engine
