#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace Engine {

/// An OpenGL ES 3.1 context, current on the thread that made it for as long as it lives.
class GlContext {
public:
    /// What a context needs to be current on. To be made and destroyed on the main thread.
    static std::unique_ptr<QOffscreenSurface> MakeSurface();

    /// Throws Error where the driver has no such context, or cannot share its textures with `shareWith`.
    explicit GlContext(QOffscreenSurface& surface, QOpenGLContext* shareWith = nullptr);

private:
    QOpenGLContext _context;
};

} // namespace Engine
