#pragma once

#include "Scripts/UI/Scan/ScanState.h"

namespace Quorvel::UI {

/// Tells the operating tips what has changed in the scanner's status.
class ScanHints {
public:
    void CheckFixQuality(const ScanState& state, int qualityCode);
    void CheckUserHintState(const ScanState& state, int userHintCode);

    /// Takes the standing tip down. It comes back with the next status that still holds its hint.
    void WithdrawHint();

private:
    int rtkCodePre = 0;
    int userHintPre = 0;
    bool _hintStands = false;
};

} // namespace Quorvel::UI
