/*
 * Opens and exports the shipped PDFs, shows the second logo, and leads to the website, phone
 * number and mail address that the profile gives. InitStreamingAssetFiles fits the widgets to the
 * files that exist, and the open methods set the document path again before they show a panel.
 * Calls and mails go through OfferContact, which asks on the confirmation dialog first, while the
 * website opens at once.
 */
#include "Scripts/UI/Home/Help.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Platform.h"
#include "Scripts/Common/Utils.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "engine/core/Files.h"
#include "engine/phone/Phone.h"

#include <QDir>

namespace Quorvel::UI {
namespace {

// The file name goes through tr as well, so the language picks the document. Callers therefore
// work out the path at each use and do not keep it.
QString TutorialPath() {
    return Settings::assetsDirPath + "/PDF/" + LocaleManager::tr("tutorial.pdf", "tutorial-en.pdf");
}

QString PrivacyPolicyPath() {
    return Settings::assetsDirPath + "/PDF/" + LocaleManager::tr("privacy_policy.pdf", "privacy_policy-en.pdf");
}

QString Contact(const QString& key) {
    return Settings::ModelValue(key, "/");
}

} // namespace

void Help::InitStreamingAssetFiles() {
    _checkStreamingAssetFiles.Stop();
    _checkStreamingAssetFiles = StartTask(CheckStreamingAssetFilesExists());
}

Engine::Task<> Help::CheckStreamingAssetFilesExists() {
    PDFViewerTutorial.SetPath(TutorialPath());
    PDFViewerPrivacy.SetPath(PrivacyPolicyPath());
    // A missing tutorial leaves its button visible but dead, whereas a missing privacy policy or
    // logo hides its widget altogether.
    BtnTutorial.SetInteractable(QFile::exists(PDFViewerTutorial.Path()));
    BtnPrivacyPolicy.SetActive(QFile::exists(PDFViewerPrivacy.Path()));
    ImageSubLogo.SetTexture(Utils::LoadTexture2D(Settings::assetsDirPath + "/Images/SubLogo.png"));
    ImageSubLogo.SetActive(ImageSubLogo.HasTexture());
    // Nothing above waits, so this statement is what makes the function a coroutine, as its return
    // type needs.
    co_return;
}

void Help::OpenTutorial() {
    PDFViewerTutorial.SetPath(TutorialPath());
    PDFViewerTutorial.Reload();
    TutorialPanel.TurnOn();
}

void Help::OpenPrivacyPolicy() {
    PDFViewerPrivacy.SetPath(PrivacyPolicyPath());
    PDFViewerPrivacy.Reload();
    PrivacyPanel.TurnOn();
}

void Help::ExportTutorial() {
    // Other apps cannot read what lies inside the app's package.
    const QString source = TutorialPath();
    const QString copy = QDir(Settings::saveDirPath).filePath(QFileInfo(source).fileName());
    // The copy is made once for each file name, and later exports reuse it.
    if (!QFile::exists(copy)) {
        // An unreadable and an empty file both end here with no copy written, so the next tap
        // tries again.
        const QByteArray document = Engine::ReadFile(source).value_or(QByteArray());
        if (document.isEmpty())
            return LOG::LogErr("Cannot read the tutorial " + source);
        Engine::WritePrivateFile(copy, document);
    }
    Common::Platform::ExportFile(copy);
    // A desktop has no share sheet, so the copy is all that there is to show for the tap.
    if (Engine::Phone::Current().Platform() == Engine::PlatformKind::Linux)
        _links.toast.ShowMessage(Engine::Format(LocaleManager::tr("已保存到 {0}"), copy), 4);
}

void Help::OpenWebsite() {
    Engine::Phone::Current().OpenUrl(QUrl(Contact("website-url")));
}

void Help::OfferCall() {
    const QString number = Contact("contact-telephone");
    OfferContact(Engine::Format(LocaleManager::tr("是否拨打{0}以联系我们？"), number),
                 [number] { Common::Platform::DialTelephone(number); });
}

void Help::OfferMail() {
    const QString address = Contact("contact-email");
    OfferContact(Engine::Format(LocaleManager::tr("是否发送邮箱到 {0} 以联系我们？"), address),
                 [address] { Common::Platform::SendEmail(address, LocaleManager::tr("问题反馈"), {}); });
}

void Help::OfferContact(const QString& question, std::function<void()> contact) {
    ConfirmationDialog& dialog = _links.confirmationDialog;
    // The capture refers to the dialog itself and not to the local name, so it stays valid after
    // this function returns.
    const auto close = [&dialog] { dialog.TurnOff(); };
    dialog.Reset();
    dialog.SetTitle(LocaleManager::tr("联系我们"));
    dialog.SetMessage(question);
    dialog.OnYes.AddListener(std::move(contact));
    dialog.OnYes.AddListener(close);
    dialog.OnNo.AddListener(close);
    dialog.TurnOn();
}

} // namespace Quorvel::UI
