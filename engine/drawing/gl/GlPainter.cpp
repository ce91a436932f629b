/*
 * Draws a shot's calls onto the canvas in their order, has the canvas compose the result into the
 * target, waits for the GPU and then drops the arrays this picture did not use. For each call it
 * picks a program by shader and keywords, sets the material's values and the camera's, chooses
 * blending, and binds the geometry. Programs are compiled at first use and kept as long as the
 * painter.
 */
#include "engine/drawing/gl/GlPainter.h"

#include <QScopeGuard>

#include <array>

namespace Engine {
namespace {

/// Fewer cost frame rate, and more let memory wander; quorvel-bench measures both.
constexpr std::size_t SliceVertices = 98304;

struct ShaderInfo {
    const char* file;
    /// The value that makes it translucent when below 1.
    const char* opacity = "";
    bool alwaysTranslucent = false;
    const char* fragmentFile = "Color.frag";
};

/// In the order of Shader.
constexpr std::array<ShaderInfo, 6> Shaders{{{"Lit.vert"},
                                             {"Underlay.vert", "", true},
                                             {.file = "Line.vert", .fragmentFile = "Line.frag"},
                                             {"Particles.vert", "ParticleTransparency"},
                                             {"MeshPoints.vert", "_PointTransparency"},
                                             {"BufferPoints.vert", "_PointTransparency"}}};

/// In the order of Topology.
constexpr std::array<GLenum, 4> Modes{GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_LINES, GL_POINTS};

// The enum's number is the index, so a new Shader needs its row at the same place in the table.
// at() throws for a number beyond it.
const ShaderInfo& InfoOf(const Shading& shading) {
    return Shaders.at(static_cast<std::size_t>(shading.shader));
}

// An opacity that the material does not set counts as 1, which is opaque; 0.4 makes the call
// translucent. The value must be held as a float, or std::get throws.
bool IsTranslucent(const Shading& shading) {
    const ShaderInfo& info = InfoOf(shading);
    return info.alwaysTranslucent || std::get<float>(shading.values.value(info.opacity, 1.0F)) < 1;
}

} // namespace

GlPainter::GlPainter() {
    initializeOpenGLFunctions();
    _isSoftware = QByteArray(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).contains("llvmpipe");
    // This suits colours already multiplied by their alpha: a source of 0.5 with alpha 0.5 over 1
    // gives 0.5 + 1 * (1 - 0.5) = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlPainter::Paint(const Shot& shot, QOpenGLFramebufferObject& target) {
    _canvas.Begin(shot.size);
    DrawInSlices(shot);
    _canvas.Compose(shot, target);
    glFinish();
    // Sweeping also clears the marks of the arrays just drawn. A Forget that follows with no
    // picture in between therefore frees them all.
    _arrays.Sweep();
}

void GlPainter::DrawInSlices(const Shot& shot) {
    GLsync lastSlice = nullptr;
    const QScopeGuard freeFence([&] { glDeleteSync(lastSlice); });
    std::size_t vertices = 0;
    for (const DrawCall& call : shot.draws) {
        Draw(call, shot);
        vertices += call.geometry.count;
        // Two calls of 60000 vertices make one slice: the first stays below the limit, the second
        // brings the sum to 120000, and counting starts again from 0.
        if (!_isSoftware || vertices < SliceVertices)
            continue;
        vertices = 0;
        // This waits for the slice before the one just ended. Its fence was flushed along with it,
        // so the wait can finish without another flush. The first slice has none before it.
        if (lastSlice)
            glClientWaitSync(lastSlice, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(lastSlice, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)));
        glFlush();
    }
}

void GlPainter::Draw(const DrawCall& call, const Shot& shot) {
    if (call.geometry.count == 0)
        return;
    GlProgram& program = ProgramFor(call.shading);
    program.Bind();
    // A material with an empty texture or buffer draws nothing, and the other calls go on.
    if (!program.SetValues(call.shading.values, _arrays))
        return;

    const QMatrix4x4 worldToClip = shot.projection * shot.worldToCamera;
    program.Set("ObjectToWorld", call.localToWorld);
    program.Set("ObjectToClip", worldToClip * call.localToWorld);
    program.Set("CameraPosition", shot.cameraPosition);
    program.Set("ViewSize", QSizeF(shot.size));
    program.Set("PixelRatio", shot.pixelRatio);
    SetTranslucent(IsTranslucent(call.shading));
    DrawGeometry(call.geometry);
}

GlProgram& GlPainter::ProgramFor(const Shading& shading) {
    // The order of the keywords is part of the key, so the same two in another order compile a
    // second program. Nothing is compiled when the key is known.
    const std::pair key(shading.shader, shading.keywords);
    return _programs.try_emplace(key, InfoOf(shading).file, InfoOf(shading).fragmentFile, shading.keywords)
        .first->second;
}

void GlPainter::SetTranslucent(bool translucent) {
    if (translucent)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    // What can be seen through must not hide what is drawn behind it later.
    glDepthMask(translucent ? GL_FALSE : GL_TRUE);
}

void GlPainter::DrawGeometry(const Geometry& geometry) {
    SetAttribute(0, geometry.positions, 3, GL_FLOAT);
    SetAttribute(1, geometry.normals, 3, GL_FLOAT);
    SetAttribute(2, geometry.colors, 4, GL_UNSIGNED_BYTE);

    const GLenum mode = Modes.at(static_cast<std::size_t>(geometry.topology));
    const auto count = static_cast<GLsizei>(geometry.count);
    // The count is of indices when there are any, and of vertices otherwise.
    if (geometry.indices.IsEmpty()) {
        glDrawArrays(mode, 0, count);
    } else {
        _arrays.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
        const bool narrow = geometry.indexFormat == IndexFormat::UInt16;
        glDrawElements(mode, count, narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
    }
    // An array left enabled would be read by the next geometry that lacks it, in place of the
    // constant set in SetAttribute.
    for (const GLuint location : {0U, 1U, 2U})
        glDisableVertexAttribArray(location);
}

void GlPainter::SetAttribute(GLuint location, const GpuData& data, GLint size, GLenum type) {
    if (data.IsEmpty()) {
        // So a mesh without colours is white.
        glVertexAttrib4f(location, 1, 1, 1, 1);
        return;
    }
    // glVertexAttribPointer records the buffer bound at that moment, so the binding comes first.
    // Bytes are normalised: 255 reaches the shader as 1.
    _arrays.BindBuffer(GL_ARRAY_BUFFER, data);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, 0, nullptr);
    glEnableVertexAttribArray(location);
}

} // namespace Engine
