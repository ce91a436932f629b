/*
 * Gathers what could not be read, a settings file that was set aside and accounts that lost their
 * passwords, into one text and shows it on the dialog it was given. While the notice is up, a
 * change of language builds the text anew and writes it again.
 */
#include "Scripts/UI/Home/StoredDataNotice.h"

#include "Scripts/Common/DroxNtrip/NtripAccountStore.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/Dialog/ConfirmationDialog.h"

#include <QFileInfo>

namespace Quorvel::UI {

StoredDataNotice::StoredDataNotice(ConfirmationDialog& dialog) : _dialog(dialog) {
    LocaleManager::LocaleChanged.AddListener(this, [this] {
        if (_isShown && _dialog.IsOn())
            Write(Text());
    });
}

QString StoredDataNotice::Text() {
    Common::JsonLoader& config = *Settings::userConfig;
    QStringList paragraphs;
    if (!config.keptAs().isEmpty())
        paragraphs += Engine::Format(LocaleManager::tr("设置文件无法读取，已恢复默认设置。原文件保存为 {0}。"),
                                     QFileInfo(config.keptAs()).fileName());
    const QStringList accounts = Common::DroxNtrip::NtripAccountStore(config).WithLostPasswords();
    if (!accounts.isEmpty())
        paragraphs += LocaleManager::tr("以下RTK账号的密码无法读取，请重新输入：") + '\n' + accounts.join('\n');
    return paragraphs.join("\n\n");
}

void StoredDataNotice::Show() {
    // Built before the dialog is touched, so that with nothing to tell the dialog stays as it is.
    const QString text = Text();
    if (text.isEmpty())
        return;
    _dialog.Reset();
    Write(text);
    _dialog.OnYes.AddListener([this] {
        // From here on, a change of language must not write over what the dialog shows next.
        _isShown = false;
        _dialog.TurnOff();
    });
    _isShown = true;
    _dialog.TurnOn();
}

void StoredDataNotice::Write(const QString& text) {
    _dialog.SetTitle(LocaleManager::tr("部分保存的数据无法读取"));
    _dialog.SetMessage(text);
}

} // namespace Quorvel::UI
