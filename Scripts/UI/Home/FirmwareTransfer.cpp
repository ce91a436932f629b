#include "Scripts/UI/Home/FirmwareTransfer.h"

#include "Scripts/Common/DeviceCalls.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/Dialog/ProgressDialog.h"
#include "engine/core/Files.h"
#include "engine/tasks/Waits.h"

#include <QDir>

namespace Quorvel::UI {
namespace {

constexpr int InstallTimeout = 60;
/// The bar is full only once the device has taken the package.
constexpr float UploadShare = 0.99F;

/// The local time in units of 100 ns since the year 1.
qint64 Ticks() {
    constexpr qint64 AtUnixEpoch = 621'355'968'000'000'000;
    const QDateTime now = QDateTime::currentDateTime();
    return AtUnixEpoch + (now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL) * 10'000;
}

void SendPackage(const QString& name, const QByteArray& package, const Utils::ReplyCallback& onComplete,
                 const Utils::ProcessCallback& onProgress) {
    if (Settings::apiVersion && Settings::apiVersion->major == 1) {
        Common::MultipartForm form;
        form.AddFile("firmware", name, package);
        Utils::UploadFile(DeviceApi::Url(DeviceApi::FirmwareUpload), {}, form, form.Encode(), onComplete, onProgress);
        return;
    }
    const QString boundary = "----WebKitFormBoundary" + QString::number(Ticks(), 16);
    const Engine::HttpHeaders headers{{"accept", "application/json"},
                                      {"Content-Type", "multipart/form-data; boundary=" + boundary}};
    Utils::UploadFile(DeviceApi::Url(DeviceApi::FirmwareUpload, {{"firmware", name}}), headers, {},
                      Utils::BuildMultipartFormData(package, boundary), onComplete, onProgress);
}

/// A captive portal answers with its own page, as a whole download of the wrong thing.
bool IsPackage(const Engine::HttpHeaders& headers, const QByteArray& head) {
    const auto type = headers.find("content-type");
    const bool isPage = type != headers.end() && type->second.section(';', 0, 0).trimmed().toLower() == "text/html";
    return !isPage && Utils::RefuseEnvelope(headers, head);
}

Engine::Task<FirmwareTransfer::InstallEnd> RequestInstall(QString name) {
    using enum FirmwareTransfer::InstallEnd;
    const QString url = DeviceApi::Url(DeviceApi::FirmwareInstall, {{"firmware", name}});
    // The device may be busy installing when a second request would come.
    const auto reply = co_await Common::GetEnvelope(url, InstallTimeout, Utils::Resend::Never);
    co_return !reply ? Unanswered : reply->Succeeded() ? Taken : Refused;
}

} // namespace

void FirmwareTransfer::Download(const Common::AppInfo& release, const QString& folder,
                                std::function<void()> onDownloaded) {
    Begin(LocaleManager::tr("下载固件"), LocaleManager::tr("下载进度"),
          LocaleManager::tr("请勿关闭软件，下载完成后，连接设备会自动进行升级"));
    const auto onComplete = [this, onDownloaded = std::move(onDownloaded)](bool success) {
        if (!success)
            return Fail(LocaleManager::tr("下载失败"));
        Succeed(LocaleManager::tr("下载完成"));
        onDownloaded();
    };
    if (release.name.isEmpty() || !Utils::SafeCreateDirectory(folder))
        return onComplete(false);
    Utils::DownloadFile(release.url, QDir(folder).filePath(release.name), "GET", Guard(onComplete),
                        Guard([this](int percent) { ShowProgress(static_cast<float>(percent)); }), IsPackage);
}

void FirmwareTransfer::Install(const QString& path, std::function<void()> onSent,
                               std::function<void(InstallEnd)> onEnd) {
    Begin(LocaleManager::tr("固件升级"), LocaleManager::tr("升级进度"),
          LocaleManager::tr("升级过程中请勿关闭软件或更改网络连接状态"));
    _dialog.window.OnTurnedOff.RemoveListeners(this);
    _dialog.window.OnTurnedOff.AddListener(this, [this] { _awaitsOutcome = false; });
    StartTask(RunInstall(path, std::move(onSent), std::move(onEnd)));
}

Engine::Task<> FirmwareTransfer::RunInstall(QString path, std::function<void()> onSent,
                                            std::function<void(InstallEnd)> onEnd) {
    using enum InstallEnd;
    const Upload upload = co_await SendUpload(path);
    InstallEnd end = upload == Upload::Refused ? PackageRefused : Failed;
    if (upload == Upload::Taken) {
        onSent();
        end = co_await RequestInstall(QFileInfo(path).fileName());
    }

    // Only the version that the scanner reports after its restart shows whether the install took.
    if (end == Taken || end == Unanswered) {
        _dialog.SetProgress(100);
        _dialog.SetTextProgress(end == Taken ? LocaleManager::tr("正在安装，请稍候")
                                             : LocaleManager::tr("结果未知，请稍候"));
        _dialog.SetNote(LocaleManager::tr("设备将重启，升级是否生效以其报告的版本为准"));
        _dialog.SetBtnExitEnabled(true);
        _awaitsOutcome = true;
    } else {
        LOG::LogErr(upload == Upload::Taken ? "Install Firmware Failed !" : "Upload Firmware Failed !");
        Fail(LocaleManager::tr("升级失败"));
    }
    onEnd(end);
}

void FirmwareTransfer::Settle(bool took) {
    if (!std::exchange(_awaitsOutcome, false))
        return;
    if (!took)
        return Fail(LocaleManager::tr("升级未生效"));
    _dialog.SetNote({});
    Succeed(LocaleManager::tr("升级成功"));
}

Engine::Task<FirmwareTransfer::Upload> FirmwareTransfer::SendUpload(QString path) {
    const std::optional<QByteArray> package = Engine::ReadFile(path);
    if (!package) {
        LOG::LogErr("Cannot read the firmware file " + path);
        co_return Upload::Failed;
    }
    Engine::Deferred<Upload> sent;
    const auto onComplete = [report = sent.Resolver()](bool success, const QByteArray& reply) {
        // A transfer that broke off says nothing of the package, and the scanner's refusal is an envelope.
        const bool refused = !success && Common::Envelope::HasCode(Engine::ParseJsonObject(reply));
        report(success ? Upload::Taken : refused ? Upload::Refused : Upload::Failed);
    };
    SendPackage(QFileInfo(path).fileName(), *package, onComplete,
                Guard([this](int percent) { ShowProgress(static_cast<float>(percent) * UploadShare); }));
    co_return co_await sent;
}

void FirmwareTransfer::Begin(const QString& title, const QString& progressTitle, const QString& note) {
    _awaitsOutcome = false;
    _dialog.SetTitle(title);
    _dialog.SetTextProgressTitle(progressTitle);
    _dialog.SetNote(note);
    ShowProgress(0);
    _dialog.SetBtnExitEnabled(false);
    _dialog.TurnOn();
}

void FirmwareTransfer::ShowProgress(float percent) {
    _dialog.SetTextProgress(Engine::Format("{0}%", static_cast<int>(percent)));
    _dialog.SetProgress(percent);
}

void FirmwareTransfer::Succeed(const QString& text) {
    _dialog.SetProgress(100);
    _dialog.SetTextProgress(text);
    _dialog.SetBtnExitEnabled(true);
}

void FirmwareTransfer::Fail(const QString& text) {
    _dialog.SetFailure(text);
    _dialog.SetBtnExitEnabled(true);
}

} // namespace Quorvel::UI
