/*
 * Runs the engine on a simulated phone with a hand-moved clock, over either scripted or real
 * transports. The runtime owns the clock and transports, while the fixture keeps plain pointers
 * for the test to steer them. Time moves only when frames are run: at full speed, paced by a
 * timer, or following the wall clock.
 */
#include "tests/support/TestRuntime.h"

#include "engine/network/NetworkTransport.h"
#include "engine/network/SocketTransport.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace Testing {
namespace {

/// Makes a T, and leaves a pointer to it in `observer`.
template <typename T>
std::unique_ptr<T> MakeObserved(T*& observer) {
    auto made = std::make_unique<T>();
    observer = made.get();
    return made;
}

// With real transports the pointer to the scripted one is left untouched, so only scripted tests
// may use it.
std::unique_ptr<Engine::HttpTransport> MakeTransport(Network network, ScriptedHttp*& scripted) {
    if (network == Network::Scripted)
        return MakeObserved(scripted);
    return std::make_unique<Engine::NetworkTransport>();
}

std::unique_ptr<Engine::LinkTransport> MakeTransport(Network network, ScriptedLink*& scripted) {
    if (network == Network::Scripted)
        return MakeObserved(scripted);
    return std::make_unique<Engine::SocketTransport>();
}

} // namespace

TestRuntime::TestRuntime(Network network)
    : _runtime(std::make_unique<Simulator::SimulatedPhone>(_folder.path()), MakeObserved(_clock),
               MakeTransport(network, _http), MakeTransport(network, _link)),
      phone(dynamic_cast<Simulator::SimulatedPhone&>(_runtime.GetPhone())), scene(_runtime.GetScene()) {
    phone.platform = Engine::PlatformKind::Linux;
}

void TestRuntime::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Qt's events come first, so the frame sees what they brought. Deferred deletions need
        // their own call, because `processEvents` leaves them waiting when no event loop is
        // running.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        _clock->Advance(Engine::FramePeriod);
        _runtime.Frame();
    }
}

void TestRuntime::Advance(double seconds) {
    // Rounds to whole frames, so less than half a frame runs none.
    Frames(qRound(seconds / Engine::ToSeconds(Engine::FramePeriod)));
}

bool TestRuntime::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The limit counts on the hand-moved clock, and the timer below keeps that clock from
    // outrunning real sockets. The period is rounded up to whole milliseconds for the same reason.
    const Engine::Duration deadline = _clock->Now() + Engine::ToDuration(seconds);
    QEventLoop loop;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.callOnTimeout(&loop, &QEventLoop::quit);
    pace.start(std::chrono::ceil<std::chrono::milliseconds>(Engine::FramePeriod));
    while (!condition()) {
        if (_clock->Now() >= deadline)
            return false;
        loop.exec();
        Frames();
    }
    return true;
}

void TestRuntime::RunInRealTime(double seconds) {
    const Engine::SteadyClock wall;
    const Engine::Duration start = _clock->Now();
    QEventLoop loop;
    while (wall.Now() < Engine::ToDuration(seconds)) {
        // Aims at the next multiple of the period, less what the clock lags behind real time. If
        // the period were 20 ms, with the clock at 45 and real time at 50, the wait would be 20 -
        // 5 - 5 = 10 ms, ending at 60. A late frame gives a negative wait, which is raised to
        // zero.
        const Engine::Duration wait =
            Engine::FramePeriod - _clock->Now() % Engine::FramePeriod - (start + wall.Now() - _clock->Now());
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(std::max(wait, {})), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
        // Catches up with real time in one step, so a slow frame is followed by one long step and
        // not by several short ones.
        _clock->Advance(start + wall.Now() - _clock->Now());
        _runtime.Frame();
    }
}

} // namespace Testing
