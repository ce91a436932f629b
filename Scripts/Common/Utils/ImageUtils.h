#pragma once

#include <QImage>

namespace Quorvel::Common::Utils {

/// A PNG or JPEG as 32-bit RGBA. A null image, with a line in the log, for one that is corrupt or huge.
QImage ParseByteToTexture2D(const QByteArray& bytes);

/// As ParseByteToTexture2D; a null image for a missing file too.
QImage LoadTexture2D(const QString& imagePath);

struct Sprite {
    QImage texture;
    QRect rect;
    QPointF pivot{0.5, 0.5};
    float pixelsPerUnit = 100;
};

Sprite TextureToSprite(const QImage& texture);

} // namespace Quorvel::Common::Utils
