#pragma once

#include "engine/drawing/ComputeBuffer.h"
#include "engine/drawing/DataTexture.h"

#include <QByteArrayList>
#include <QColor>
#include <QMap>
#include <QMatrix4x4>

#include <variant>

namespace Engine {

/// The programs in engine/drawing/shaders/, each of which lists the values that it takes.
enum class Shader { Lit, Underlay, Line, Particles, MeshPoints, BufferPoints };

using ShaderValue = std::variant<float, unsigned, QColor, QMatrix4x4, TexelRow, GpuData>;

/// A material as it stood at one moment, for the render thread.
struct Shading {
    Shader shader = Shader::Lit;
    QByteArrayList keywords{};
    QMap<QByteArray, ShaderValue> values{};

    bool operator==(const Shading&) const = default;
};

/// A shader with values for it, by the names that the shader gives them.
class Material {
public:
    explicit Material(Shader shader = Shader::Lit) : _shading{shader} {}

    /// Defines the keyword for the shader's preprocessor.
    void EnableKeyword(const QByteArray& keyword) { _shading.keywords.append(keyword); }

    void SetFloat(const QByteArray& name, float value) { _shading.values[name] = value; }
    void SetUInt(const QByteArray& name, unsigned value) { _shading.values[name] = value; }
    void SetColor(const QByteArray& name, const QColor& value) { _shading.values[name] = value; }
    void SetMatrix(const QByteArray& name, const QMatrix4x4& value) { _shading.values[name] = value; }

    /// Textures and buffers stay their maker's: one that is gone counts as empty, and nothing is drawn with it.
    void SetTexture(const QByteArray& name, std::weak_ptr<const DataTexture> texture);
    void SetBuffer(const QByteArray& name, std::weak_ptr<const ComputeBuffer> buffer);

    Shading GetShading() const;

private:
    Shading _shading;
    QMap<QByteArray, std::weak_ptr<const DataTexture>> _textures;
    QMap<QByteArray, std::weak_ptr<const ComputeBuffer>> _buffers;
};

} // namespace Engine
