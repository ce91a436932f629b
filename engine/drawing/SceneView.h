#pragma once

#include "engine/drawing/Camera.h"
#include "engine/drawing/Shot.h"

#include <QPointer>
#include <QQuickItem>

class QOpenGLContext;

namespace Engine {

class RenderThread;

/// Shows what a camera sees. The pictures are drawn on a thread of their own, so a slow one never holds up the
/// interface, and only while the item is visible and something in them has changed.
class SceneView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Camera* camera READ GetCamera WRITE SetCamera NOTIFY cameraChanged)
    /// The device cannot draw the scene; the log says why.
    Q_PROPERTY(bool unsupported READ IsUnsupported NOTIFY unsupportedChanged)

public:
    explicit SceneView(QQuickItem* parent = nullptr);
    ~SceneView() override;

    Camera* GetCamera() const { return _camera; }
    void SetCamera(Camera* camera);

    bool IsUnsupported() const { return _unsupported; }

    /// Whether the newest finished picture is of the scene as it stands.
    bool IsUpToDate() const;
    int PicturesDrawn() const { return _picturesDrawn; }

Q_SIGNALS:
    void cameraChanged();
    void unsupportedChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    Task<> FollowScene();
    bool IsShown() const;
    void KeepThreadRunning();
    void SendShot();
    Shot TakeShot() const;
    void GiveUp(const QString& reason);

    QPointer<Camera> _camera;
    /// Both are known from the first paint on.
    QPointer<QOpenGLContext> _quickContext;
    bool _quickLacksOpenGl = false;
    std::unique_ptr<RenderThread> _thread;
    Shot _sent;
    bool _drawing = false;
    bool _unsupported = false;
    int _picturesDrawn = 0;
    TaskOwner _tasks;
};

} // namespace Engine
