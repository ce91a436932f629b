#include "Scripts/UI/Scan/ScanStatusDisplay.h"

#include "Scripts/Common/StatusTables.h"
#include "Scripts/LocaleManager.h"
#include "engine/core/FrameTime.h"

#include <cmath>

namespace Quorvel::UI {

using Color = Types::RecordStatusColor;

RecordLook RecordLook::Of(const ScanState& state) {
    if (!state.isConnectedCur)
        return {LocaleManager::tr("设备断连，请连接设备"), Color::Red};

    using enum Types::StateRecordType;
    switch (state.recordStatusCur) {
    case StateSelfCheck: return {LocaleManager::tr("设备自检中"), Color::Green};
    case StateError:
        return {state.diskAvailSize != 0 ? LocaleManager::tr("设备存储空间不足") : LocaleManager::tr("未插入SD卡"),
                Color::Red, Button::Ready};
    case StateReady: return {LocaleManager::tr("设备就绪"), Color::Green, Button::Ready};
    case StateInit:
        return {LocaleManager::tr("初始化中，请保持设备静止"), Color::Blue, Button::Transition, Reminder::Init};
    case StateRecord: return {LocaleManager::tr("数据采集中"), Color::Green, Button::Record, Reminder::None, true};
    case StateSave: return {LocaleManager::tr("数据保存中"), Color::Blue, Button::Transition, Reminder::Save};
    case StateForceSave:
        return {LocaleManager::tr("设备存储空间不足，数据强制保存中"), Color::Red, Button::Transition, Reminder::Save};
    default: return {"设备状态未知", Color::Green};
    }
}

void ScanStatusDisplay::Show(const RecordLook& look) {
    TextStatus.SetText(look.textStatus);
    ImageStatus.SetColor(look.imageStatusColor);
    ImageBtnRecord.SetSprite(SpriteOf(look.button));
    ImageRotate(ImageBtnRecord, look.button == RecordLook::Button::Transition);

    const bool remindInit = look.reminder == RecordLook::Reminder::Init;
    RemindRecordInitDialog.SetActive(remindInit);
    ImageRotate(ImageRecordInit, remindInit);

    const bool remindSave = look.reminder == RecordLook::Reminder::Save;
    RemindRecordSaveDialog.SetActive(remindSave);
    ImageRotate(ImageRecordSave, remindSave);
}

void ScanStatusDisplay::ShowTakingPhoto() {
    TextStatus.SetText(LocaleManager::tr("拍照中，请保持设备稳定"));
    ImageStatus.SetColor(Color::Blue);
}

const QString& ScanStatusDisplay::SpriteOf(RecordLook::Button button) const {
    if (button == RecordLook::Button::Transition)
        return SpriteRecordStateTransition;
    return button == RecordLook::Button::Ready ? SpriteRecordStateReady : SpriteRecordStateRecord;
}

void ScanStatusDisplay::ImageRotate(Engine::ImageWidget& image, bool rotateEnable) const {
    const double turn = std::fmod(RotationSpeed * Engine::FrameTime::Now(), 1);
    image.SetRotation(rotateEnable ? static_cast<float>(-360 * turn) : 0);
}

} // namespace Quorvel::UI
