#include "Scripts/UI/Home/AppUpdate.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/Home/IgnoreMark.h"
#include "Scripts/UI/Home/PromptQueue.h"
#include "engine/phone/Phone.h"

#include <QCoreApplication>

namespace Quorvel::UI {
namespace {

constexpr auto IgnoredKey = "appVersionIgnored";

} // namespace

AppUpdate::AppUpdate(PromptQueue& prompts) : _prompts(prompts) {
    BtnYesAppDownloadCheckDialog.OnClick.AddListener(this, [this] {
        if (Utils::IsWebUrl(remoteAppInfo.url))
            Engine::Phone::Current().OpenUrl(QUrl(remoteAppInfo.url));
    });
}

void AppUpdate::Check() {
    if (!hasUpdateLocalAppInfo)
        UpdateLocalAppInfo();
    if (!hasUpdateRemoteAppInfo)
        UpdateRemoteAppInfo();
}

void AppUpdate::UpdateLocalAppInfo() {
    if (localAppInfo.version)
        return;
    localAppInfo.name = QCoreApplication::applicationName() + "_v" + QCoreApplication::applicationVersion();
    localAppInfo.version = Common::Version::TryParse(QCoreApplication::applicationVersion());
    hasUpdateLocalAppInfo = true;
}

void AppUpdate::UpdateRemoteAppInfo() {
    if (remoteAppInfo.version)
        return;
    const int type = Settings::ModelValue("andorid-app-type", 0);
    if (type > 0) {
        Releases::QueryLatest(type, Guard([this](const Releases::Answer& answer) { OnAnswer(answer); }));
    } else {
        remoteAppInfo.version = localAppInfo.version;
        UpdateRemoteAppInfoUI();
    }
}

void AppUpdate::OnAnswer(const Releases::Answer& answer) {
    // On a slow network queries overlap, and a late one must neither undo nor repeat what an earlier one found.
    if (hasUpdateRemoteAppInfo || remoteAppInfo.version)
        return;

    using enum Releases::Answer::Kind;
    if (answer.kind == Unreachable)
        return LOG::LogErr("Get RemoteAppVersion Failed ! Url Excution Failed !");
    if (answer.kind == Malformed)
        return LOG::LogErr("Parse RemoteAppVersion Failed ! Data is null !");
    if (answer.kind == Release) {
        remoteAppInfo = answer.release;
        UpdateRemoteAppInfoUI();
        hasUpdateRemoteAppInfo = true;
    }
    LOG::LogWarn(Engine::Format("RemoteAppVersion : {0}", answer.reply));
}

void AppUpdate::UpdateRemoteAppInfoUI() {
    const auto& latest = remoteAppInfo.version;
    needUpdateApp = latest > localAppInfo.version;
    if (latest)
        IgnoreMark::Bind(ToggleVersionIgnoreAppDownloadCheckDialog, IgnoredKey, *latest);
    OnChanged.Invoke();
    if (needUpdateApp && !IgnoreMark::Holds(IgnoredKey, *latest))
        _prompts.Offer(AppDownloadCheckDialog, needUpdateApp);
}

void AppUpdate::WriteTexts() {
    const QString latest = LocaleManager::tr("最新版本：") + Releases::VersionText(remoteAppInfo);
    TextLocalAppVersion.SetText(LocaleManager::tr("当前版本：") + Releases::VersionText(localAppInfo));
    TextRemoteAppVersion.SetText(latest);
    TextVersionReminderAppDownloadCheckDialog.SetText(latest);

    // The app's notes are published in Chinese alone.
    const ActualLocaleType locale = LocaleManager::GetActualLocaleType();
    const bool readsChinese =
        locale == ActualLocaleType::ChineseSimplified || locale == ActualLocaleType::ChineseTraditional;
    TextDescriptionAppDownloadCheckDialog.SetText(readsChinese ? Releases::Notes(remoteAppInfo)
                                                               : "1. Fix some bugs\n2. Improve performance");
}

} // namespace Quorvel::UI
