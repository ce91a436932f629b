/*
 * Draws a module's state as coloured text and an icon, with a toggle that unfolds the texts of its
 * fault codes. The setters come in two sets: those with an int index can also show that the state
 * is unknown, while those with a bool tell just normal from abnormal. Given codes, both sets take
 * the texts from the manager's table, fold the line if the module has changed, write the status
 * and offer the toggle for an abnormal module. InitItem adds the listener that does the unfolding.
 */
#include "Scripts/UI/HMS/HmsDetailStateItem.h"

#include "Scripts/LocaleManager.h"
#include "Scripts/UI/HMS/HmsManager.h"

namespace Quorvel::UI {
namespace {

using Types::HmsCheckType;

/// Empty for a code that the table lacks.
QString FaultText(std::uint64_t code) {
    // The table is empty until the device's file has been read, and until then each code gives an
    // empty text.
    const HmsCodeTable& table = HmsManager::Instance()->HmsCodeDict;
    const auto entry = table.find(code);
    // The code is padded to at least eight digits: 0x1203 with the text "Lost" gives "Code:
    // 0x00001203, Lost".
    return entry == table.end() ? QString() : Engine::Format("Code: 0x{0:08X}, {1}", code, entry->second.Translate.en);
}

QString FaultText(const HmsDetailStateItem::Codes& codes) {
    QString err_content;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Of three codes whose second is unknown, the first and third texts remain, parted by "; "
        // and a line break.
        if (const QString text = FaultText(codes[i]); !text.isEmpty())
            err_content += text + (i + 1 < codes.size() ? "; \n" : "; ");
    }
    return err_content;
}

int ToState(bool isNormal) {
    return isNormal ? HmsState::Normal : HmsState::Abnormal;
}

} // namespace

void HmsDetailStateItem::InitItem() {
    textStatus.SetActive(true);
    tglDetail.SetActive(false);
    textDelail.SetActive(false);
    tglDetail.SetOnWithoutNotify(false);
    tglDetail.OnValueChanged.AddListener(this, [this](bool on) { textDelail.SetActive(on); });
}

void HmsDetailStateItem::SetItemContent(HmsCheckType checkType, int stateIndex, std::uint64_t statusCode) {
    ShowState(checkType, stateIndex, FaultText(statusCode));
}

void HmsDetailStateItem::SetItemContent(HmsCheckType checkType, int stateIndex, const Codes& statusCodes) {
    ShowState(checkType, stateIndex, FaultText(statusCodes));
}

void HmsDetailStateItem::SetItemContentNotCode(HmsCheckType checkType, int stateIndex) {
    curType = checkType;
    WriteStatus(stateIndex);
    SetFaultShown(false);
}

void HmsDetailStateItem::SetNormalState(HmsCheckType checkType) {
    // The constant picks the int overload, so the fault part is hidden through SetShown and not
    // deactivated.
    SetItemContentNotCode(checkType, HmsState::Normal);
}

void HmsDetailStateItem::SetItemContent(HmsCheckType checkType, bool isNormal, std::uint64_t statusCode) {
    ShowFlag(checkType, isNormal, FaultText(statusCode));
}

void HmsDetailStateItem::SetItemContent(HmsCheckType checkType, bool isNormal, const Codes& statusCodes) {
    ShowFlag(checkType, isNormal, FaultText(statusCodes));
}

void HmsDetailStateItem::SetItemContentNotCode(HmsCheckType checkType, bool isNormal) {
    curType = checkType;
    WriteStatus(ToState(isNormal));
    tglDetail.SetActive(false);
    textDelail.SetActive(false);
}

QString HmsDetailStateItem::GetStateText(bool state) {
    return Engine::Format("<color=#{0}>{1}</color>", state ? colorStr_normal : colorStr_abnormal,
                          state ? LocaleManager::tr("Hms正常") : LocaleManager::tr("Hms异常"));
}

void HmsDetailStateItem::ShowState(HmsCheckType checkType, int stateIndex, const QString& faultText) {
    // Comes first, so that a line left unfolded for another module is folded before this one's
    // fault is shown.
    FollowModule(checkType);
    WriteStatus(stateIndex);
    SetFaultShown(stateIndex == HmsState::Abnormal);
    if (stateIndex != HmsState::Abnormal)
        return;
    // Being shown is not enough: InitItem or a bool setter may have left the toggle inactive. The
    // text itself is activated by the toggle's listener alone, so it waits for the user.
    tglDetail.SetActive(true);
    textDelail.SetText(faultText);
}

void HmsDetailStateItem::ShowFlag(HmsCheckType checkType, bool isNormal, const QString& faultText) {
    FollowModule(checkType);
    WriteStatus(ToState(isNormal));
    tglDetail.SetActive(!isNormal);
    if (!isNormal)
        textDelail.SetText(faultText);
}

/// Another module's fault line starts folded.
void HmsDetailStateItem::FollowModule(HmsCheckType checkType) {
    // For the same module this returns early, so the regular refresh does not fold a line that the
    // user has opened.
    const HmsCheckType preType = std::exchange(curType, checkType);
    if (checkType == preType)
        return;
    // The listener is bypassed here, so the text has to be folded by hand as well.
    tglDetail.SetOnWithoutNotify(false);
    textDelail.SetActive(false);
}

void HmsDetailStateItem::WriteStatus(int stateIndex) {
    const QString label = LocaleManager::tr("状态") + ':';
    // Any negative index counts as unknown; one that is neither negative nor Normal reads as
    // abnormal.
    if (stateIndex < 0) {
        textStatus.SetText(label);
        imageStatus.SetSprite("unknown");
        return;
    }
    const bool normal = stateIndex == HmsState::Normal;
    textStatus.SetRichText(label + ' ' + GetStateText(normal));
    imageStatus.SetSprite(normal ? "success" : "error");
}

void HmsDetailStateItem::SetFaultShown(bool shown) {
    tglDetail.SetShown(shown);
    textDelail.SetShown(shown);
}

} // namespace Quorvel::UI
