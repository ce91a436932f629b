/*
 * Forwards calls from any thread to a ScannerService that lives on its own thread inside Hosted.
 * Queries use Call and bring back a value. Setters of faults, device values and reported values
 * use Change, which refreshes the service in the same visit; scans, projects and bridge traffic
 * use Call directly. The lambdas capture arguments by reference, which holds only because Call has
 * run them by the time it returns.
 */
#include "simulator/Scanner.h"

#include "simulator/net/Hosted.h"
#include "simulator/scanner/ScannerService.h"

namespace Simulator {
namespace {

/// Makes a change on the scanner's thread and tells the clients at once.
template <typename Action>
void Change(Hosted<ScannerService>& hosted, Action action) {
    hosted.Call([&](ScannerService& service) {
        // The change must come before Refresh, or clients would be told the old state. Both run
        // within one Call, so the two stay together on the scanner's thread.
        action(service);
        service.Refresh();
    });
}

} // namespace

Scanner::Scanner(const ScannerOptions& options) : _service(std::make_unique<Hosted<ScannerService>>(options)) {}

// Defaulted here because deleting the service needs the complete types, which the header only
// declares.
Scanner::~Scanner() = default;

// Asks the running server rather than the options, where a port of 0 stands for whichever free one
// was taken.
quint16 Scanner::ApiPort() const {
    return _service->Call([](auto& s) { return s.http.Port(); });
}

quint16 Scanner::BridgePort() const {
    return _service->Call([](auto& s) { return s.bridge.Port(); });
}

quint16 Scanner::DiscoveryPort() const {
    return _service->Call([](auto& s) { return s.discovery.Port(); });
}

QString Scanner::ApiVersion() const {
    return _service->Call([](auto& s) { return VersionText(s.device.api); });
}

bool Scanner::IsWebApiUp() const {
    // Both tests are needed: the device knows the delay after power-up or an install, while the
    // HttpClosed fault is looked up separately.
    return _service->Call([](auto& s) { return s.device.IsWebApiUp() && !s.device.Has(Fault::HttpClosed); });
}

void Scanner::SetFault(Fault fault, bool on) {
    Change(*_service, [&](auto& s) { s.SetFault(fault, on); });
}

// The service is given the duration and ends the fault itself, so the caller needs no second call
// to clear it.
void Scanner::SetFault(Fault fault, Milliseconds lasting) {
    Change(*_service, [&](auto& s) { s.SetFault(fault, lasting); });
}

void Scanner::SetModel(const QString& model) {
    Change(*_service, [&](auto& s) { s.device.model = model; });
}

void Scanner::SetBattery(int percent) {
    Change(*_service, [&](auto& s) { s.device.battery = percent; });
}

void Scanner::SetFreeDisk(qint64 bytes) {
    Change(*_service, [&](auto& s) { s.device.freeDisk = bytes; });
}

void Scanner::SetRtcmSource(RtcmSource source) {
    Change(*_service, [&](auto& s) { s.rtk.source = source; });
}

void Scanner::SetSignalStrength(int strength) {
    Change(*_service, [&](auto& s) { s.rtk.signalStrength = strength; });
}

void Scanner::SetTakingPhoto(bool taking) {
    // As a remaining time, -1 never runs out and 0 has already run out, so the photo lasts until
    // this is called with false.
    Change(*_service, [&](auto& s) { s.device.photoEnd.setRemainingTime(taking ? -1 : 0); });
}

// An empty optional is stored like any other value, and that is what ends the override; the two
// reports below work alike.
void Scanner::ReportState(std::optional<RecordState> state) {
    Change(*_service, [&](auto& s) { s.status.reportedState = state; });
}

void Scanner::ReportResumeStatus(std::optional<ResumeStatus> status) {
    Change(*_service, [&](auto& s) { s.status.reportedResume = status; });
}

void Scanner::ReportFixQuality(std::optional<FixQuality> quality) {
    Change(*_service, [&](auto& s) { s.rtk.reportedQuality = quality; });
}

// Each call replaces the patch before it; patches do not add up. Empty bytes are not JSON, so they
// become an empty object, a merge patch that changes nothing.
void Scanner::PatchStatus(const QByteArray& mergePatch) {
    Change(*_service,
           [&](auto& s) { s.status.patch = mergePatch.isEmpty() ? Json::object() : Json::parse(mergePatch); });
}

bool Scanner::StartScan(const QString& projectName) {
    // Start returns something that tests true when it refuses, hence the negation.
    return _service->Call([&](auto& s) { return !s.recorder.Start(projectName, std::nullopt); });
}

void Scanner::StopScan() {
    _service->Call([](auto& s) { s.recorder.Stop(); });
}

void Scanner::FinishPhase() {
    _service->Call([](auto& s) { s.recorder.FinishPhase(); });
}

RecordState Scanner::State() const {
    return _service->Call([](auto& s) { return s.recorder.State(); });
}

std::vector<int> Scanner::ControlPoints() const {
    return _service->Call([](auto& s) { return s.recorder.ControlPoints(); });
}

qint64 Scanner::PointsSent() const {
    return _service->Call([](auto& s) { return s.sensors.PointsSent(); });
}

void Scanner::AddProject(const QString& name, qint64 createdUnixSeconds) {
    _service->Call([&](auto& s) { s.AddProject(name, createdUnixSeconds); });
}

QStringList Scanner::Projects() const {
    return _service->Call([](auto& s) { return s.projects.Names(); });
}

QString Scanner::ProjectFolder(const QString& name) const {
    return _service->Call([&](auto& s) { return s.projects.Folder(name); });
}

QString Scanner::FirmwareVersion() const {
    return _service->Call([](auto& s) { return s.device.FirmwareVersion(); });
}

std::vector<HttpRequest> Scanner::Requests(const QString& pathEnd) const {
    return _service->Call([&](auto& s) { return s.http.Requests(pathEnd); });
}

void Scanner::Answer(const QString& pathEnd, const std::optional<HttpReply>& reply) {
    _service->Call([&](auto& s) { s.http.Answer(pathEnd, reply); });
}

int Scanner::ClientCount() const {
    return _service->Call([](auto& s) { return s.bridge.ClientCount(); });
}

bool Scanner::IsSubscribed(const QString& topic) const {
    return _service->Call([&](auto& s) { return s.bridge.IsSubscribed(topic); });
}

std::vector<BridgeOperation> Scanner::Operations() const {
    return _service->Call([](auto& s) { return s.bridge.Operations(); });
}

std::vector<QByteArray> Scanner::Publications(const QString& topic) const {
    return _service->Call([&](auto& s) { return s.bridge.Publications(topic); });
}

QByteArray Scanner::Rtcm() const {
    return _service->Call([](auto& s) { return s.rtk.Received(); });
}

void Scanner::Publish(const QString& topic, const QByteArrayList& burst) {
    // The whole burst goes out within one Call, in the given order, so no other call made through
    // this class can slip in between two messages.
    _service->Call([&](auto& s) {
        for (const QByteArray& message : burst)
            s.bridge.Publish(topic, Json::parse(message));
    });
}

// The text is not parsed, unlike in Publish, so a test can send a frame that is not valid JSON.
void Scanner::SendFrame(const QByteArray& text) {
    _service->Call([&](auto& s) { s.bridge.SendToAll(QString::fromUtf8(text)); });
}

} // namespace Simulator
