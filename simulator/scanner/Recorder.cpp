/*
 * Runs a scan through its states with one single-shot timer and a writer thread. Enter sets a
 * state and its length, the timer calls FinishPhase, and that moves on to Record or, through Rest,
 * to Ready or Error. Recording has no set length: Stop or failing storage leads to Save, which is
 * over once the timer has run out and the writer has reported back.
 */
#include "simulator/scanner/Recorder.h"

#include "simulator/scanner/ProjectFiles.h"

namespace Simulator {

Recorder::Recorder(const Device& device, ProjectStore& projects, std::function<void()> onChange)
    : _device(device), _projects(projects), _onChange(std::move(onChange)) {
    _phase.setSingleShot(true);
    _phase.callOnTimeout([this] { FinishPhase(); });
}

double Recorder::Seconds() const {
    return _state == RecordState::Record ? double(_scan.clock.elapsed()) / 1000 : _scan.seconds;
}

ResumeStatus Recorder::Resume() const {
    if (!_scan.isResumed || _state == RecordState::Init)
        return ResumeStatus::Ready;
    const double step = std::chrono::duration<double>(_device.options.resumeStep).count();
    // With a step of 5 s, a resumed scan is Collecting up to 5 s, Processing up to 10 s, and then
    // has its result.
    if (Seconds() < 2 * step)
        return Seconds() < step ? ResumeStatus::Collecting : ResumeStatus::Processing;
    return _device.Has(Fault::ResumeFailing) ? ResumeStatus::Failed : ResumeStatus::Succeeded;
}

Outcome Recorder::Start(const QString& name, const std::optional<QString>& base) {
    if (_state != RecordState::Ready)
        return Refusals::WrongState;
    if (!ProjectStore::IsPlainName(name))
        return Refusals::BadParameter;
    if (base && !_projects.Contains(*base))
        return Refusals::Missing;
    const QDateTime now = QDateTime::currentDateTime();
    // Comes after the other checks because it makes the folder, so a start that they refuse leaves
    // none behind.
    if (const Outcome refusal = _projects.Create(name, now.toSecsSinceEpoch()))
        return refusal;

    _scan.name = name;
    _scan.isResumed = base.has_value();
    _scan.start = now;
    Enter(RecordState::Init, _device.options.initTime);
    return std::nullopt;
}

Outcome Recorder::Stop() {
    if (_state != RecordState::Init && _state != RecordState::Record)
        return Refusals::WrongState;
    Save(RecordState::Save);
    return std::nullopt;
}

void Recorder::Reboot() {
    Enter(RecordState::SelfCheck, _device.options.selfCheckTime);
}

void Recorder::FinishPhase() {
    _phase.stop();
    // While the writer is still at work, this flag is all that changes, and the writer's callback
    // then calls Rest.
    _phaseIsOver = true;
    if (_state == RecordState::Init) {
        _scan.clock.start();
        Enter(RecordState::Record);
    } else if (_state != RecordState::Record && !_isWriting) {
        Rest();
    }
}

// In Ready or Error it calls Rest only when the storage no longer matches the state, so repeated
// calls do not announce the same state again.
void Recorder::CheckStorage() {
    if (_state == RecordState::Record && !_device.CanStore())
        Save(RecordState::ForceSave);
    else if (_state == (_device.CanStore() ? RecordState::Error : RecordState::Ready))
        Rest();
}

Outcome Recorder::AddControlPoint(int id) {
    if (_state != RecordState::Record)
        return Refusals::WrongState;
    return _scan.controlPoints.insert(id).second ? Outcome() : Refusals::NameTaken;
}

Outcome Recorder::RemoveControlPoint(int id) {
    return _scan.controlPoints.erase(id) > 0 ? Outcome() : Refusals::Missing;
}

Outcome Recorder::TakePicture() {
    if (_state != RecordState::Record)
        return Refusals::WrongState;
    if (_device.Has(Fault::CameraFailing))
        return Refusals::Failed;
    ++_scan.picturesByHand;
    return std::nullopt;
}

void Recorder::NoteFix(FixQuality quality) {
    ++_scan.fixSamples;
    if (quality == FixQuality::Fixed)
        ++_scan.fixedSamples;
}

void Recorder::Enter(RecordState state, Milliseconds length) {
    _state = state;
    _phaseIsOver = false;
    _phase.stop();
    // Listeners are told before a phase of zero length ends below, so they see the states in
    // order.
    _onChange();
    if (length == Milliseconds::zero())
        FinishPhase();
    else if (length != Held)
        _phase.start(length);
}

void Recorder::Save(RecordState state) {
    // Read before Enter changes the state, since Seconds uses the clock only in Record. A scan
    // stopped in Init gets 0.
    _scan.seconds = Seconds();
    ScanSummary summary(_device, _scan.start, _scan.seconds);
    summary.pictures += _scan.picturesByHand;
    summary.controlPoints = static_cast<int>(_scan.controlPoints.size());
    // 45 fixed samples of 60 give 0.75; with no samples the divisor is 1 and the ratio 0.
    summary.fixedRatio = double(_scan.fixedSamples) / std::max(1, _scan.fixSamples);

    // Set before Enter, which with a save time of zero calls FinishPhase at once and would rest
    // before the files are written.
    _isWriting = true;
    // Assigning stops and joins an earlier writer. Summary and folder are copied, so the thread
    // does not read _scan.
    _writer = std::jthread([this, summary, folder = _projects.Folder(_scan.name)](const std::stop_token& stop) {
        ProjectFiles(summary, stop).WriteTo(folder);
        // With _phase as context, this runs on the timer's thread, so the flags need no lock.
        // _writer is declared after _phase and is therefore joined before the timer goes.
        QMetaObject::invokeMethod(&_phase, [this] {
            _isWriting = false;
            if (_phaseIsOver)
                Rest();
        });
    });
    Enter(state, _device.options.saveTime);
}

void Recorder::Rest() {
    // Cleared before Enter, so that listeners find no project name in the new state.
    _scan = {};
    Enter(_device.CanStore() ? RecordState::Ready : RecordState::Error);
}

} // namespace Simulator
