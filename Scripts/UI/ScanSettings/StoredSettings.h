#pragma once

#include "engine/tasks/TaskOwner.h"

namespace Quorvel::UI {

class RecordPanel;

/// The scan screen's keys of the user's settings.
class StoredSettings : public Engine::TaskOwner {
public:
    explicit StoredSettings(RecordPanel& panel);

    void LoadConfig();

    /// Neither does anything before the first load. The second leaves the accounts alone: the first of them is in use,
    /// and must not change with an edit that the operator has not sent.
    void SaveConfig();
    void SaveChoices();

private:
    void LoadPointSteppers();
    void LoadCaptureMode();
    void LoadManualCapture();
    void StoreManualCapture();
    Engine::Task<> DelaySavePointCount();

    RecordPanel& _panel;
    bool hasLoad = false;
    bool _hasLoadedManualCapture = false;
    Engine::TaskHandle _newestDelayedSave;
};

} // namespace Quorvel::UI
