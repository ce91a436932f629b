/*
 * Replaces the texture and signals it, telling pictures apart by cache key, without comparing
 * pixels.
 */
#include "engine/widgets/ImageWidget.h"

namespace Engine {

void ImageWidget::SetTexture(QImage texture) {
    if (texture.cacheKey() == _texture.cacheKey())
        return;
    _texture = std::move(texture);
    Q_EMIT textureChanged();
}

} // namespace Engine
