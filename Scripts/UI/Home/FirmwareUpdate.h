#pragma once

#include "Scripts/UI/Home/FirmwareTransfer.h"
#include "Scripts/UI/Home/HomeLinks.h"
#include "Scripts/UI/Home/Releases.h"
#include "Scripts/UI/Home/SentInstall.h"
#include "engine/core/Json.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "engine/widgets/WindowWidget.h"

namespace Quorvel::UI {

class PromptQueue;

/// Compares the firmware that is published, the newest file on the phone and what the device runs, and offers the
/// download or the install that is due.
class FirmwareUpdate : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

public:
    FirmwareUpdate(const HomeLinks& links, PromptQueue& prompts)
        : _links(links), _prompts(prompts), _transfer(links.progressDialog) {}

    SCENE_VALUE(Engine::TextWidget, TextLocalFirmwareVersion)
    SCENE_VALUE(Engine::TextWidget, TextRemoteFirmwareVersion)
    SCENE_VALUE(Engine::TextWidget, TextDeviceFirmwareVersion)

    SCENE_VALUE(Engine::WindowWidget, FirmwareDownloadCheckDialog)
    SCENE_VALUE(Engine::TextWidget, TextVersionReminderFirmwareDownloadCheckDialog)
    SCENE_VALUE(Engine::TextWidget, TextDescriptionFirmwareDownloadCheckDialog)
    SCENE_VALUE(Engine::ToggleWidget, ToggleVersionIgnoreFirmwareDownloadCheckDialog)

    SCENE_VALUE(Engine::WindowWidget, FirmwareInstallDialog)
    SCENE_VALUE(Engine::TextWidget, TextVersionReminderFirmwareInstallCheckDialog)

    Common::AppInfo localFirmwareInfo;
    Common::AppInfo remoteFirmwareInfo;
    Common::AppInfo deviceFirmwareInfo;
    bool needDownloadFirmware = false;
    bool needInstallFirmware = false;
    /// A reply or a transfer has changed what there is to show.
    Engine::Event<> OnChanged;

    /// Takes up the install that an earlier run may have left the scanner busy with.
    void Start();
    /// Forgets the packages that were found for a model with another type of firmware.
    void FollowProfile();

    /// Runs those of the operations below that are not done yet. Asking the device never is.
    void Check();
    void UpdateLocalFirmwareInfo();
    void UpdateRemoteFirmwareInfo();
    void UpdateRemoteFirmwareInfoUI();
    void UpdateDeviceFirmwareInfo();
    void WriteTexts();

    void Download();
    void Install();

private:
    QString TypeFolder() const;
    void OnCloudAnswer(const Releases::Answer& answer);
    void OnDeviceReply(bool success, const Engine::Json& reply);
    bool IsWorthDownloading() const;
    /// Deletes a downloaded package that the scanner refused, so that it can be downloaded again.
    void Discard(const QString& path);
    bool DeviceIsFree() const;
    /// Whether the scanner may still be installing what was sent to it, which keeps the install offer off. Once that
    /// scanner shows the outcome, or can no longer be installing, the install is done with.
    bool HoldsInstall();
    void ForgetInstall();

    const HomeLinks& _links;
    PromptQueue& _prompts;
    FirmwareTransfer _transfer;
    int _type = 0;
    /// Where the file of `localFirmwareInfo` is: among the downloads or among the shipped files.
    QString _localPath;
    /// Software below v4.1 reports no serial number, so there any such scanner may be the one.
    std::optional<SentInstall::Record> _installed;
    /// As the last reply of the scanner found it.
    bool _installHeld = false;
    bool hasUpdateLocalFirmwareInfo = false;
    bool hasUpdateRemoteFirmwareInfo = false;
    bool firstTimeShowFirmwareInstallCheckDialog = true;
};

} // namespace Quorvel::UI
