#include "Scripts/UI/Scan/CameraPreviews.h"

#include "Scripts/Common/Log.h"
#include "Scripts/ROS/RosManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"

namespace Quorvel::UI {
namespace {

/// Tightly packed RGB, the top row first. A null image when the data is of another size.
QImage Decode(const Engine::Ros::Image& message) {
    constexpr qsizetype PixelBytes = 3;
    // Compared in pixels: width × height always fits 64 bits, and three times as much may not.
    const auto pixels = static_cast<std::uint64_t>(message.data.size() / PixelBytes);
    if (pixels == 0 || message.data.size() % PixelBytes != 0 || pixels != std::uint64_t{message.width} * message.height)
        return {};
    const QImage borrowed(reinterpret_cast<const uchar*>(message.data.constData()), static_cast<int>(message.width),
                          static_cast<int>(message.height), message.width * PixelBytes, QImage::Format_RGB888);
    return borrowed.copy();
}

void ShowPicture(Engine::ImageWidget& preview, const Engine::Ros::Image& message) {
    QImage picture = Decode(message);
    if (picture.isNull())
        return;
    preview.SetTexture(std::move(picture));
    ++SystemMonitor::fps["rosImageFPS"].count;
}

QRectF Mirrored(const QRectF& rect) {
    return {1 - rect.x(), rect.y(), -rect.width(), rect.height()};
}

} // namespace

void CameraPreviews::InitUIView() {
    _origin_leftCamRect = LeftRawImageCamera.UvRect();
    _origin_rightCamRect = RightRawImageCamera.UvRect();
}

void CameraPreviews::CheckCamImageMirror() {
    const bool mirror = Settings::IsCamMirror;
    LOG::Log(Engine::Format("image-horizontal-mirror : {0}", Common::ToText(mirror)));
    if (mirror)
        LOG::Log("set image-horizontal-mirror !");
    LeftRawImageCamera.SetUvRect(mirror ? Mirrored(_origin_leftCamRect) : _origin_leftCamRect);
    RightRawImageCamera.SetUvRect(mirror ? Mirrored(_origin_rightCamRect) : _origin_rightCamRect);
}

void CameraPreviews::RosLeftImageCallback(ROS::RosManager& rosManager) {
    if (const auto message = rosManager.leftImage.TakeNewest()) {
        timeCost.tic();
        ShowPicture(LeftRawImageCamera, *message);
        timeCost.toc();
    }
}

void CameraPreviews::RosRightImageCallback(ROS::RosManager& rosManager) {
    if (const auto message = rosManager.rightImage.TakeNewest())
        ShowPicture(RightRawImageCamera, *message);
}

} // namespace Quorvel::UI
