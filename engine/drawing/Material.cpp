/*
 * Turns a material into a Shading that later changes to the material do not touch. Plain values
 * are copied as they stand, while textures and buffers are weak references, resolved anew at each
 * GetShading.
 */
#include "engine/drawing/Material.h"

namespace Engine {

void Material::SetTexture(const QByteArray& name, std::weak_ptr<const DataTexture> texture) {
    _textures[name] = std::move(texture);
}

void Material::SetBuffer(const QByteArray& name, std::weak_ptr<const ComputeBuffer> buffer) {
    _buffers[name] = std::move(buffer);
}

Shading Material::GetShading() const {
    Shading shading = _shading;
    for (const auto& [name, reference] : _textures.asKeyValueRange()) {
        const auto texture = reference.lock();
        // A texture that is gone still gets an entry, an empty row, in place of the texels it had
        // before.
        shading.values[name] = texture ? texture->Applied() : TexelRow{};
    }
    for (const auto& [name, reference] : _buffers.asKeyValueRange()) {
        const auto buffer = reference.lock();
        shading.values[name] = buffer ? buffer->Data() : GpuData{};
    }
    return shading;
}

} // namespace Engine
