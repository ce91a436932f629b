#pragma once

#include "engine/drawing/gl/GlContext.h"
#include "engine/drawing/gl/GlPainter.h"
#include "tests/support/Clouds.h"
#include "tests/support/ScriptedApp.h"

#include <QOpenGLBuffer>
#include <QOpenGLFramebufferObject>

namespace Bench {

constexpr std::uint32_t FullRing = 1'785'856;
constexpr QSize ViewSize{1280, 720};

/// The simulator's building, in as many points as the ring holds.
const Testing::Points& FullCloud();

/// The started app, with the 3D view open in the free mode.
class CloudStage : public Testing::ScriptedApp {
public:
    CloudStage();

    Quorvel::Render3D::CloudManager& Ring() const { return *app.view3d.cloudManager; }
    Engine::Camera& Camera() const { return *app.view3d.camera; }

    /// Replays a file until all of it is in the ring, and returns the number of ticks that it took.
    int Load(const QString& file);

    /// Shows the whole of FullCloud through that renderer.
    void Fill(Quorvel::Render3D::CloudContainerType type);

    void Orbit() const;
};

/// What the render thread does, on this thread. Its context stays current while it lives.
class OffscreenView {
public:
    void Paint(const Engine::Camera& camera) { _painter.Paint(Engine::Shot::Take(camera), _target); }

private:
    std::unique_ptr<QOffscreenSurface> _surface = Engine::GlContext::MakeSurface();
    Engine::GlContext _context{*_surface};
    Engine::GlPainter _painter;
    QOpenGLFramebufferObject _target{ViewSize};
};

/// The yardstick: one buffer, the least shader, one glDrawArrays. It draws in the current context.
class BareLoop : private QOpenGLFunctions {
public:
    BareLoop(Testing::Points points, std::uint32_t pointSize);

    void Paint(const Engine::Camera& camera);

private:
    QOpenGLFramebufferObject _target{ViewSize, QOpenGLFramebufferObject::Depth};
    QOpenGLShaderProgram _program;
    QOpenGLBuffer _buffer;
    GLsizei _count;
};

} // namespace Bench
