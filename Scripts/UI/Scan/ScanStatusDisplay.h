#pragma once

#include "Scripts/UI/Scan/ScanState.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

/// How a recording state shows on the scan screen.
struct RecordLook {
    /// The transition's sprite spins.
    enum class Button { Ready, Record, Transition };
    enum class Reminder { None, Init, Save };

    static RecordLook Of(const ScanState& state);

    QString textStatus;
    QColor imageStatusColor;
    Button button = Button::Transition;
    Reminder reminder = Reminder::None;
    /// Whether the live feeds run, and the controls that need a recording work.
    bool recordEnable = false;
};

/// The status line, the face of the record button, and the reminders shown while the scanner initialises or saves.
class ScanStatusDisplay : public QObject {
    Q_OBJECT
    SCENE_TYPE

public:
    SCENE_VALUE(Engine::ButtonWidget, BtnStatus)
    SCENE_VALUE(Engine::ImageWidget, ImageStatus)
    SCENE_VALUE(Engine::TextWidget, TextStatus)
    SCENE_VALUE(Engine::ImageWidget, ImageBtnRecord)
    SCENE_VALUE(Engine::Widget, RemindRecordInitDialog)
    SCENE_VALUE(Engine::ImageWidget, ImageRecordInit)
    SCENE_VALUE(Engine::Widget, RemindRecordSaveDialog)
    SCENE_VALUE(Engine::ImageWidget, ImageRecordSave)

    QString SpriteRecordStateReady;
    QString SpriteRecordStateRecord;
    QString SpriteRecordStateTransition;

    /// Turns a second.
    double RotationSpeed = 1;

    void Show(const RecordLook& look);
    void ShowTakingPhoto();

private:
    const QString& SpriteOf(RecordLook::Button button) const;
    void ImageRotate(Engine::ImageWidget& image, bool rotateEnable) const;
};

} // namespace Quorvel::UI
