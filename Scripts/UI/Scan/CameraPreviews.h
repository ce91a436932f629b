#pragma once

#include "Scripts/Common/TimeCost.h"
#include "engine/widgets/ImageWidget.h"

namespace Quorvel::ROS {
class RosManager;
} // namespace Quorvel::ROS

namespace Quorvel::UI {

/// The newest picture of each of the scanner's two cameras.
class CameraPreviews : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::ImageWidget, LeftRawImageCamera)
    SCENE_VALUE(Engine::ImageWidget, RightRawImageCamera)

    /// Of decoding the left picture.
    Common::Debug::TimeCost timeCost{"RosImageCallback"};

    /// Remembers the texture rectangles as they were designed.
    void InitUIView();

    /// Mirrors both pictures on the models whose cameras need it.
    void CheckCamImageMirror();

    // Each drops the older pictures that wait, and one whose data does not fit its size.
    void RosLeftImageCallback(ROS::RosManager& rosManager);
    void RosRightImageCallback(ROS::RosManager& rosManager);

private:
    QRectF _origin_leftCamRect;
    QRectF _origin_rightCamRect;
};

} // namespace Quorvel::UI
