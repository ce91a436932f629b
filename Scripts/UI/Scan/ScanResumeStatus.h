#pragma once

#include "Scripts/Common/Types.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"

namespace Quorvel::UI {

class RecordPanel;

/// Shows how far the scanner is in registering a resumed scan against its base project, and how that ended.
class ScanResumeStatus : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE

public:
    explicit ScanResumeStatus(RecordPanel& panel) : _panel(panel) {}

    SCENE_VALUE(Engine::ImageWidget, image_ScanResumerStaus)
    SCENE_VALUE(Engine::TextWidget, text_ScaneResumerStatus)

    /// Set when a start is confirmed, and by the status of a resumed scan that was started elsewhere.
    bool isResumeScaning = false;

    /// In every pass with a status.
    void CheckScanResumerState(int resumerStatusCode);
    void SetScanResumerStaus(int code);

    void HideIcon() { image_ScanResumerStaus.SetActive(false); }

    /// Writes the text in the current language.
    void Translate();

private:
    void OpenFailureDialog();
    void OpenSuccessDialog();

    RecordPanel& _panel;
    Types::StateRecordType _scanResume_stateRecordPre = Types::StateRecordType::StateSelfCheck;
    int _codeResumerStatus = -1;
};

} // namespace Quorvel::UI
