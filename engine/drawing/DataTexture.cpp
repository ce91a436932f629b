#include "engine/drawing/DataTexture.h"

namespace Engine {

DataTexture::DataTexture(QString name, std::size_t width, TexelFormat format)
    : _name(std::move(name)), _floats(format == TexelFormat::Float4 ? width : 0),
      _bytes(format == TexelFormat::Byte4 ? width : 0), _applied{format} {}

QVector4D DataTexture::GetPixel(std::size_t index) const {
    if (_applied.format == TexelFormat::Float4)
        return _floats.at(index);
    const Color32& texel = _bytes.at(index);
    return QVector4D(texel[0], texel[1], texel[2], texel[3]) / 255;
}

void DataTexture::SetPixel(std::size_t index, const QVector4D& value) {
    if (_applied.format == TexelFormat::Float4)
        _floats.at(index) = value;
    else
        _bytes.at(index) = ToColor32(value);
}

void DataTexture::SetPixels(std::span<const QVector4D> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        SetPixel(i, values[i]);
}

void DataTexture::Apply() {
    _applied.texels = _applied.format == TexelFormat::Float4 ? GpuData(_floats) : GpuData(_bytes);
}

} // namespace Engine
