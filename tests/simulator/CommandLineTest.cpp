/*
 * Checks how the simulator's arguments become options and fault plans, and which ones are refused.
 */
#include "simulator/CommandLine.h"

#include <gtest/gtest.h>

namespace Simulator {
namespace {

CommandLine Parse(const QString& arguments) {
    // The first word stands for the program's name. Arguments are split at each blank, so no value
    // can contain one.
    return CommandLine::Parse(("quorvel-sim " + arguments).split(' '));
}

TEST(SimulatorCommandLine, ReadsOptionsAndTimedFaults) {
    using namespace std::chrono_literals;
    const CommandLine line = Parse("--usb --serial QV26B0112 --api-port 0 --fault link-lost@20-30 --cloud-fault slow");
    EXPECT_EQ(line.scanner.addresses, QStringList({"127.0.0.1", "127.0.42.47"}));
    EXPECT_EQ(line.scanner.serialNumber, "QV26B0112");
    // Port 0 is a valid choice, while the bridge port, which was not given, keeps its default.
    EXPECT_EQ(line.scanner.apiPort, 0);
    EXPECT_EQ(line.scanner.bridgePort, 9089);
    ASSERT_EQ(line.faults.size(), 2u);
    EXPECT_TRUE(line.faults[0].fault == Fault::LinkLost && line.faults[0].from == 20s && line.faults[0].until == 30s);
    EXPECT_TRUE(line.faults[1].peer == FaultPlan::Peer::Cloud && !line.faults[1].until);
}

TEST(SimulatorCommandLine, RejectsWhatItCannotHonour) {
    // Among these, a span that ends before it starts, a port above 65535 and an empty picture.
    for (const char* arguments : {"--fault gremlins", "--fault slow@9-3", "--api-port 70000", "--point-rate many",
                                  "--camera-size 0x0", "--rtcm-source moon", "--unknown", "stray"})
        EXPECT_THROW(Parse(arguments), std::runtime_error) << arguments;
}

} // namespace
} // namespace Simulator
