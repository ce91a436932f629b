#include "Scripts/UI/Dialog/ConfirmationDialog.h"

#include "Scripts/LocaleManager.h"

namespace Quorvel::UI {
namespace {

void ReplaceStandard(Engine::TextWidget& caption, QString& standard, const QString& translated) {
    if (caption.Text() == standard)
        caption.SetText(translated);
    standard = translated;
}

} // namespace

ConfirmationDialog::ConfirmationDialog() {
    BtnYes.OnClick.AddListener(this, [this] { OnYesClicked(); });
    BtnNo.OnClick.AddListener(this, [this] { OnNoClicked(); });
    LocaleManager::LocaleChanged.AddListener(this, [this] { TranslateCaptions(); });
    TranslateCaptions();
}

void ConfirmationDialog::Reset() {
    SetTitle({});
    SetMessage({});
    SetBtnYesText(_standardYes);
    SetBtnNoText(_standardNo);
    TranslateCaptions();
    OnYes.RemoveAllListeners();
    OnNo.RemoveAllListeners();
    TurnOff();
}

void ConfirmationDialog::TranslateCaptions() {
    ReplaceStandard(TextBtnYes, _standardYes, LocaleManager::tr("确定"));
    ReplaceStandard(TextBtnNo, _standardNo, LocaleManager::tr("取消"));
}

} // namespace Quorvel::UI
