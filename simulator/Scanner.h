#pragma once

#include "simulator/Fault.h"
#include "simulator/HttpMessage.h"
#include "simulator/ScannerOptions.h"

#include <memory>
#include <vector>

namespace Simulator {

class ScannerService;
template <typename Service>
class Hosted;

/// A simulated scanner on real sockets: HTTP API, ROS bridge and discovery responder.
///
/// It runs on a thread of its own and on the wall clock. Any thread may call any operation; a change has been made, and
/// a status showing it has been published, when the call returns.
///
///     Scanner scanner({.softwareVersion = "v3.9", .initTime = Held});
///     scanner.SetFault(Fault::LinkLost);
class Scanner {
public:
    /// Listens when it returns. Throws `std::runtime_error` when a port is taken or an option makes no sense.
    explicit Scanner(const ScannerOptions& options = {});
    ~Scanner();

    quint16 ApiPort() const;
    quint16 BridgePort() const;
    quint16 DiscoveryPort() const;
    QString ApiVersion() const;
    /// Whether the web API answers: it is past its delay after power-up or an install, and not closed.
    bool IsWebApiUp() const;

    void SetFault(Fault fault, bool on = true);
    /// On now, and off again once `lasting` has passed on the scanner's own clock, whatever the caller's thread is
    /// busy with then; as NAME@FROM-UNTIL is on the command line. Such as a link lost for 3 s.
    void SetFault(Fault fault, Milliseconds lasting);
    void SetModel(const QString& model);
    void SetBattery(int percent);
    /// Below 1 GiB a scan is saved by force and the scanner is in the error state.
    void SetFreeDisk(qint64 bytes);
    void SetRtcmSource(RtcmSource source);
    void SetSignalStrength(int strength);
    /// Only software below v4.0 reports it. "/camera/capture" also raises it for a second.
    void SetTakingPhoto(bool taking);

    /// Each reports the given value in place of the true one, until called with none.
    void ReportState(std::optional<RecordState> state);
    void ReportResumeStatus(std::optional<ResumeStatus> status);
    void ReportFixQuality(std::optional<FixQuality> quality);
    /// Applies a JSON merge patch to every status from now on, such as {"controller":{"duration":-2}}. Empty: none.
    void PatchStatus(const QByteArray& mergePatch);

    /// As the scanner's own button does. False when it is not ready or the name is taken.
    bool StartScan(const QString& projectName);
    void StopScan();
    /// Ends the self-check, the initialisation or the saving without waiting for its time.
    void FinishPhase();
    RecordState State() const;
    std::vector<int> ControlPoints() const;
    /// How many points have been handed to the bridge since the scanner started.
    qint64 PointsSent() const;

    /// Adds a small finished project at little cost. Any name will do, also one that the API would refuse.
    void AddProject(const QString& name, qint64 createdUnixSeconds);
    /// In alphabetical order.
    QStringList Projects() const;
    /// Where the project's Preview.jpg, Preview.pcd and metadata.yaml are, to compare or to damage them.
    QString ProjectFolder(const QString& name) const;
    QString FirmwareVersion() const;

    /// The HTTP requests whose path ends so, oldest first.
    std::vector<HttpRequest> Requests(const QString& pathEnd = {}) const;
    /// Answers requests whose path ends so with `reply`, without carrying them out. None: as usual again.
    void Answer(const QString& pathEnd, const std::optional<HttpReply>& reply);

    int ClientCount() const;
    bool IsSubscribed(const QString& topic) const;
    /// Of all connections so far, oldest first.
    std::vector<BridgeOperation> Operations() const;
    /// The messages that clients have published on a topic, as JSON, oldest first.
    std::vector<QByteArray> Publications(const QString& topic) const;
    /// The corrections received on "/rtk/RTCM", decoded and joined.
    QByteArray Rtcm() const;
    /// Sends a message, given as JSON, to a topic's subscribers.
    void Publish(const QString& topic, const QByteArray& message) { Publish(topic, QByteArrayList{message}); }
    /// Sends messages all at once, as a receiver sends its sentences.
    void Publish(const QString& topic, const QByteArrayList& burst);
    /// Sends any text to every client as one frame.
    void SendFrame(const QByteArray& text);

private:
    std::unique_ptr<Hosted<ScannerService>> _service;
};

} // namespace Simulator
