#pragma once

#include "engine/drawing/Shot.h"
#include "engine/drawing/gl/GlProgram.h"

class QOpenGLFramebufferObject;

namespace Engine {

/// Where a shot's draws go: colour over nothing, and depth. One last pass makes the picture of the two.
class GlCanvas : private QOpenGLExtraFunctions {
public:
    GlCanvas();
    ~GlCanvas();
    Q_DISABLE_COPY_MOVE(GlCanvas)

    /// Clears the canvas, and has the draws that follow go to it.
    void Begin(const QSize& size);

    /// Gives what was drawn its relief, and lays it over the background in `target`.
    void Compose(const Shot& shot, QOpenGLFramebufferObject& target);

private:
    void Attach(GLuint& texture, GLenum attachment, GLenum format);

    GlProgram _compose{"Screen.vert", "Compose.frag"};
    QSize _size;
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
};

} // namespace Engine
