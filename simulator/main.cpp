/*
 * Runs a simulated scanner, caster and cloud service in one process until SIGINT or SIGTERM
 * arrives. main parses the arguments and turns a standard exception, from parsing or from starting
 * a peer, into a message and exit status 1. Run builds the peers, schedules their faults, prints
 * where they listen and enters the event loop.
 */
#include "simulator/CommandLine.h"
#include "simulator/Scanner.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <sys/signalfd.h>

using namespace Simulator;

namespace {

/// Turns SIGINT and SIGTERM into a readable descriptor. Threads started later inherit the mask.
int CatchQuitSignals() {
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    // A signalfd reports only signals that are blocked; unblocked, they would take their default
    // action and end the process without running destructors.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
    return signalfd(-1, &quitSignals, SFD_CLOEXEC);
}

template <typename Peer>
void Schedule(const FaultPlan& plan, Peer& peer) {
    // Zero sets the fault right here, before Announce prints "Ready."; a timer would first need
    // the event loop.
    if (plan.from.count() == 0)
        peer.SetFault(plan.fault);
    else
        QTimer::singleShot(plan.from, Qt::PreciseTimer, [plan, &peer] { peer.SetFault(plan.fault); });
    // Both times count from this call: from 5 s and until 8 s keep the fault on for 3 s. The
    // reference to the peer stays valid, as the timers fire inside exec, while the locals of Run
    // still live.
    if (plan.until)
        QTimer::singleShot(*plan.until, Qt::PreciseTimer, [plan, &peer] { peer.SetFault(plan.fault, false); });
}

void Announce(const CommandLine& line, const Scanner& scanner, const Caster& caster, const CloudService& cloud) {
    QTextStream(stdout) << "Scanner   " << line.scanner.model << ", software " << line.scanner.softwareVersion
                        << ", API " << scanner.ApiVersion() << ", firmware " << scanner.FirmwareVersion() << '\n'
                        << "          " << line.scanner.addresses.join(" and ") << ": API port " << scanner.ApiPort()
                        << ", ROS bridge " << scanner.BridgePort() << ", discovery " << scanner.DiscoveryPort() << '\n'
                        << "          projects in " << line.scanner.dataFolder << '\n'
                        << "Caster    127.0.0.1 port " << caster.Port() << ", user " << line.caster.user
                        << ", password " << line.caster.password << ", mount point " << line.caster.mountPoints.first()
                        << '\n'
                        << "Cloud     " << cloud.Url() << '\n'
                        << "Ready." << Qt::endl;
}

int Run(const CommandLine& line) {
    if (line.help) {
        QTextStream(stdout) << *line.help;
        return 0;
    }

    // Comes before the peers, since a thread started earlier would not have the signals blocked
    // and could still take them.
    QSocketNotifier quitSignal(CatchQuitSignals(), QSocketNotifier::Read);
    QObject::connect(&quitSignal, &QSocketNotifier::activated, &QCoreApplication::quit);

    Caster caster(line.caster);
    CloudService cloud(line.cloud);
    Scanner scanner(line.scanner);
    for (const FaultPlan& plan : line.faults) {
        switch (plan.peer) {
        case FaultPlan::Peer::Scanner: Schedule(plan, scanner); break;
        case FaultPlan::Peer::Caster: Schedule(plan, caster); break;
        case FaultPlan::Peer::Cloud: Schedule(plan, cloud); break;
        }
    }
    Announce(line, scanner, caster, cloud);
    // When quit ends the loop, the peers are destroyed in reverse order, the scanner first.
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        return Run(CommandLine::Parse(QCoreApplication::arguments()));
    } catch (const std::exception& error) {
        QTextStream(stderr) << "quorvel-sim: " << error.what() << Qt::endl;
        return 1;
    }
}
