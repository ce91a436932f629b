#pragma once

#include "engine/Runtime.h"
#include "simulator/phone/SimulatedPhone.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedHttp.h"
#include "tests/support/ScriptedLink.h"

#include <QTemporaryDir>

#include <functional>

namespace Testing {

enum class Network { Scripted, Loopback };

/// An engine on a hand-driven clock, with an empty data folder and a simulated phone that plays Linux until told
/// otherwise. Fixtures derive from it.
class TestRuntime {
    QTemporaryDir _folder;
    Engine::ManualClock* _clock = nullptr;
    ScriptedHttp* _http = nullptr;
    ScriptedLink* _link = nullptr;
    Engine::Runtime _runtime;

public:
    explicit TestRuntime(Network network = Network::Scripted);

    Simulator::SimulatedPhone& phone;
    Engine::Scene& scene;
    LogCapture log;

    /// Only with Network::Scripted.
    ScriptedHttp& Http() const { return *_http; }
    ScriptedLink& Link() const { return *_link; }

    /// A path in the data folder.
    QString DataPath(const QString& name) const { return _folder.filePath(name); }

    void Frames(int count = 1);

    /// Runs the frames of so many seconds, in no time.
    void Advance(double seconds);

    /// For real sockets, threads and windows: runs frames no faster than real time until `condition` holds. On a busy
    /// machine the clock falls behind, so nothing times out early. False when it does not hold within `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

    /// For benchmarks: keeps to the wall clock as the app does, leaving out the frames that it is too late for.
    void RunInRealTime(double seconds);
};

} // namespace Testing
