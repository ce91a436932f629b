/*
 * Runs a loop on its own thread that takes the waiting shot, paints it into a framebuffer that is
 * neither newest nor shown, and publishes the result. Draw and ShowNewest are called from outside;
 * they and the loop meet only in the fields guarded by the mutex. Start has to come before
 * pictures can follow, and the destructor asks the loop to stop and waits for it.
 */
#include "engine/drawing/gl/RenderThread.h"

#include "engine/drawing/gl/GlContext.h"
#include "engine/drawing/gl/GlPainter.h"

#include <QOpenGLFramebufferObject>

#include <array>

namespace Engine {
namespace {

constexpr std::size_t FramebufferCount = 3;

} // namespace

RenderThread::RenderThread(QOpenGLContext* shareWith) : _shareWith(shareWith), _surface(GlContext::MakeSurface()) {
    setObjectName("3D view");
}

RenderThread::~RenderThread() {
    {
        // Setting the flag under the lock keeps it from slipping in between the thread's check and
        // its sleep, where the wake-up would be lost.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wakeUp.notify_one();
    wait();
}

void RenderThread::Start() {
    start(QThread::LowPriority);
    _contextTried.acquire();
}

bool RenderThread::SharesWith(const QOpenGLContext* context) const {
    return _shareWith == context;
}

void RenderThread::Draw(Shot shot) {
    const std::scoped_lock lock(_mutex);
    // A shot still waiting is replaced, so when shots come faster than pictures only the latest is
    // drawn, and one shotDone answers for both.
    _waiting = std::move(shot);
    _wakeUp.notify_one();
}

std::optional<RenderThread::Picture> RenderThread::ShowNewest() {
    const std::scoped_lock lock(_mutex);
    return _shown = _newest;
}

void RenderThread::run() {
    try {
        DrawUntilStopped();
    } catch (const std::exception& error) {
        // The framebuffers are gone by now, so their last picture must no longer be handed out.
        Publish(std::nullopt);
        Q_EMIT failed(error.what());
    }
}

void RenderThread::DrawUntilStopped() {
    const GlContext context = [this] {
        // Released on leaving the scope, also when GlContext throws, so Start cannot hang on a
        // failure.
        const QSemaphoreReleaser tried(_contextTried);
        return GlContext(*_surface, _shareWith);
    }();
    // The painter and the framebuffers are declared after the context so that they are destroyed
    // before it, while it is still current.
    GlPainter painter;
    std::array<std::optional<QOpenGLFramebufferObject>, FramebufferCount> framebuffers;
    std::size_t turn = 0;

    while (const auto shot = WaitForShot()) {
        if (shot->size.isEmpty()) {
            painter.Forget();
            Publish(std::nullopt);
        } else {
            turn = FreeFramebufferAfter(turn);
            auto& target = framebuffers[turn];
            if (!target || target->size() != shot->size)
                target.emplace(shot->size);
            painter.Paint(*shot, *target);
            Publish(Picture{turn, target->texture(), shot->size});
        }
        Q_EMIT shotDone();
    }
}

std::optional<Shot> RenderThread::WaitForShot() {
    std::unique_lock lock(_mutex);
    _wakeUp.wait(lock, [this] { return _stopping || _waiting; });
    // Stopping wins over a waiting shot. Taking the shot empties the slot, so it is drawn once.
    return _stopping ? std::nullopt : std::exchange(_waiting, std::nullopt);
}

std::size_t RenderThread::FreeFramebufferAfter(std::size_t last) {
    // The newest picture is in `last`, which leaves two; at most one of them is on the screen.
    const std::scoped_lock lock(_mutex);
    // If the last was 0 and 1 is on the screen, 2 is taken; if 0 itself is on the screen, 1 is.
    const std::size_t next = (last + 1) % FramebufferCount;
    return _shown && _shown->framebuffer == next ? (next + 1) % FramebufferCount : next;
}

void RenderThread::Publish(const std::optional<Picture>& picture) {
    const std::scoped_lock lock(_mutex);
    _newest = picture;
}

} // namespace Engine
