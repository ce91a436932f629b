/*
 * Starts the simulator as a child process and reads from its announcement the ports it took, from
 * which the app's settings are made.
 */
#include "bench/soak/SimulatorProcess.h"

#include "simulator/CloudService.h"
#include "tests/support/CasterAccount.h"

#include <QRegularExpression>

namespace Bench {
namespace {

QStringList Arguments(const QString& dataFolder, const QStringList& faults) {
    QStringList arguments{"--data", dataFolder, "--point-rate", QString::number(SimulatorProcess::PointRate)};
    // Port 0 leaves the choice to the simulator, so the real numbers are known only from what it
    // prints.
    for (const QString port : {"api", "bridge", "discovery", "caster", "cloud"})
        arguments += "--" + port + "-port=0";
    for (const QString& fault : faults)
        arguments += "--fault=" + fault;
    return arguments;
}

} // namespace

// The members' order matters: the folder must exist before its path goes to the process, and the
// process must run before its output is read.
SimulatorProcess::SimulatorProcess(const QStringList& faults)
    : _process("quorvel-sim", Arguments(_projects.path(), faults)), _announcement(_process.ReadUntil("Ready.")) {}

Engine::Json SimulatorProcess::UserConfig() const {
    Engine::Json config = Testing::CasterAccount(Announced(R"(Caster .* port (\d+))").toUShort());
    config["api-server-port"] = ApiPort();
    config["ws-server-port"] = Announced(R"(ROS bridge (\d+))").toInt();
    config["firmwareVersionIgnored"] = Simulator::CloudOptions().firmwareVersion;
    return config;
}

// Gives the pattern's first group, or an empty string without a match, which the callers' number
// conversions turn into 0.
QString SimulatorProcess::Announced(const QString& pattern) const {
    return QRegularExpression(pattern).match(_announcement).captured(1);
}

} // namespace Bench
