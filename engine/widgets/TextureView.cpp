/*
 * Draws the widget's texture through a scene graph node. Changes to the widget, the crop or the
 * size only schedule an update; updatePaintNode then uploads the image if it is a new one and
 * works out which part goes where.
 */
#include "engine/widgets/TextureView.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Engine {
namespace {

/// The largest rectangle of the proportions of `shape` in the middle of `frame`.
QRectF Fit(const QSizeF& shape, const QRectF& frame) {
    // A 50 by 50 shape in a frame of 200 by 100 becomes 100 by 100, starting at x = 50.
    QRectF fitted({}, shape.scaled(frame.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(frame.center());
    return fitted;
}

} // namespace

TextureView::TextureView(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
    for (const auto changed : {&TextureView::widgetChanged, &TextureView::cropChanged})
        connect(this, changed, this, &QQuickItem::update);
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, changed, this, &QQuickItem::update);
}

void TextureView::SetWidget(ImageWidget* widget) {
    if (widget == _widget)
        return;
    if (_widget)
        _widget->disconnect(this);
    _widget = widget;
    if (_widget) {
        connect(_widget, &ImageWidget::textureChanged, this, &QQuickItem::update);
        connect(_widget, &ImageWidget::uvRectChanged, this, &QQuickItem::update);
    }
    Q_EMIT widgetChanged();
}

QSGNode* TextureView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    // Owning the old node here deletes it on the paths that return null or replace it.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (!_widget || !_widget->HasTexture() || size().isEmpty())
        return nullptr;

    const QImage& image = _widget->Texture();
    // The upload is the costly step, so a change of size, crop or UV rectangle reuses the texture.
    if (!node || image.cacheKey() != _uploadedKey) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureHasMipmaps));
        // The texture is then freed along with its node.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(QSGTexture::Linear);
        _uploadedKey = image.cacheKey();
    }

    const QRectF uv = _widget->UvRect();
    // Normalizing turns a negative width into a plain rectangle: x = 1 with width -1 becomes 0 to
    // 1. The mirroring this loses is put back by the transform below.
    const QRectF source = QTransform::fromScale(image.width(), image.height()).mapRect(uv.normalized());
    // Cropping trims the source to the item's proportions; otherwise the target shrinks to the
    // source's. A 200 by 100 source in a 50 by 50 item shows its middle 100 by 100, or all of
    // itself at 50 by 25.
    node->setSourceRect(_crop ? Fit(size(), source) : source);
    node->setRect(_crop ? boundingRect() : Fit(source.size(), boundingRect()));
    node->setTextureCoordinatesTransform(uv.width() < 0 ? QSGImageNode::MirrorHorizontally : QSGImageNode::NoTransform);
    return node.release();
}

} // namespace Engine
