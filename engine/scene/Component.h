#pragma once

#include "engine/scene/SceneProperties.h"
#include "engine/tasks/TaskOwner.h"

#include <QObject>

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. Every component's creation step runs before any start step; one that is
/// added to a running scene is created at once and started before its first frame.
class Component : public QObject, public TaskOwner {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Not to be called from a constructor.
    SceneObject& Object() const { return *_object; }

    /// Runs the destruction step and ends the tasks and listeners now; the memory goes at the end of the frame.
    void Destroy();

protected:
    virtual void OnCreate() {}

    /// After the creation step and at every later activation of the object.
    virtual void OnEnable() {}

    /// Once, before the first frame in which the object is active.
    virtual void OnStart() {}

    /// In every frame in which the object is active.
    virtual void OnFrame() {}

    /// A message that the platform addressed to this component's object by name.
    virtual void OnMessage(const QString& /*method*/, const QString& /*payload*/) {}

    /// When the app quits, while every other component is still there.
    virtual void OnQuit() {}

    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    enum class Stage { Added, Created, Started, Destroyed };

    SceneObject* _object = nullptr;
    Stage _stage = Stage::Added;
};

} // namespace Engine
