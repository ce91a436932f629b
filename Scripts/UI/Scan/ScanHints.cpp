#include "Scripts/UI/Scan/ScanHints.h"

#include "Scripts/Settings.h"
#include "Scripts/UI/OperatingTip/OperatingTipController.h"

namespace Quorvel::UI {

using enum Types::StateRecordType;

void ScanHints::CheckFixQuality(const ScanState& state, int qualityCode) {
    if (state.recordStatusCur != StateRecord || qualityCode == rtkCodePre)
        return;
    // "Abnormal" and "no fix" are the same news to the operator.
    const auto hasNoFix = [](int code) { return code == -1 || code == 0; };
    if (!hasNoFix(rtkCodePre) || !hasNoFix(qualityCode))
        OperatingTipController::Instance().RtkCodeChanged(rtkCodePre, qualityCode);
    rtkCodePre = qualityCode;
}

void ScanHints::CheckUserHintState(const ScanState& state, int userHintCode) {
    if (Settings::IsQ730) {
        Settings::OperateTipEnable = false;
    } else if (state.recordStatusPre == StateRecord && ScanState::IsSaving(state.recordStatusCur)) {
        OperatingTipController::Instance().HideOperationTip();
        userHintPre = userHintCode;
        _hintStands = false;
    } else if (userHintCode > 0 && userHintCode != userHintPre) {
        const auto hint = static_cast<Types::UserHintStatusCode>(userHintCode);
        OperatingTipController::Instance().CheckOperationChanged(hint);
        userHintPre = userHintCode;
        _hintStands = hint != Types::UserHintStatusCode::Loop_Detected;
    }
}

void ScanHints::WithdrawHint() {
    if (!std::exchange(_hintStands, false))
        return;
    OperatingTipController::Instance().HideOperationTip();
    userHintPre = 0;
}

} // namespace Quorvel::UI
