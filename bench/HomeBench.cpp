/*
 * Launches built programs as separate processes to measure how soon the first frame comes and what
 * an idle home screen costs. Program switches on Qt Quick's frame log and gathers it from standard
 * error, and the frame count is the number of matching lines. The log grows only inside RunFor and
 * RunUntil, so Frames is no newer than the last of these calls.
 */
#include "bench/Limits.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "simulator/Scanner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace std::chrono_literals;

/// One of the built programs in a process of its own, whose frames are counted from Qt Quick's log.
class Program {
public:
    Program(const QString& name, const QTemporaryDir& dataHome) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome.path());
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        // Keeps the log on standard error even where Qt would send it to a system log.
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        _process.setProcessEnvironment(environment);
        // readAll and waitForReadyRead follow the chosen channel, so this makes Listen read the
        // log.
        _process.setReadChannel(QProcess::StandardError);
        _process.start(QDir(QCoreApplication::applicationDirPath()).filePath(name), QStringList());
    }

    ~Program() {
        _process.kill();
        _process.waitForFinished();
    }

    qsizetype Frames() const { return _log.count("frame rendered in"); }

    // Processor time of the whole process since its start, over all its threads, so callers take
    // the difference of two readings.
    double CpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(static_cast<pid_t>(_process.processId()), &clock) || clock_gettime(clock, &time))
            throw Engine::Error(_process.program() + " is not running");
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    void RunFor(std::chrono::milliseconds time) {
        for (const QDeadlineTimer end(time); !end.hasExpired();)
            Listen();
    }

    void RunUntil(const std::function<bool()>& condition) {
        // The condition is tested before the deadline, so a program that gets there in the last
        // wait still passes.
        for (const QDeadlineTimer end(60s); !condition(); Listen()) {
            if (end.hasExpired())
                throw Engine::Error(_process.program() + " does not get there:\n" + _log);
        }
    }

private:
    void Listen() {
        // Waits at most 100 ms, so that the callers' deadlines are checked even while nothing is
        // logged.
        _process.waitForReadyRead(100);
        _log += _process.readAll();
    }

    QProcess _process;
    QByteArray _log;
};

double SecondsToFirstFrame(const QString& name, const QTemporaryDir& dataHome) {
    QElapsedTimer timer;
    timer.start();
    Program program(name, dataHome);
    program.RunUntil([&] { return program.Frames() > 0; });
    // Read before the program is destroyed, so killing it does not count.
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

/// From the launch of the process. Each counts with its best run, which is the least disturbed one. Wanted: at most
/// twice as long as an empty window, and never three times.
void StartToFirstFrame(benchmark::State& state) {
    const QTemporaryDir dataHome;
    double empty = std::numeric_limits<double>::max();
    double app = empty;
    for ([[maybe_unused]] const auto pass : state) {
        empty = std::min(empty, SecondsToFirstFrame("quorvel-empty-window", dataHome));
        const double seconds = SecondsToFirstFrame("quorvel", dataHome);
        state.SetIterationTime(seconds);
        app = std::min(app, seconds);
    }
    Bench::Limits limits(state);
    limits.Note("app_ms", 1000 * app);
    limits.Note("empty_ms", 1000 * empty);
    // An app at 900 ms against 400 ms gives 2.25: within the limit of 3, but beyond the goal of 2.
    limits.TimeAtMost("times_empty", app / empty, 3, 2);
    limits.Report();
}
BENCHMARK(StartToFirstFrame)->Iterations(Bench::Iterations(10))->UseManualTime()->Unit(benchmark::kMillisecond);

/// Wanted: no repaint, and under 5 % of a core; never above 10 %.
void HomeLinkedAndIdle(benchmark::State& state) {
    const Simulator::Scanner scanner;
    const QTemporaryDir dataHome;
    const Engine::Json ports{{"api-server-port", scanner.ApiPort()}, {"ws-server-port", scanner.BridgePort()}};
    QDir(dataHome.path()).mkdir("Quorvel");
    // Must be written before the launch below, so that the simulator's ports are there when the
    // app starts.
    Engine::WritePrivateFile(dataHome.filePath("Quorvel/user_config.json"), Engine::ToCompactText(ports).toUtf8());

    Program app("quorvel", dataHome);
    app.RunUntil([&] { return scanner.IsSubscribed("/system_info"); });
    // Until the model and the versions are on the screen.
    app.RunFor(7s);

    constexpr auto Span = 10s;
    Bench::Limits limits(state);
    for ([[maybe_unused]] const auto pass : state) {
        const qsizetype frames = app.Frames();
        const double cpu = app.CpuSeconds();
        app.RunFor(Span);
        limits.AtMost("repaints", static_cast<double>(app.Frames() - frames), 0);
        // Half a second of processor time over the 10 s is 5 %. Span has to stay in seconds, as
        // count() gives the bare number.
        limits.TimeAtMost("percent_of_core", 100 * (app.CpuSeconds() - cpu) / Span.count(), 10, 5);
    }
    limits.Report();
}
BENCHMARK(HomeLinkedAndIdle)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
