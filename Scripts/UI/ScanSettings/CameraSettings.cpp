/*
 * Shows the capture controls that fit the scanner's model and sends their values to the scanner as
 * JSON. Each send starts a task and returns at once, so the outcome is known only when the reply
 * arrives. The capture mode's outcome is just logged, while camera settings and photos also raise
 * a toast.
 */
#include "Scripts/UI/ScanSettings/CameraSettings.h"

#include "Scripts/Common/DeviceCalls.h"
#include "Scripts/Common/Log.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/RecordPanel.h"

#include <cmath>

namespace Quorvel::UI {
namespace {

using Engine::Json;

constexpr int ManualCaptureNamePanelHeight = 300;

Json NumberOf(const ValueRange* stepper) {
    return Engine::JsonNumber(stepper->Value());
}

} // namespace

bool CameraSettings::HasManualCapture() {
    return Settings::ModelValue("enable-manual-capture", false);
}

void CameraSettings::ApplyVariant(bool manualCapture) {
    if (manualCapture) {
        LOG::PrintVariable("ProjectNameDialogPanel", Engine::Format("({0}, {1})", ProjectNameDialogPanel.width(),
                                                                    ProjectNameDialogPanel.height()));
    }
    // Changing the height in place raises no signal, so the emit that follows is what makes
    // bindings to the property read it again.
    ProjectNameDialogPanel.setHeight(manualCapture ? ManualCaptureNamePanelHeight : 0);
    Q_EMIT variantChanged();
    CaptureModeGroup.SetActive(!manualCapture);
    // Hidden from the start on every model; the capture mode sends its stored value.
    if (manualCapture)
        TimeIntervalGroup.SetActive(false);
    BtnCamSetting.SetActive(manualCapture);
}

void CameraSettings::SendCaptureMode() {
    // The mode decides how many numbers go out: one interval for FixTime, otherwise the distance
    // followed by the degrees.
    const Json parameters =
        Settings::cameraCaptureMode == Types::CameraCaptureMode::FixTime
            ? Json::array({NumberOf(ValueRangeTimeInterval)})
            : Json::array({NumberOf(ValueRangeDistanceInterval), NumberOf(ValueRangeDegreeInterval)});
    StartTask(
        PostCaptureMode(Engine::ToCompactText({{"mode", Settings::cameraCaptureMode}, {"parameters", parameters}})));
}

void CameraSettings::SendCameraSettings() {
    const Outcome configured{QT_TR_NOOP("相机配置成功！"), "相机拍照配置成功！"};
    // Both requests outlive this call, so the flag they share is on the heap and lives until the
    // last of them ends.
    const auto failed = std::make_shared<bool>();

    const Json captureBody{{"image_quality", static_cast<int>(ValueRangeImageQuality->Value())},
                           {"resolution_division", Settings::camResType}};
    StartTask(Post(DeviceApi::CameraSetCaptureMode, Engine::ToCompactText(captureBody), configured,
                   {QT_TR_NOOP("相机配置失败！"), "相机拍照配置失败！"}, failed));

    // In tenths of a second, and rounded: as a float, 0.7 lies just below seven of them.
    const Json saveBody{{"save_interval", std::lround(ValueRangeSaveInterval->Value() * 10)},
                        {"distance_moved", NumberOf(ValueRangeDistanceMoved)},
                        {"angle_rotated", NumberOf(ValueRangeAngleRotated)},
                        {"blur_score", 0.0}};
    StartTask(Post(DeviceApi::CameraSetSaveMode, Engine::ToCompactText(saveBody), configured,
                   {QT_TR_NOOP("相机保存配置失败！")}, failed));
}

void CameraSettings::TakePhoto() {
    StartTask(Post(DeviceApi::CameraCapture, {}, {QT_TR_NOOP("拍照成功！")}, {QT_TR_NOOP("拍照失败！")}));
}

Engine::Task<> CameraSettings::PostCaptureMode(QString body) {
    const auto reply = co_await Common::PostEnvelope(DeviceApi::Url(DeviceApi::SetCameraCaptureMode), body);
    LOG::Log(reply && reply->Succeeded() ? "拍照模式设置成功！" : LocaleManager::tr("拍照模式设置失败！"));
}

// The body, outcomes and flag are taken by value because the coroutine goes on after its caller
// has returned. The path is only a pointer and must stay valid until the URL is built.
Engine::Task<> CameraSettings::Post(const char* path, QString body, Outcome success, Outcome failure,
                                    std::shared_ptr<bool> failed) {
    const auto reply = co_await Common::PostEnvelope(DeviceApi::Url(path), body);
    // No reply at all counts as a failure, just like a reply that reports one.
    const bool ok = reply && reply->Succeeded();
    const Outcome outcome = ok ? success : failure;
    // A failure is always shown, a success only if no request sharing the flag has failed before
    // it. If the capture request fails and the save request then succeeds, the operator sees just
    // the failure. In the opposite order both toasts appear.
    if (!ok || !*failed)
        _panel.ShowToast(LocaleManager::tr(outcome.toast));
    *failed |= !ok;
    LOG::LogWarn(outcome.warning);
}

} // namespace Quorvel::UI
