/*
 * Shows the picture that a render thread of its own draws of a camera. After each frame
 * FollowScene sees to it that the thread fits Qt Quick's context, and sends a shot if it differs
 * from the last one sent. When the shot is done, the item asks for a repaint, and updatePaintNode
 * shows the newest picture. That method also records the context, so no thread starts before the
 * first paint.
 */
#include "engine/drawing/SceneView.h"

#include "engine/core/LogStream.h"
#include "engine/drawing/gl/RenderThread.h"
#include "engine/tasks/Waits.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Engine {

SceneView::SceneView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, changed, this, &QQuickItem::update);
    _tasks.StartTask(FollowScene());
}

SceneView::~SceneView() = default;

void SceneView::SetCamera(Camera* camera) {
    if (std::exchange(_camera, camera) != camera)
        Q_EMIT cameraChanged();
}

bool SceneView::IsUpToDate() const {
    // IsShown has to come first, because TakeShot uses the camera and the window without a check.
    return IsShown() && !_drawing && _sent == TakeShot();
}

Task<> SceneView::FollowScene() {
    // Tasks run after the frame steps, so the camera and what it follows have both moved.
    while (!_unsupported) {
        co_await NextFrame();
        KeepThreadRunning();
        SendShot();
    }
}

bool SceneView::IsShown() const {
    return _camera && isVisible() && !size().isEmpty() && window() && window()->isExposed();
}

void SceneView::KeepThreadRunning() {
    if (_quickLacksOpenGl)
        GiveUp("The window is not drawn with OpenGL.");
    // A thread is kept for as long as it shares with the current context; a new context gets a new
    // thread.
    if (_unsupported || !_quickContext || !IsShown() || (_thread && _thread->SharesWith(_quickContext)))
        return;

    // The new thread has drawn nothing yet. An empty _sent makes the next shot count as changed,
    // and an answer still due from the old thread must not hold it back.
    _sent = {};
    _drawing = false;
    _thread = std::make_unique<RenderThread>(_quickContext);
    connect(_thread.get(), &RenderThread::failed, this, &SceneView::GiveUp);
    connect(_thread.get(), &RenderThread::shotDone, this, [this] {
        _drawing = false;
        _picturesDrawn += _sent.size.isEmpty() ? 0 : 1;
        update();
        // While _drawing was set, changes were not sent, so the latest state goes out now rather
        // than a frame later.
        SendShot();
    });
    _thread->Start();
}

void SceneView::SendShot() {
    if (!_thread || _drawing || _unsupported)
        return;
    // The empty shot frees the GPU's copies, and keeps an old picture from showing when the view comes back.
    if (Shot shot = IsShown() ? TakeShot() : Shot{}; shot != _sent) {
        _sent = std::move(shot);
        _drawing = true;
        _thread->Draw(_sent);
    }
}

Shot SceneView::TakeShot() const {
    const qreal pixelRatio = window()->effectiveDevicePixelRatio();
    // Set before the shot is taken, so that its aspect fits the view: 400 by 300 at a ratio of 1.5
    // gives 600 by 450 pixels.
    _camera->pixelSize = (size() * pixelRatio).toSize();
    return Shot::Take(*_camera, static_cast<float>(pixelRatio));
}

void SceneView::GiveUp(const QString& reason) {
    LogStream::Error("The 3D view needs OpenGL ES 3.1, and cannot draw on this device. " + reason);
    // Ends the loop in FollowScene, and has the repaint asked for below remove the picture.
    _unsupported = true;
    _sent = {};
    Q_EMIT unsupportedChanged();
    update();
}

// Qt Quick may call this on its render thread, but holds the main thread meanwhile, so the members
// need no lock. A missing context is only noted here, for KeepThreadRunning to report.
QSGNode* SceneView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    // Holds the old node, so that returning null deletes it.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    _quickContext = static_cast<QOpenGLContext*>(
        window()->rendererInterface()->getResource(window(), QSGRendererInterface::OpenGLContextResource));
    _quickLacksOpenGl = !_quickContext;
    const auto picture = _thread && _thread->SharesWith(_quickContext) ? _thread->ShowNewest() : std::nullopt;
    if (!picture || _unsupported)
        return nullptr;

    if (!node) {
        node.reset(window()->createImageNode());
        // The node then deletes the wrapper of the previous picture whenever it is given a new
        // one.
        node->setOwnsTexture(true);
        node->setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
    }
    node->setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(picture->texture, window(), picture->size));
    node->setSourceRect(QRectF({}, picture->size));
    node->setRect(boundingRect());
    return node.release();
}

} // namespace Engine
