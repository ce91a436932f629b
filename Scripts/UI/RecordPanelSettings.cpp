/*
 * Takes the operator's choices and the clicks of the settings windows. Each choice has two
 * setters, one for a text from the scene and one for an enumerator, and both end in the same field
 * of Settings. A setter changes that field and does no more; storing and sending are left to the
 * sync buttons, which call SaveConfig and the RTK or camera collaborator.
 */
#include "Scripts/Common/Log.h"
#include "Scripts/DroxPlugin.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/RecordPanel.h"
#include "engine/phone/Phone.h"

#include <QUrl>

namespace Quorvel::UI {
namespace {

// Enum is deduced from the setting, so a name is looked up among the enumerators of that setting's
// own type. On a miss the old value stays and the error log names both the text and the type. The
// type must be registered with Qt's meta-object system, or fromType does not compile.
template <typename Enum>
void SetByName(Enum& setting, const QString& name) {
    if (const auto value = Common::ParseEnum<Enum>(name))
        setting = *value;
    else
        LOG::LogErr(Engine::Format("{0} is no {1}.", name, QMetaEnum::fromType<Enum>().name()));
}

} // namespace

void RecordPanel::SetViewMode(const QString& name) {
    SetByName(Settings::viewMode, name);
}

void RecordPanel::SetViewMode(Types::ViewMode value) {
    Settings::viewMode = value;
}

void RecordPanel::SetCloudType(const QString& name) {
    SetByName(Settings::cloudType, name);
}

void RecordPanel::SetCloudType(Types::CloudType value) {
    Settings::cloudType = value;
}

void RecordPanel::SetCameraCaptureMode(const QString& name) {
    SetByName(Settings::cameraCaptureMode, name);
}

void RecordPanel::SetCameraCaptureMode(Types::CameraCaptureMode value) {
    Settings::cameraCaptureMode = value;
}

void RecordPanel::SetRtkAccountType(const QString& name) {
    SetByName(Settings::rtkAccountType, name);
}

void RecordPanel::SetRtkAccountType(Types::RtkAccountType value) {
    Settings::rtkAccountType = value;
}

void RecordPanel::SetRtkFrameType(const QString& name) {
    SetByName(Settings::rtkFrameType, name);
}

void RecordPanel::SetRtkFrameType(Types::RtkFrameType value) {
    Settings::rtkFrameType = value;
}

void RecordPanel::SetCamResType(const QString& name) {
    SetByName(Settings::camResType, name);
}

void RecordPanel::SetCamResType(Types::CamResType value) {
    Settings::camResType = value;
}

bool RecordPanel::CheckIsChinese() {
    const NominalLocaleType locale = LocaleManager::GetNominalLocale();
    return locale == NominalLocaleType::ChineseSimplified || locale == NominalLocaleType::ChineseTraditional;
}

void RecordPanel::BtnRtkAccountSyncClicked() {
    // Saved first, so the account is stored whatever comes of the sync.
    SaveConfig();
    rtkAccount.Sync();
}

void RecordPanel::OnBtnRtkTutorialClicked() {
    Engine::Phone::Current().OpenUrl(QUrl(Settings::ModelValue("rtk-tutorial-url", "")));
}

void RecordPanel::OnBtnNetworkTest() const {
    droxPlugin->TestNetwork();
}

void RecordPanel::OnBtnCamSyncClicked() {
    // No result is consulted here, so the save does not depend on the scanner's answer.
    camera.SendCameraSettings();
    SaveConfig();
}

void RecordPanel::OnBtnSettingsClicked() {
    // Matches the whole model name, case included; any other name gives the variant for false.
    camera.ApplyVariant(Settings::deviceModel == "Quorvel-Yarl" || Settings::deviceModel == "Quorvel-Wexo");
}

void RecordPanel::OnBtnInfoClicked() {
    Engine::Phone::Current().OpenUrl(QUrl("http://" + Settings::ModelValue("server-ip", "") + "/docs"));
}

} // namespace Quorvel::UI
