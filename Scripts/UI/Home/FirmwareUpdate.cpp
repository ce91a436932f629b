#include "Scripts/UI/Home/FirmwareUpdate.h"

#include "Scripts/Common/Envelope.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "Scripts/UI/Home/IgnoreMark.h"
#include "Scripts/UI/Home/PromptQueue.h"
#include "engine/core/FrameTime.h"

#include <QDir>

namespace Quorvel::UI {
namespace {

constexpr auto IgnoredKey = "firmwareVersionIgnored";

} // namespace

void FirmwareUpdate::Start() {
    _installed = SentInstall::Read();
    if (_installed && !SentInstall::Holds(*_installed))
        ForgetInstall();
}

void FirmwareUpdate::FollowProfile() {
    const int type = Settings::ModelValue("firmware-type", 0);
    if (std::exchange(_type, type) == type)
        return;
    localFirmwareInfo = remoteFirmwareInfo = {};
    _localPath.clear();
    needDownloadFirmware = needInstallFirmware = false;
    hasUpdateLocalFirmwareInfo = hasUpdateRemoteFirmwareInfo = false;
    FirmwareDownloadCheckDialog.TurnOff();
    FirmwareInstallDialog.TurnOff();
}

void FirmwareUpdate::Check() {
    if (!hasUpdateLocalFirmwareInfo)
        UpdateLocalFirmwareInfo();
    if (!hasUpdateRemoteFirmwareInfo)
        UpdateRemoteFirmwareInfo();
    UpdateDeviceFirmwareInfo();
}

QString FirmwareUpdate::TypeFolder() const {
    return QDir(Settings::firmwareDirPath).filePath(QString::number(_type));
}

void FirmwareUpdate::UpdateLocalFirmwareInfo() {
    const QFileInfoList files =
        Utils::GetFileList(TypeFolder()) + Utils::GetFileList(QDir(Settings::assetsDirPath).filePath("Firmware"));
    if (files.isEmpty())
        return;
    const QFileInfo newest = std::ranges::max(files, {}, [](const QFileInfo& file) { return file.lastModified(); });
    localFirmwareInfo.name = newest.fileName();
    localFirmwareInfo.version = Common::Version::TryParse(newest.fileName());
    _localPath = newest.filePath();
}

void FirmwareUpdate::UpdateRemoteFirmwareInfo() {
    if (remoteFirmwareInfo.version || _type <= 0)
        return;
    Releases::QueryLatest(_type, Guard([this, type = _type](const Releases::Answer& answer) {
                              if (type == _type && !hasUpdateRemoteFirmwareInfo)
                                  OnCloudAnswer(answer);
                          }));
}

void FirmwareUpdate::OnCloudAnswer(const Releases::Answer& answer) {
    using enum Releases::Answer::Kind;
    if (answer.kind == Unreachable)
        LOG::LogErr("Get RemoteFirmwareVersion Failed !");
    else if (answer.kind == Malformed)
        LOG::LogErr("Parse RemoteFirmwareVersion Failed !");
    if (answer.kind != Release)
        return;

    remoteFirmwareInfo = answer.release;
    if (remoteFirmwareInfo.url.isEmpty())
        LOG::LogErr("RemoteFirmwareInfo OssApkUrl is Null !");
    if (!remoteFirmwareInfo.version)
        LOG::LogErr("RemoteFirmwareInfo Version is Null !");
    UpdateRemoteFirmwareInfoUI();
    hasUpdateRemoteFirmwareInfo = true;
}

void FirmwareUpdate::UpdateRemoteFirmwareInfoUI() {
    const auto& latest = remoteFirmwareInfo.version;
    const auto& local = localFirmwareInfo.version;
    if (latest && latest == deviceFirmwareInfo.version)
        LOG::Log("RemoteFirmware Version == deviceFirmwareInfo Version !");
    LOG::Log(
        Engine::Format("------RemoteFirmware: {0}, LocalFirmware: {1}", Common::ToText(latest), Common::ToText(local)));
    if (latest && latest == local)
        LOG::Log("RemoteFirmware Version == localFirmwareInfo Version !");
    needDownloadFirmware = IsWorthDownloading();
    if (latest)
        IgnoreMark::Bind(ToggleVersionIgnoreFirmwareDownloadCheckDialog, IgnoredKey, *latest);
    OnChanged.Invoke();
    if (needDownloadFirmware && !IgnoreMark::Holds(IgnoredKey, *latest))
        _prompts.Offer(FirmwareDownloadCheckDialog, needDownloadFirmware);
}

bool FirmwareUpdate::IsWorthDownloading() const {
    // An older release is no update, whatever the phone holds.
    const auto& latest = remoteFirmwareInfo.version;
    const auto& installed = deviceFirmwareInfo.version;
    return latest && latest > localFirmwareInfo.version && (!installed || latest > installed);
}

void FirmwareUpdate::UpdateDeviceFirmwareInfo() {
    if (Settings::serverIP.isEmpty())
        return;
    const auto onReply = [this](bool success, const Engine::Json& reply) { OnDeviceReply(success, reply); };
    Utils::FastGet(DeviceApi::Url(DeviceApi::FirmwareVersion), {}, Guard(onReply));
}

void FirmwareUpdate::OnDeviceReply(bool success, const Engine::Json& reply) {
    if (!success)
        return LOG::LogErr("Get DeviceFirmwareVersion Info Failed !");
    const auto envelope = Common::Envelope::From(reply);
    if (!envelope || !envelope->Succeeded())
        return LOG::LogErr("Parse DeviceFirmwareVersion Info Failed !");

    auto& installed = deviceFirmwareInfo.version;
    installed = Common::Version::TryParse(Common::JsonToken(envelope->data).As<QString>().value_or(""));
    _installHeld = HoldsInstall();
    needInstallFirmware =
        installed && localFirmwareInfo.version > installed && SystemMonitor::systemInfo && !_installHeld;
    // The cloud service may have answered before the device did.
    if (needDownloadFirmware && !IsWorthDownloading()) {
        needDownloadFirmware = false;
        FirmwareDownloadCheckDialog.TurnOff();
    }
    OnChanged.Invoke();

    if (needInstallFirmware && std::exchange(firstTimeShowFirmwareInstallCheckDialog, false) && DeviceIsFree())
        _prompts.Offer(FirmwareInstallDialog, needInstallFirmware);
}

bool FirmwareUpdate::HoldsInstall() {
    const auto& status = SystemMonitor::systemInfo;
    // Nothing is offered without a status, and without one the scanner is not known.
    if (!_installed || !status)
        return false;
    if (!_installed->serialNumber) {
        _installed->serialNumber = status->SN;
        SentInstall::Write(_installed);
    }
    const bool holds = SentInstall::Holds(*_installed);
    if (status->SN != _installed->serialNumber || !deviceFirmwareInfo.version) {
        if (!holds)
            ForgetInstall();
        return false;
    }
    // A scanner may report its old version for a while after its restart, so only the hold's end tells that it did
    // not take.
    const bool took = deviceFirmwareInfo.version == _installed->version;
    if (!took && holds)
        return true;
    LOG::Log(took ? "The firmware install took" : "The firmware install did not take");
    _transfer.Settle(took);
    ForgetInstall();
    return false;
}

void FirmwareUpdate::ForgetInstall() {
    _installed.reset();
    _installHeld = false;
    SentInstall::Write(std::nullopt);
}

bool FirmwareUpdate::DeviceIsFree() const {
    using enum Types::StateRecordType;
    const auto& status = SystemMonitor::systemInfo;
    const auto state = status ? Types::StateRecordType(status->record.statusCode) : StateUnknown;
    return state == StateUnknown || state == StateReady;
}

void FirmwareUpdate::WriteTexts() {
    const QString local = Releases::VersionText(localFirmwareInfo);
    const QString installed = Releases::VersionText(deviceFirmwareInfo);
    const QString latest = LocaleManager::tr("最新版本：") + Releases::VersionText(remoteFirmwareInfo);
    TextLocalFirmwareVersion.SetText(LocaleManager::tr("预载版本：") + local);
    if (_installHeld)
        TextDeviceFirmwareVersion.SetText(Engine::Format(LocaleManager::tr("设备版本：{0}，可能仍在安装 {1}"),
                                                         installed, _installed->version.ToString(3)));
    else
        TextDeviceFirmwareVersion.SetText(LocaleManager::tr("设备版本：") + installed);
    TextRemoteFirmwareVersion.SetText(latest);
    TextVersionReminderFirmwareDownloadCheckDialog.SetText(latest);
    TextDescriptionFirmwareDownloadCheckDialog.SetText(Releases::Notes(remoteFirmwareInfo));
    TextVersionReminderFirmwareInstallCheckDialog.SetText(
        Engine::Format(LocaleManager::tr("检测到本地已预载固件 {0}\r\n设备当前固件 {1}"), local, installed));
}

void FirmwareUpdate::Download() {
    _transfer.Download(remoteFirmwareInfo, TypeFolder(), [this] {
        UpdateLocalFirmwareInfo();
        UpdateRemoteFirmwareInfoUI();
        hasUpdateLocalFirmwareInfo = true;
    });
}

void FirmwareUpdate::Install() {
    if (!DeviceIsFree())
        return _links.toast.ShowMessage(LocaleManager::tr("作业中，禁止此操作"), 2);
    const auto onSent = [this, version = localFirmwareInfo.version] {
        const auto& status = SystemMonitor::systemInfo;
        if (version) {
            _installed = {status ? std::optional(status->SN) : std::nullopt, *version, Engine::FrameTime::Now()};
            SentInstall::Write(_installed);
            _installHeld = true;
        }
        needInstallFirmware = false;
        OnChanged.Invoke();
    };
    const auto onEnd = [this, path = _localPath](FirmwareTransfer::InstallEnd end) {
        using enum FirmwareTransfer::InstallEnd;
        if (end == PackageRefused)
            Discard(path);
        else if (end == Refused)
            ForgetInstall();
    };
    _transfer.Install(_localPath, onSent, onEnd);
}

void FirmwareUpdate::Discard(const QString& path) {
    // A shipped package cannot be removed, and stays the newest on the phone.
    if (QFileInfo(path).path() != TypeFolder() || !QFile::remove(path))
        return LOG::LogErr("The refused firmware package stays at " + path);
    LOG::LogWarn("The scanner refused the firmware package " + path + ", which is deleted");
    localFirmwareInfo = {};
    _localPath.clear();
    hasUpdateLocalFirmwareInfo = false;
    UpdateLocalFirmwareInfo();
    needInstallFirmware = false;
    UpdateRemoteFirmwareInfoUI();
}

} // namespace Quorvel::UI
