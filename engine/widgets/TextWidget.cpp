/*
 * Stores only markup and derives the plain and styled forms from it at each call, so they cannot
 * drift apart.
 */
#include "engine/widgets/TextWidget.h"

#include "engine/core/RichText.h"

namespace Engine {

void TextWidget::SetText(const QString& text) {
    SetRichText(RichText::Literal(text));
}

QString TextWidget::Text() const {
    return RichText::ToPlain(_markup);
}

QString TextWidget::Styled() const {
    return RichText::ToStyled(_markup);
}

} // namespace Engine
