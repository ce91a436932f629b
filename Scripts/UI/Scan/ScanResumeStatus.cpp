#include "Scripts/UI/Scan/ScanResumeStatus.h"

#include "Scripts/Common/StatusTables.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/RecordPanel.h"

namespace Quorvel::UI {
namespace {

using enum Types::ScanResumerStatusCode;
using enum Types::StateRecordType;
using Code = Types::ScanResumerStatusCode;

bool IsRegistering(Code code) {
    return code == COLLECTING || code == PROCESSING;
}

QColor ColorOf(Code code) {
    using Color = Types::RecordStatusColor;
    return code == READY ? Color::Blue : code == RegistrationFailed ? Color::Red : Color::Green;
}

} // namespace

void ScanResumeStatus::CheckScanResumerState(int resumerStatusCode) {
    if (Settings::IsQ730) {
        isResumeScaning = false;
        HideIcon();
        return;
    }

    const ScanState& scan = _panel.State();
    const auto state = scan.recordStatusCur;
    if (!scan.IsScanning() && state != StateSave) {
        // The scan ended while the link was down, so no save-finished dialog comes to take the icon away.
        if (scan.recordStatusPre == StateUnknown && state == StateReady)
            HideIcon();
        return;
    }
    if (std::exchange(_scanResume_stateRecordPre, state) == StateRecord && state != StateRecord)
        isResumeScaning = false;

    const auto code = static_cast<Code>(resumerStatusCode);
    if (IsRegistering(code) || code == RegistrationSuccess || (code == RegistrationFailed && state == StateRecord))
        isResumeScaning = true;
    image_ScanResumerStaus.SetActive(isResumeScaning);
    if (isResumeScaning)
        SetScanResumerStaus(resumerStatusCode);
}

void ScanResumeStatus::SetScanResumerStaus(int code) {
    if (code == _codeResumerStatus)
        return;
    const auto status = static_cast<Code>(code);
    if (IsRegistering(static_cast<Code>(_codeResumerStatus))) {
        if (status == RegistrationFailed)
            OpenFailureDialog();
        else if (status == RegistrationSuccess)
            OpenSuccessDialog();
    }

    _codeResumerStatus = code;
    Translate();
    const bool isKnown = Types::ScanResumerStatus::StatusDict.contains(code);
    image_ScanResumerStaus.SetOpacity(isKnown ? 1 : 0);
    if (isKnown)
        image_ScanResumerStaus.SetColor(ColorOf(status));
}

void ScanResumeStatus::Translate() {
    const QString key = Types::ScanResumerStatus::StatusDict.value(_codeResumerStatus);
    text_ScaneResumerStatus.SetText(LocaleManager::tr("续扫状态") +
                                    (key.isEmpty() ? " UnKnown !" : LocaleManager::tr(key)));
}

void ScanResumeStatus::OpenFailureDialog() {
    ScanResumerDialog& dialog = *_panel.scanResumerDialog;
    dialog.Reset();
    dialog.SetTitle(LocaleManager::tr("断点续扫"));
    dialog.SetMessage(LocaleManager::tr("配准失败提示"));
    dialog.OnNo.AddListener(this, [&dialog] { dialog.TurnOff(); });
    dialog.OnYes.AddListener(this, [this, &dialog] {
        if (_panel.State().recordStatusCur == StateRecord)
            _panel.StopRecord();
        dialog.TurnOff();
    });
    dialog.TurnOn(ScanResumerDialog::DialogMode::YesAndNO);
}

void ScanResumeStatus::OpenSuccessDialog() {
    constexpr float StaySeconds = 2.5F;
    ScanResumerDialog& dialog = *_panel.scanResumerDialog;
    dialog.Reset();
    dialog.SetTitle(LocaleManager::tr("断点续扫"));
    dialog.SetMessage(LocaleManager::tr("配准成功提示"));
    dialog.TurnOn(ScanResumerDialog::DialogMode::NoInteraction, StaySeconds);
}

} // namespace Quorvel::UI
