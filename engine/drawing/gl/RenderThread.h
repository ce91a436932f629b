#pragma once

#include "engine/drawing/Shot.h"

#include <QPointer>
#include <QSemaphore>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <optional>

class QOffscreenSurface;
class QOpenGLContext;

namespace Engine {

/// Draws shots into three framebuffers in turn: one is on the screen, one may be waiting to be, one is being drawn.
class RenderThread : public QThread {
    Q_OBJECT

public:
    struct Picture {
        std::size_t framebuffer;
        unsigned texture;
        QSize size;
    };

    /// The pictures are textures that `shareWith` can show.
    explicit RenderThread(QOpenGLContext* shareWith);

    /// Waits for the picture that is being drawn.
    ~RenderThread() override;

    /// Returns once the thread has tried for its context: from then on `shareWith` may go at any time.
    void Start();

    bool SharesWith(const QOpenGLContext* context) const;

    /// Returns at once; shotDone follows. A shot of no size leaves no picture.
    void Draw(Shot shot);

    /// The newest picture, which is not drawn over until the next call.
    std::optional<Picture> ShowNewest();

Q_SIGNALS:
    void shotDone();
    /// The thread has ended.
    void failed(const QString& reason);

protected:
    void run() override;

private:
    void DrawUntilStopped();
    std::optional<Shot> WaitForShot();
    std::size_t FreeFramebufferAfter(std::size_t last);
    void Publish(const std::optional<Picture>& picture);

    QPointer<QOpenGLContext> _shareWith;
    std::unique_ptr<QOffscreenSurface> _surface;
    QSemaphore _contextTried;

    std::mutex _mutex;
    std::condition_variable _wakeUp;
    bool _stopping = false;
    std::optional<Shot> _waiting;
    std::optional<Picture> _newest;
    std::optional<Picture> _shown;
};

} // namespace Engine
