/*
 * Paints a named SVG icon and then tints it. A change of name or colour asks for a repaint.
 */
#include "scene/kit/Glyph.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Quorvel::Screens {

Glyph::Glyph(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Glyph::nameChanged, this, [this] { update(); });
    connect(this, &Glyph::colorChanged, this, [this] { update(); });
}

void Glyph::paint(QPainter* painter) {
    if (_name.isEmpty())
        return;
    QSvgRenderer drawing(":/qt/qml/Quorvel/kit/icons/" + _name + ".svg");
    drawing.setAspectRatioMode(Qt::KeepAspectRatio);
    drawing.render(painter, boundingRect());
    // This mode keeps the opacity already painted and replaces the colour, so a half-opaque edge
    // pixel becomes a half-opaque pixel of the chosen colour, and empty areas stay empty.
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(boundingRect(), _color);
}

} // namespace Quorvel::Screens
