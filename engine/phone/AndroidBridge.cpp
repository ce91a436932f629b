/*
 * Copies a message's texts into a call queued for the bridge's thread, which looks up the scene
 * only then.
 */
#include "engine/phone/AndroidBridge.h"

#include "engine/scene/Scene.h"

namespace Engine {

void AndroidBridge::SendMessage(const QString& objectName, const QString& method, const QString& payload) {
    QMetaObject::invokeMethod(
        &_mainThread, [=] { Scene::Current().SendMessage(objectName, method, payload); }, Qt::QueuedConnection);
}

} // namespace Engine
