#pragma once

#include "simulator/scanner/Device.h"
#include "simulator/scanner/ProjectStore.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <thread>

namespace Simulator {

/// The scanner's state machine: self-check, ready, init, record, save, and ready again.
class Recorder {
public:
    /// `onChange` is called after each change of state.
    Recorder(const Device& device, ProjectStore& projects, std::function<void()> onChange);

    RecordState State() const { return _state; }
    /// Initialising, recording or saving.
    bool IsBusy() const { return _state >= RecordState::Init; }
    /// Empty unless busy.
    const QString& ProjectName() const { return _scan.name; }
    /// How long the present scan has recorded.
    double Seconds() const;
    ResumeStatus Resume() const;

    /// With `base`, the scan resumes that project.
    Outcome Start(const QString& name, const std::optional<QString>& base);
    Outcome Stop();
    void Reboot();
    void FinishPhase();
    /// Follows the disk: a scan that cannot be stored is saved by force, and the scanner is then in error.
    void CheckStorage();

    std::vector<int> ControlPoints() const { return {_scan.controlPoints.begin(), _scan.controlPoints.end()}; }
    Outcome AddControlPoint(int id);
    Outcome RemoveControlPoint(int id);
    Outcome TakePicture();
    /// Called at a steady rate while recording, for the job report's ratio.
    void NoteFix(FixQuality quality);

private:
    struct Scan {
        QString name;
        bool isResumed = false;
        QDateTime start;
        QElapsedTimer clock;
        double seconds = 0; ///< Once it has stopped.
        std::set<int> controlPoints;
        int picturesByHand = 0;
        int fixSamples = 0;
        int fixedSamples = 0;
    };

    void Enter(RecordState state, Milliseconds length = Held);
    void Save(RecordState state);
    void Rest();

    const Device& _device;
    ProjectStore& _projects;
    std::function<void()> _onChange;
    RecordState _state = RecordState::SelfCheck;
    Scan _scan;
    bool _isWriting = false; ///< Saving ends when its time is up and the files are written.
    bool _phaseIsOver = false;
    QTimer _phase;
    std::jthread _writer;
};

} // namespace Simulator
