/*
 * Runs the whole app in its window against a simulator and counts what it shows. The constructor
 * prepares the data folder, hooks up counters and starts the scene; afterwards the app advances in
 * the event loop that RunUntil turns. Pictures and statuses are counted by signals and listeners
 * as they come, while points, poses and drawn frames are polled by CountProgress at each tick of
 * RunUntil. FillRing uses RunUntil to tap its way to a running scan.
 */
#include "bench/soak/SoakedApp.h"

#include "Scripts/Common/Deployment.h"
#include "Scripts/Settings.h"
#include "Scripts/SystemMonitor.h"
#include "engine/core/Files.h"
#include "engine/drawing/SceneView.h"
#include "engine/network/NetworkTransport.h"
#include "engine/network/SocketTransport.h"
#include "engine/phone/DesktopPhone.h"
#include "simulator/ScannerTypes.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QQuickWindow>

namespace Bench {

using namespace Quorvel;
using namespace std::chrono_literals;
using Types::StateRecordType;

namespace {

/// Asks the scanner's web API for its version twice a second, until it answers. It comes up a few seconds after the
/// bridge, and a scan cannot start before.
class WebApiProbe {
public:
    explicit WebApiProbe(quint16 port) : _url(QString("http://127.0.0.1:%1/api/get_version").arg(port)) {
        _network.setProxy(QNetworkProxy::NoProxy);
    }

    // Never blocks: a call collects a finished reply or sends the next request, so it has to be
    // called again and again, as RunUntil does with its condition.
    bool Answers() {
        if (_reply && _reply->isFinished()) {
            // A request that failed to connect has no status code, which reads as 0 and leads to
            // another try.
            _answered = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
            _reply.reset();
            // The pause counts from the end of the last reply. The timer starts out expired, so
            // the first request goes out at once.
            _nextAsk.setRemainingTime(500ms);
        }
        if (!_answered && !_reply && _nextAsk.hasExpired())
            _reply.reset(_network.get(QNetworkRequest(_url)));
        return _answered;
    }

private:
    QUrl _url;
    QNetworkAccessManager _network;
    // Declared after the manager, which owns its replies as a parent, so that the reply is deleted
    // first and not twice.
    std::unique_ptr<QNetworkReply> _reply;
    QDeadlineTimer _nextAsk;
    bool _answered = false;
};

} // namespace

SoakedApp::SoakedApp(const SimulatorProcess& simulator)
    : _simulator(simulator),
      _runtime(std::make_unique<Engine::DesktopPhone>(_folder.path()), std::make_unique<Engine::SteadyClock>(),
               std::make_unique<Engine::NetworkTransport>(), std::make_unique<Engine::SocketTransport>()) {
    // The settings file and the service addresses must be in place before the scene starts below.
    Engine::WritePrivateFile(_folder.filePath("user_config.json"),
                             Engine::ToIndentedText(simulator.UserConfig()).toUtf8());
    auto& deployment = Common::Deployment::Current();
    deployment.cloudServiceUrl = deployment.reachabilityUrl = simulator.CloudUrl();

    UI::CameraPreviews& previews = _app.scan.panel->previews;
    QObject::connect(&previews.LeftRawImageCamera, &Engine::ImageWidget::textureChanged, &_app,
                     [this] { ++_shown.leftPictures; });
    QObject::connect(&previews.RightRawImageCamera, &Engine::ImageWidget::textureChanged, &_app,
                     [this] { ++_shown.rightPictures; });
    SystemMonitor::SystemInfoUpdateAction.AddListener(this, [this](const auto& status) {
        if (status)
            ++_shown.statuses;
    });

    _runtime.GetScene().Start();
    _window.emplace(_app);
    _runtime.RunFrames();
}

// With no condition this runs until the deadline and returns false. The condition is tested before
// the clock, so one that holds at the last tick still counts as met.
bool SoakedApp::RunUntil(double deadline, const std::function<bool()>& condition) {
    QEventLoop loop;
    QTimer watch;
    watch.callOnTimeout([&] {
        // Counted first, so that the condition sees this tick's figures.
        CountProgress();
        const bool holds = condition && condition();
        if (holds || _simulator.Now() >= deadline)
            loop.exit(holds);
    });
    watch.start(10ms);
    return loop.exec() == 1;
}

// All the waits share the one deadline; a slow step leaves less time for those after it.
void SoakedApp::FillRing(double deadline) {
    const auto await = [&](const QString& what, const std::function<bool()>& condition) {
        if (!RunUntil(deadline, condition))
            throw Engine::Error("Gave up waiting for " + what + '.');
    };
    UI::RecordPanel& panel = *_app.scan.panel;
    await("the scanner", [] { return SystemMonitor::systemInfo && Settings::apiVersion >= Common::Version{2, 3}; });
    _app.home.panel->connection.BtnRecord.tap();
    await("the scan screen", [&] { return panel.State().recordStatusCur == StateRecordType::StateReady; });
    // The status says ready as soon as the bridge is up, but the scanner refuses a start until its web API is.
    await("the web API", [probe = std::make_shared<WebApiProbe>(_simulator.ApiPort())] { return probe->Answers(); });
    _app.scan.btnRecord.tap();
    await("the project's name", [&] { return panel.projectPreWorkDialog->window.IsOn(); });
    panel.projectPreWorkDialog->BtnYes.tap();
    await("the placement reminder", [&] { return panel.RemindPlacementDialog->window.IsOn(); });
    panel.RemindPlacementDialog->BtnYes.tap();
    // More points than the ring has places means that each place has been written at least once.
    await("a full ring", [this] { return std::cmp_greater(_shown.points, _app.view3d.cloudManager->Capacity()); });
}

bool SoakedApp::ShowsRecording() const {
    const UI::ScanState& state = _app.scan.panel->State();
    return state.isConnectedCur && state.recordStatusCur == StateRecordType::StateRecord;
}

bool SoakedApp::HasRtkFix() {
    const auto& status = SystemMonitor::systemInfo;
    return status && status->rtk.rtkData.qualityCode == static_cast<int>(Simulator::FixQuality::Fixed);
}

void SoakedApp::CountProgress() {
    const Render3D::CloudManager& ring = *_app.view3d.cloudManager;
    // Adding the capacity first keeps the unsigned difference from wrapping below zero: in a ring
    // of 1000, going from 950 to 20 gives (20 + 1000 - 950) % 1000 = 70 points. This holds while
    // fewer points than the capacity arrive between two calls, as a full lap leaves no trace in
    // the index.
    if (const std::size_t before = std::exchange(_ringIndex, ring.index); before != _ringIndex)
        _shown.points += static_cast<qint64>((_ringIndex + ring.Capacity() - before) % ring.Capacity());
    // A total, so it is assigned and not added up.
    _shown.poses = std::ssize(_app.view3d.odomRender->trajectory->Positions());
    // Without a view in the window the last figure stands.
    if (const auto* view = _window->Window().findChild<Engine::SceneView*>())
        _shown.viewFrames = view->PicturesDrawn();
}

} // namespace Bench
