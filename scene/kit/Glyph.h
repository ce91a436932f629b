#pragma once

#include <QQuickPaintedItem>

namespace Quorvel::Screens {

/// Draws one of kit/icons in one colour, at the screen's own resolution.
class Glyph : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)

public:
    explicit Glyph(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void nameChanged();
    void colorChanged();

private:
    QString _name;
    QColor _color;
};

} // namespace Quorvel::Screens
