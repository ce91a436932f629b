/*
 * Copies the camera's view and look settings into a Shot, then has each active Drawable append its
 * draw calls, so that drawing the picture later needs neither the camera nor the scene.
 */
#include "engine/drawing/Shot.h"

#include "engine/drawing/Camera.h"
#include "engine/scene/Scene.h"

namespace Engine {

Shot Shot::Take(const Camera& camera, float pixelRatio) {
    Shot shot{.size = camera.pixelSize,
              .pixelRatio = pixelRatio,
              .cameraPosition = camera.Object().GetTransform().Position(),
              .worldToCamera = camera.WorldToCamera(),
              .projection = camera.Projection(),
              .skyColor = camera.skyColor,
              .groundColor = camera.groundColor,
              .relief = camera.relief};
    Scene::Current().ForEachActive<Drawable>([&shot](Drawable& drawable) { drawable.Draw(shot.draws); });
    return shot;
}

} // namespace Engine
