/*
 * Asks for an OpenGL ES 3.1 context, makes it current on the calling thread and checks what it
 * really got. Failing any step throws, so a GlContext that exists has passed all the checks.
 */
#include "engine/drawing/gl/GlContext.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Engine {
namespace {

QSurfaceFormat WantedFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 1);
    return format;
}

} // namespace

std::unique_ptr<QOffscreenSurface> GlContext::MakeSurface() {
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(WantedFormat());
    surface->create();
    return surface;
}

GlContext::GlContext(QOffscreenSurface& surface, QOpenGLContext* shareWith) {
    _context.setFormat(WantedFormat());
    _context.setShareContext(shareWith);
    if (!_context.create() || !_context.makeCurrent(&surface))
        throw Error("The driver gave no context.");

    // Qt settles for less than it was asked for.
    const QSurfaceFormat format = _context.format();
    // Versions compare by major number, then minor: 3.0 is refused, 3.1 and 3.2 pass. Desktop
    // OpenGL is refused whatever its version.
    if (!_context.isOpenGLES() || format.version() < WantedFormat().version()) {
        throw Error(Format("The driver offers OpenGL {0}{1}.{2}.", _context.isOpenGLES() ? "ES " : "",
                           format.majorVersion(), format.minorVersion()));
    }
    // create() can succeed without sharing, so sharing is checked separately.
    if (shareWith && !QOpenGLContext::areSharing(&_context, shareWith))
        throw Error("The driver cannot share textures with the window.");
}

} // namespace Engine
