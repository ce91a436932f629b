#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

class TextWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QString styled READ Styled NOTIFY textChanged)
    Q_PROPERTY(QString plain READ Text NOTIFY textChanged)

public:
    /// Shows `text` as it is, whatever it holds.
    void SetText(const QString& text);

    /// Shows the markup of RichText. Pass the parts that come from outside through RichText::Literal.
    void SetRichText(const QString& markup) { Change(_markup, markup, &TextWidget::textChanged); }

    /// The text as it reads, without markup.
    QString Text() const;
    const QString& Markup() const { return _markup; }
    QString Styled() const;

Q_SIGNALS:
    void textChanged();

private:
    QString _markup;
};

} // namespace Engine
