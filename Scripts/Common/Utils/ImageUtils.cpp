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
constexpr qint64 MaxFileBytes = 64 << 20;

QImage Refuse(const QString& reason) {
    LOG::LogErr("Cannot decode the picture: " + reason);
    return {};
}

/// The decoder fills the rest of such a picture with grey, and calls that a success.
bool IsJpegCutShort(const QByteArray& bytes) {
    constexpr char StartOfScan[] = "\xFF\xDA";
    constexpr char EndOfImage[] = "\xFF\xD9";
    return bytes.lastIndexOf(EndOfImage) < bytes.lastIndexOf(StartOfScan);
}

} // namespace

QImage ParseByteToTexture2D(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "png" && format != "jpeg")
        return Refuse("it is neither PNG nor JPEG");
    if (format == "jpeg" && IsJpegCutShort(bytes))
        return Refuse("it is cut short");

    // The header's size is checked before any memory is taken for the pixels.
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (size.width() > MaxSide || size.height() > MaxSide || size.width() * size.height() > MaxPixels)
        return Refuse(Engine::Format("{0} x {1} is too large", size.width(), size.height()));

    QImage image = reader.read();
    if (image.isNull())
        return Refuse(reader.errorString());
    return std::move(image).convertToFormat(QImage::Format_RGBA8888);
}

QImage LoadTexture2D(const QString& imagePath) {
    QFile file(imagePath);
    if (imagePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.size() > MaxFileBytes ? Refuse(imagePath + " is too large") : ParseByteToTexture2D(file.readAll());
}

Sprite TextureToSprite(const QImage& texture) {
    return {.texture = texture, .rect = texture.rect()};
}

} // namespace Quorvel::Common::Utils
