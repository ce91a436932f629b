/*
 * Collects writes to a row of texels in a draft and publishes them in one step. The first write
 * after an Apply copies the applied row into the draft, and Apply moves the draft into a new
 * GpuData, so a row handed out earlier does not change.
 */
#include "engine/drawing/DataTexture.h"

namespace Engine {

DataTexture::DataTexture(QString name, std::size_t width, TexelFormat format)
    : _name(std::move(name)), _width(width), _applied{format} {}

template <typename Texel>
std::vector<Texel>& DataTexture::Edit(std::vector<Texel>& draft) const {
    // Empty means no write since the last Apply. Before the first Apply there is nothing to copy,
    // and resize fills the row with zeros.
    if (draft.empty()) {
        const auto applied = _applied.texels.Items<Texel>();
        draft.assign(applied.begin(), applied.end());
        draft.resize(_width);
    }
    return draft;
}

void DataTexture::SetPixel(std::size_t index, const QVector4D& value) {
    // An index beyond the width makes `at` throw std::out_of_range.
    if (_applied.format == TexelFormat::Float4)
        Edit(_floats).at(index) = value;
    else
        Edit(_bytes).at(index) = ToColor32(value);
}

void DataTexture::SetPixels(std::span<const QVector4D> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        SetPixel(i, values[i]);
}

// Without writes the old array stays, and still compares equal.
void DataTexture::Apply() {
    if (!_floats.empty())
        _applied.texels = GpuData(std::exchange(_floats, {}));
    if (!_bytes.empty())
        _applied.texels = GpuData(std::exchange(_bytes, {}));
}

} // namespace Engine
