#include "Scripts/Common/Utils/ImageUtils.h"

#include "Scripts/Common/Log.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace Quorvel::Common::Utils {
namespace {

// Room for the camera's full 4032 x 3040, within what a phone takes as one texture.
constexpr int MaxSide = 8192;
constexpr int MaxPixels = 4096 * 4096;

QImage Refuse(const QString& reason) {
    LOG::LogErr("Cannot decode the picture: " + reason);
    return {};
}

QImage Decode(QIODevice& device) {
    const QByteArray format = QImageReader::imageFormat(&device);
    if (format != "png" && format != "jpeg")
        return Refuse("it is neither PNG nor JPEG");

    // The header's size is checked before any memory is taken for the pixels.
    QImageReader reader(&device, format);
    const QSize size = reader.size();
    if (size.width() > MaxSide || size.height() > MaxSide || size.width() * size.height() > MaxPixels)
        return Refuse(Engine::Format("{0} x {1} is too large", size.width(), size.height()));

    QImage image = reader.read();
    if (image.isNull())
        return Refuse(reader.errorString());
    return std::move(image).convertToFormat(QImage::Format_RGBA8888);
}

} // namespace

QImage ParseByteToTexture2D(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Decode(buffer);
}

QImage LoadTexture2D(const QString& imagePath) {
    QFile file(imagePath);
    return !imagePath.isEmpty() && file.open(QIODevice::ReadOnly) ? Decode(file) : QImage();
}

Sprite TextureToSprite(const QImage& texture) {
    return {.texture = texture, .rect = texture.rect()};
}

} // namespace Quorvel::Common::Utils
