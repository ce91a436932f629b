/*
 * Leads the formatting of the scanner's card from the question to the result. Ask puts the
 * question, a yes leads to Format, which shows a waiting dialog and posts the command, and Finish
 * takes the dialog down and reports the outcome. The conditions are checked both before the
 * question and after the answer. Check stands apart and only warns of a card that lacks a
 * permission.
 */
#include "Scripts/UI/AlbumPanel/CardFormat.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "Scripts/UI/AlbumPanel/AlbumList.h"
#include "Scripts/UI/AlbumPanel/CommandOutcome.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "Scripts/UI/Dialog/Toast.h"

namespace Quorvel::UI {
namespace {

/// A format writes only the file system's tables, but a card may first erase all its blocks, which on the largest
/// cards takes minutes.
constexpr int FormatTimeout = 5 * 60;

void Fill(ConfirmationDialog& dialog, const QString& message) {
    dialog.Reset();
    dialog.SetTitle(LocaleManager::tr("格式化存储卡？"));
    dialog.SetMessage(message);
}

QString FormatUrl(const Common::Version& software) {
    // Software below version 4, such as 3.9, is sent the first path, and version 4 or later the
    // second.
    const char* path =
        software < Common::Version{4} ? DeviceApi::ProductFormatSdCard : DeviceApi::ProductionFormatSdCard;
    return DeviceApi::Url(path, {{"label", Settings::ModelValue("sd-label", "SD-Card")}});
}

} // namespace

void CardFormat::Check() const {
    if (!SystemMonitor::systemInfo)
        return;
    const auto& disk = SystemMonitor::systemInfo->disk;
    const auto& card = disk.externalDisk;
    // One missing permission is enough: a card that can be read but not written gets the warning
    // too.
    if (disk.useInternal && card.exist && !(card.hasReadPermission && card.hasWritePermission))
        _links.Toast2.ShowMessage(LocaleManager::tr("当前SD卡格式不兼容，请格式化后重试"), 4);
}

void CardFormat::Ask() {
    if (Refuse())
        return;
    ConfirmationDialog& dialog = _links.FormatConfirmationDialog;
    Fill(dialog, LocaleManager::tr("格式化将清除卡内所有数据！请谨慎选择！"));
    dialog.OnNo.AddListener(this, [&dialog] { dialog.TurnOff(); });
    dialog.OnYes.AddListener(this, [this] { Format(); });
    dialog.TurnOn();
}

// RefuseWhileWorking lets a command pass when there is no status, so the missing status is refused
// here. Format relies on this when it reads the software version from `systemInfo` without a check
// of its own.
bool CardFormat::Refuse() const {
    if (SystemMonitor::systemInfo)
        return _links.RefuseWhileWorking();
    _links.Toast2.ShowMessage(LocaleManager::tr("尚未连接设备"), 2);
    return true;
}

void CardFormat::Format() {
    _links.FormatConfirmationDialog.TurnOff();
    // While the question stood, the link may have gone or a scan begun.
    if (Refuse())
        return;

    Fill(_links.FormatWaitingDialog, LocaleManager::tr("正在格式化中...\r\n请勿进行操作"));
    _links.FormatWaitingDialog.TurnOn();
    Utils::FastPost(FormatUrl(SystemMonitor::systemInfo->selfVersion), {},
                    Guard([this](bool success, const Engine::Json& reply) { Finish(success, reply); }), FormatTimeout);
}

void CardFormat::Finish(bool success, const Engine::Json& reply) {
    // Comes down for every outcome, as the operator has been told to do nothing while it is up.
    _links.FormatWaitingDialog.TurnOff();
    const auto outcome = CommandOutcome::Of(success, reply);
    if (outcome.IsDone()) {
        _links.Toast2.ShowMessage(LocaleManager::tr("已完成格式化，请重新插拔存储卡！"), 2);
        // The listed projects and their cached pictures are of the card as it was.
        Utils::ClearDirectory(Settings::deviceProjectDirPath);
    } else if (outcome.kind == CommandOutcome::Kind::Refused) {
        LOG::Log("res=" + outcome.reason);
        _links.Toast2.ShowMessage(outcome.RefusalText(LocaleManager::tr("扫描仪拒绝格式化：{0}"),
                                                      LocaleManager::tr("格式化失败，请手动格式化为NTFS格式！")),
                                  CommandOutcome::MessageSeconds);
    } else {
        // Not reported as a failure, since the card may have been formatted all the same. The
        // cached pictures are kept, as nothing shows that their projects are gone.
        _links.Toast2.ShowMessage(LocaleManager::tr("扫描仪没有回答，不知存储卡是否已格式化"),
                                  CommandOutcome::MessageSeconds);
    }
    // Done after a refusal or a missing answer too, so the list shows what the scanner has now.
    _list.RefillIfOnDevice();
}

} // namespace Quorvel::UI
