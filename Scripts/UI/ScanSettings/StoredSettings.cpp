#include "Scripts/UI/ScanSettings/StoredSettings.h"

#include "Scripts/Settings.h"
#include "Scripts/UI/RecordPanel.h"
#include "engine/phone/KeyStore.h"
#include "engine/phone/Phone.h"
#include "engine/tasks/Waits.h"

namespace Quorvel::UI {
namespace {

using Common::DroxNtrip::NtripAccountStore;
using Common::DroxNtrip::SavedNtripAccount;

/// A point count that the phone's memory cannot hold ends the app before it is stored, and so only once.
constexpr double PointCountTrialSeconds = 60;

constexpr auto PointSizeKey = "ValueRangePointSize";
constexpr auto PointCountKey = "ValueRangePointMaxNum";
constexpr auto CaptureModeKey = "cameraCaptureMode";
constexpr auto TimeIntervalKey = "ValueRangeTimeInterval";
constexpr auto ResolutionKey = "camResType";

std::array<std::pair<const char*, ValueRange*>, 4> ManualCaptureSteppers(const CameraSettings& camera) {
    return {{{"ValueRangeImageQuality", camera.ValueRangeImageQuality},
             {"ValueRangeSaveInterval", camera.ValueRangeSaveInterval},
             {"ValueRangeDistanceMoved", camera.ValueRangeDistanceMoved},
             {"ValueRangeAngleRotated", camera.ValueRangeAngleRotated}}};
}

NtripAccountStore Accounts() {
    return NtripAccountStore(*Settings::userConfig);
}

SavedNtripAccount FirstAccount() {
    const auto accounts = Accounts().Read();
    return accounts.empty() ? SavedNtripAccount() : accounts.front();
}

void Load(ValueRange& stepper, const char* key) {
    stepper.Set(Settings::userConfig->GetParam(key, stepper.Value()));
}

/// In one write: passing through a smaller point count would drop points from the view.
void Load(ValueRange& stepper, const char* key, const char* profileKey) {
    stepper.Set(Settings::userConfig->GetParam(key, Settings::ModelValue(profileKey, stepper.Value())));
}

} // namespace

StoredSettings::StoredSettings(RecordPanel& panel) : _panel(panel) {
    // At a first start the scanner has yet to tell its model, and the platform's key store may be slow at any.
    Settings::DeviceModelChangedEvent.AddListener(this, [this](const QString&) {
        if (!hasLoad)
            return;
        LoadPointSteppers();
        LoadManualCapture();
    });
    Engine::Phone::Current().GetKeyStore().OnPlatformKeyArrived.AddListener(this, [this] {
        if (hasLoad)
            _panel.rtkAccount.CompletePassword(FirstAccount());
    });
}

void StoredSettings::LoadConfig() {
    _panel.rtkAccount.Show(FirstAccount());
    LoadPointSteppers();
    _panel.Tgl_OperateTipEnable.SetOn(Settings::userConfig->GetParam("operate_tip_enable", true));
    LoadCaptureMode();
    LoadManualCapture();
    hasLoad = true;
}

void StoredSettings::SaveConfig() {
    if (!hasLoad)
        return;
    if (const auto account = _panel.rtkAccount.Entered())
        Accounts().SaveFirst(*account);
    SaveChoices();
}

void StoredSettings::SaveChoices() {
    if (!hasLoad)
        return;
    Common::JsonLoader& config = *Settings::userConfig;
    config.SetParam(PointSizeKey, _panel.ValueRangePointSize->Value());
    config.SetParam(CaptureModeKey, Settings::cameraCaptureMode);
    config.SetParam("ValueRangeDistanceInterval", _panel.camera.ValueRangeDistanceInterval->Value());
    config.SetParam("ValueRangeDegreeInterval", _panel.camera.ValueRangeDegreeInterval->Value());
    config.SetParam(TimeIntervalKey, _panel.camera.ValueRangeTimeInterval->Value());
    StoreManualCapture();
    Accounts().Save();
    _newestDelayedSave = StartTask(DelaySavePointCount());
}

void StoredSettings::LoadPointSteppers() {
    Load(*_panel.ValueRangePointSize, PointSizeKey, "default-point-size");
    // A count that is still on trial is newer than the stored one.
    if (!_newestDelayedSave.IsRunning())
        Load(*_panel.ValueRangePointMaxNum, PointCountKey, "default-point-num");
}

void StoredSettings::LoadCaptureMode() {
    // The app always starts by time. A later load comes from applying an account, which must not change the mode.
    Settings::cameraCaptureMode = hasLoad ? Settings::userConfig->GetParam(CaptureModeKey, Settings::cameraCaptureMode)
                                          : Types::CameraCaptureMode::FixTime;
    _panel.camera.captureMode.Show(Settings::cameraCaptureMode);
    Load(*_panel.camera.ValueRangeTimeInterval, TimeIntervalKey);
}

void StoredSettings::LoadManualCapture() {
    if (!CameraSettings::HasManualCapture())
        return;
    for (const auto& [key, stepper] : ManualCaptureSteppers(_panel.camera))
        Load(*stepper, key);
    Settings::userConfig->GetParam(ResolutionKey, &Settings::camResType);
    _panel.camera.resolution.Show(Settings::camResType);
    _hasLoadedManualCapture = true;
}

void StoredSettings::StoreManualCapture() {
    // Values that were never loaded must not replace those stored for another model.
    const auto store = [this](const char* key, auto value) {
        if (_hasLoadedManualCapture || !Settings::userConfig->data().contains(key))
            Settings::userConfig->SetParam(key, value);
    };
    for (const auto& [key, stepper] : ManualCaptureSteppers(_panel.camera))
        store(key, stepper->Value());
    store(ResolutionKey, Settings::camResType);
}

Engine::Task<> StoredSettings::DelaySavePointCount() {
    co_await Engine::Seconds(PointCountTrialSeconds);
    Settings::Store(PointCountKey, _panel.ValueRangePointMaxNum->Value());
}

} // namespace Quorvel::UI
