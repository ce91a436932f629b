#pragma once

#include "engine/drawing/gl/GlArrays.h"
#include "engine/drawing/gl/GlCanvas.h"

#include <map>

namespace Engine {

/// Turns shots into pictures. It is made, used and destroyed with one GlContext current.
class GlPainter : private QOpenGLExtraFunctions {
public:
    GlPainter();

    /// Returns when the picture is complete, so that another context may show it. Throws Error when it cannot be.
    void Paint(const Shot& shot, QOpenGLFramebufferObject& target);

    /// Frees the arrays of the last picture.
    void Forget() { _arrays.Sweep(); }

private:
    /// Mesa's software driver keeps every visible point in memory until it is flushed. With at most two slices under
    /// way that is little, whatever the camera sees. A GPU gets one slice: a phone's pays dearly for each flush.
    void DrawInSlices(const Shot& shot);
    void Draw(const DrawCall& call, const Shot& shot);
    GlProgram& ProgramFor(const Shading& shading);
    void SetTranslucent(bool translucent);
    void DrawGeometry(const Geometry& geometry);
    void SetAttribute(GLuint location, const GpuData& data, GLint size, GLenum type);

    bool _isSoftware = false;
    GlArrays _arrays;
    GlCanvas _canvas;
    std::map<std::pair<Shader, QByteArrayList>, GlProgram> _programs;
};

} // namespace Engine
