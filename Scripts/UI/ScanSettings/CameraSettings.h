#pragma once

#include "Scripts/Common/Types.h"
#include "Scripts/UI/Common/RadioChoice.h"
#include "Scripts/UI/Common/ValueRange.h"

#include <QSize>

namespace Quorvel::UI {

class RecordPanel;

/// When and how the scanner takes its photos. A model has either the capture mode, which is sent before every scan,
/// or manual capture with the camera's own settings.
class CameraSettings : public QObject, public Engine::TaskOwner {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QSize ProjectNameDialogPanel MEMBER ProjectNameDialogPanel NOTIFY variantChanged)

public:
    explicit CameraSettings(RecordPanel& panel) : _panel(panel) {}

    SCENE_VALUE(Engine::Widget, CaptureModeGroup)
    SCENE_VALUE(Engine::Widget, TimeIntervalGroup)
    SCENE_VALUE(Engine::ToggleWidget, RadioFixTime)
    SCENE_VALUE(Engine::ToggleWidget, RadioFixDistance)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeTimeInterval)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeDistanceInterval)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeDegreeInterval)

    SCENE_VALUE(Engine::ButtonWidget, BtnCamSetting)
    SCENE_VALUE(Engine::ToggleWidget, RadioRes4032x3040)
    SCENE_VALUE(Engine::ToggleWidget, RadioRes2016x1520)
    SCENE_VALUE(Engine::ToggleWidget, RadioRes1008x760)
    SCENE_VALUE(Engine::ToggleWidget, RadioRes504x380)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeImageQuality)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeSaveInterval)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeDistanceMoved)
    SCENE_REFERENCE(Quorvel::UI::ValueRange, ValueRangeAngleRotated)

    RadioChoice<Types::CameraCaptureMode> captureMode{{&RadioFixTime, Types::CameraCaptureMode::FixTime},
                                                      {&RadioFixDistance, Types::CameraCaptureMode::FixDistance}};
    RadioChoice<Types::CamResType> resolution{{&RadioRes4032x3040, Types::CamResType::Res4032x3040},
                                              {&RadioRes2016x1520, Types::CamResType::Res2016x1520},
                                              {&RadioRes1008x760, Types::CamResType::Res1008x760},
                                              {&RadioRes504x380, Types::CamResType::Res504x380}};

    /// The size of the plain name dialog. A side of 0 is left to the scene.
    QSize ProjectNameDialogPanel{0, 0};

    /// By the profile of the scanner's model.
    static bool HasManualCapture();

    void ApplyVariant(bool manualCapture);

    void SendCaptureMode();
    void SendCameraSettings();
    void TakePhoto();

Q_SIGNALS:
    void variantChanged();

private:
    /// The toast's translation key, and what is logged.
    struct Outcome {
        const char* toast;
        const char* warning = toast;
    };

    static Engine::Task<> PostCaptureMode(QString body);

    /// Requests that belong together share `failed`, so that a success does not cover up the other's failure.
    Engine::Task<> Post(const char* path, QString body, Outcome success, Outcome failure,
                        std::shared_ptr<bool> failed = std::make_shared<bool>());

    RecordPanel& _panel;
};

} // namespace Quorvel::UI
