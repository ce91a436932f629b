#pragma once

#include "Scripts/Common/SystemInfo.h"
#include "engine/core/Lifetime.h"

namespace Quorvel::UI {

class RecordPanel;

/// Alerts the operator when the recorder or the LiDAR has been in trouble for two seconds of a recording. Whether to
/// stop is the operator's decision.
class ScanWatchdogs : public Engine::Lifetime {
public:
    explicit ScanWatchdogs(RecordPanel& panel) : _panel(panel) {}

    void UpdateRecorderState(const Common::SystemInfo::Recorder& recorder);

    // At the beginning of a scan.
    void ReadyCheckRecorder();
    void ReadyCheckLidarMsg();

    // In every pass of a recording.
    void CheckRecorderStatus_OnRedording();
    void CheckLidarMsg_OnRecording(const QString& msg);

private:
    struct Fuse {
        bool isArmed = false;
        float seconds = 0;

        /// Counts one pass of trouble. True for the pass that blows the fuse, which then waits to be armed again.
        bool Count();
    };

    /// Acknowledging it arms `fuse` again.
    void Alert(const QString& title, const QString& message, Fuse& fuse);

    RecordPanel& _panel;
    std::uint64_t _curRecorderState = 0;
    bool _recorderStatusIsNull = false;
    Fuse _recorderFuse{.isArmed = true};
    QString _lidarMsgPre;
    Fuse _lidarFuse;
};

} // namespace Quorvel::UI
