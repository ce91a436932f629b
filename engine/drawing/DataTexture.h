#pragma once

#include "engine/drawing/Color32.h"
#include "engine/drawing/GpuData.h"

#include <QString>

namespace Engine {

enum class TexelFormat { Float4, Byte4 };

/// What a texture last sent to the GPU.
struct TexelRow {
    TexelFormat format = TexelFormat::Byte4;
    GpuData texels{};

    bool operator==(const TexelRow&) const = default;
};

/// One row of texels that a shader fetches by number, unfiltered. Writes stay on the CPU until Apply.
class DataTexture {
public:
    DataTexture(QString name, std::size_t width, TexelFormat format);

    const QString& Name() const { return _name; }
    std::size_t Width() const { return _width; }

    void SetPixel(std::size_t index, const QVector4D& value);
    void SetPixels(std::span<const QVector4D> values);

    void Apply();
    const TexelRow& Applied() const { return _applied; }

private:
    template <typename Texel>
    std::vector<Texel>& Edit(std::vector<Texel>& draft) const;

    QString _name;
    std::size_t _width;
    /// The one that the format names holds the row from a write until Apply, so a row at rest is kept only once.
    std::vector<QVector4D> _floats;
    std::vector<Color32> _bytes;
    TexelRow _applied;
};

} // namespace Engine
