#pragma once

#include "engine/drawing/Drawable.h"

#include <QSize>

namespace Engine {

class Camera;

/// All that one picture is drawn from. It refers to nothing in the scene, so the render thread can take its time over
/// it, and two equal shots give the same picture.
struct Shot {
    /// What `camera` sees now, on a screen with `pixelRatio` pixels to the dp.
    static Shot Take(const Camera& camera, float pixelRatio = 1);

    QSize size;
    float pixelRatio = 1;
    QVector3D cameraPosition;
    QMatrix4x4 worldToCamera;
    QMatrix4x4 projection;
    QColor skyColor;
    QColor groundColor;
    float relief = 0;
    /// In the order in which their components joined the scene.
    DrawList draws;

    bool operator==(const Shot&) const = default;
};

} // namespace Engine
