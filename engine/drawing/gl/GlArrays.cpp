/*
 * Keeps one entry for each array in use, found by the address of its bytes, and uploads to the GPU
 * at the first bind. Both bind methods go through Use, which marks the entry; Sweep then frees the
 * entries without a mark and clears the rest. An array therefore has to be bound between two
 * sweeps to survive the second. OpenGL calls go to the context that is current, in the destructor
 * too.
 */
#include "engine/drawing/gl/GlArrays.h"

namespace Engine {
namespace {

/// FoldedTexel of shaders/Prelude.glsl unfolds by the same width.
constexpr GLsizei FoldWidth = 256;

} // namespace

GlArrays::GlArrays() {
    initializeOpenGLFunctions();
}

GlArrays::~GlArrays() {
    for (const auto& [address, copy] : _copies)
        Free(copy);
}

GLuint GlArrays::BindBuffer(GLenum target, const GpuData& data) {
    Copy& copy = Use(data);
    const bool isNew = copy.buffer == 0;
    if (isNew)
        glGenBuffers(1, &copy.buffer);
    glBindBuffer(target, copy.buffer);
    if (isNew)
        glBufferData(target, std::ssize(data.Bytes()), data.Bytes().data(), GL_STATIC_DRAW);
    return copy.buffer;
}

void GlArrays::BindTexture(const TexelRow& row) {
    Copy& copy = Use(row.texels);
    const bool isNew = copy.texture == 0;
    if (isNew)
        glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (isNew)
        UploadTexels(row);
}

void GlArrays::Sweep() {
    // The OpenGL names are freed before the entry goes, because the entry is the one place that
    // holds them.
    std::erase_if(_copies, [this](const auto& entry) {
        if (!entry.second.used)
            Free(entry.second);
        return !entry.second.used;
    });
    for (auto& [address, copy] : _copies)
        copy.used = false;
}

GlArrays::Copy& GlArrays::Use(const GpuData& data) {
    // An entry that exists is left alone, with its buffer and texture. A new one starts with both
    // at 0, which the bind methods take as not uploaded yet.
    Copy& copy = _copies.try_emplace(data.Bytes().data(), Copy{data}).first->second;
    copy.used = true;
    return copy;
}

void GlArrays::UploadTexels(const TexelRow& row) {
    const bool floats = row.format == TexelFormat::Float4;
    const GLenum type = floats ? GL_FLOAT : GL_UNSIGNED_BYTE;
    const std::size_t texelSize = floats ? sizeof(QVector4D) : sizeof(Color32);
    const auto bytes = row.texels.Bytes();
    // With 600 texels, fullLines is 2 and rest is 88: the texture is 256 by 3, and its last line
    // is filled only up to texel 88.
    const auto [fullLines, rest] = std::div(static_cast<GLsizei>(bytes.size() / texelSize), FoldWidth);

    glTexStorage2D(GL_TEXTURE_2D, 1, floats ? GL_RGBA32F : GL_RGBA8, FoldWidth, fullLines + (rest > 0 ? 1 : 0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FoldWidth, fullLines, GL_RGBA, type, bytes.data());
    if (rest > 0) {
        const auto lastLine = bytes.last(static_cast<std::size_t>(rest) * texelSize);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullLines, rest, 1, GL_RGBA, type, lastLine.data());
    }
}

void GlArrays::Free(const Copy& copy) {
    // OpenGL ignores the name 0, so an array that was bound only as a buffer, or only as a
    // texture, needs no check.
    glDeleteBuffers(1, &copy.buffer);
    glDeleteTextures(1, &copy.texture);
}

} // namespace Engine
