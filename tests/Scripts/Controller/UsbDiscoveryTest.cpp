/*
 * Drives the USB discovery against sockets on loopback addresses: the phone sends requests to the
 * hosts of its subnet one after another, and the address an answer comes from is reported as the
 * device. UsbSweep counts requests by simulated time and sends answers back to the port the
 * requests came from, so a test has to call Asked before AnswerFrom. The last two tests cover the
 * panels on an iPhone and the whole way from discovery to a linked scanner and back.
 */
#include "Scripts/Controller/UDP/UpdUspFinder.h"
#include "Scripts/Controller/Usb/UsbNetController.h"
#include "Scripts/Controller/Usb/UsbNetTester.h"
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/Settings.h"
#include "tests/support/LiveApp.h"
#include "tests/support/ScriptedApp.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace Quorvel::Usb {
namespace {

using testing::ElementsAre;

/// The test plays every host of the subnet 127.0.42.x, in which the phone is .129.
class UsbSweep : public testing::Test, public Testing::ScriptedApp {
protected:
    UsbSweep() {
        phone.platform = Engine::PlatformKind::Android;
        // Bound to every IPv4 address, this single socket receives what is sent to any host of the
        // loopback subnet.
        hosts.bind(QHostAddress::AnyIPv4);
        // Local port 0 lets the system choose a free one. The server port can only be read after
        // the bind above.
        controller.ports = {.local = 0, .server = hosts.localPort()};
        Start();
    }

    UsbFinder::TextCallback Note() {
        return [this](const QString& address) { found.append(address); };
    }

    /// The addresses that are sent the request within so many seconds.
    QStringList Asked(double seconds) {
        QStringList asked;
        // Counts in frames of a sixtieth of a second and empties the socket after each, so
        // requests are listed in the order they were sent.
        for (int frame = qRound(seconds * 60); frame > 0; --frame) {
            Frames();
            while (hosts.hasPendingDatagrams()) {
                const QNetworkDatagram request = hosts.receiveDatagram();
                EXPECT_EQ(request.data(), "DISCOVERY_REQUEST");
                asked.append(request.destinationAddress().toString());
                // The phone's port is known only from a request; answers are addressed to it.
                phonePort = static_cast<quint16>(request.senderPort());
            }
        }
        return asked;
    }

    // Binding to the address makes it the sender of the datagram. The content is arbitrary because
    // only the sender counts.
    void AnswerFrom(const QString& address) const {
        QUdpSocket host;
        ASSERT_TRUE(host.bind(QHostAddress(address)));
        host.writeDatagram("anything", QHostAddress::LocalHost, phonePort);
    }

    UsbNetController& controller = *UsbNetController::Instance();
    QUdpSocket hosts;
    quint16 phonePort = 0;
    QStringList found;
};

TEST_F(UsbSweep, AsksEveryOtherHostTenMillisecondsApartAndStartsOver) {
    QStringList others;
    for (int host = 1; host <= 255; ++host)
        others.append("127.0.42." + QString::number(host));
    others.removeAll("127.0.42.129");

    controller.StartConnect(Note());
    // Sending starts about one second after the call. The next window reaches to 2.0 s and so
    // holds some 100 requests at ten milliseconds each.
    EXPECT_THAT(Asked(0.95), testing::IsEmpty());
    QStringList asked = Asked(1.05);
    EXPECT_NEAR(asked.size(), 100, 2);
    asked += Asked(2);
    // The 254 hosts take 2.54 s and are done at about 3.54 s; the window ends at 4.0 s. Equality
    // therefore also shows a pause before the next sweep, which starts with .1 again.
    EXPECT_EQ(asked, others);
    EXPECT_EQ(Asked(0.2).value(0), "127.0.42.1");

    controller.Disconnect();
    // Stopping twice must do no harm.
    controller.Disconnect();
    EXPECT_THAT(Asked(4), testing::IsEmpty());
}

TEST_F(UsbSweep, TakesOnlyAnotherHostOfTheSubnetAsTheDevice) {
    controller.StartConnect(Note());
    controller.StartConnect([](const QString&) { FAIL() << "a running discovery keeps its callback"; });
    Asked(1.1);
    // The first sender is in another subnet and the second is the phone itself, so both are
    // ignored. The other two are reported in the order they answer.
    for (const char* sender : {"127.0.43.47", "127.0.42.129", "127.0.42.47", "127.0.42.48"})
        AnswerFrom(sender);
    ASSERT_TRUE(WaitUntil([&] { return found.size() >= 2; }));
    EXPECT_THAT(found, ElementsAre("127.0.42.47", "127.0.42.48"));

    // IsConnected() tells whether the discovery is running, not whether a device is linked: it
    // goes on after an answer and ends when the app is linked.
    EXPECT_TRUE(UsbNetController::IsConnected());
    SetLinked(true);
    EXPECT_FALSE(UsbNetController::IsConnected());
}

TEST_F(UsbSweep, AFailedStartIsLoggedAndLeavesItIdle) {
    const auto expectFailure = [&](const QString& phoneAddress, const QString& line) {
        // Cleared each time so that the count covers one attempt only.
        log.entries.clear();
        phone.plugin.usbAddress = phoneAddress;
        controller.StartConnect(Note());
        Advance(0.6);
        EXPECT_EQ(log.Count(line), 1) << phoneAddress.toStdString();
        EXPECT_FALSE(UsbNetController::IsConnected());
    };
    expectFailure("", "Usb Network Gateway Is Null Or Empty ！");
    expectFailure("127.0.42", "UsbFinder StartConnect Error: ");
    expectFailure("127.0.420.1", "UsbFinder StartConnect Error: ");
    // This time the address is good, but the local port is already held by the test's own socket,
    // so the bind fails.
    controller.ports.local = hosts.localPort();
    expectFailure("127.0.42.129", "UsbFinder StartConnect Error: ");
}

TEST_F(UsbSweep, PausesAfterAFailedSend) {
    // Nothing can be sent to port 0. About 1.2 s remain after the initial wait, which at the
    // normal pace would mean some 120 errors instead of three; the discovery keeps running all the
    // same.
    controller.ports.server = 0;
    controller.StartConnect(Note());
    Advance(2.2);
    EXPECT_EQ(log.Count("UsbFinder Sending, Error: "), 3);
    EXPECT_TRUE(UsbNetController::IsConnected());
}

TEST_F(UsbSweep, TheTestPanelShowsTheFirstAnswerAndStops) {
    auto& panel = *app.testPanels.usb;
    panel.usbNetTester->ports = controller.ports;
    app.windows.debug.TurnOn();
    panel._tgl_usbTest.tap();
    // Tapped before the gateway is fetched, this gives only the first line of the text expected
    // below.
    panel._btn_sendRequest.tap();
    panel._btn_getGateway.tap();
    Advance(0.6);
    panel._btn_sendRequest.tap();
    // The second tap finds the search running and adds no further line.
    panel._btn_sendRequest.tap();
    // Lets the search begin and records the phone's port for the answer.
    Asked(0.7);
    AnswerFrom("127.0.42.47");
    ASSERT_TRUE(WaitUntil([] { return !UsbNetTester::IsConnected(); }));
    EXPECT_EQ(panel._text_msg.Text(), "GatewayIp 为空 \n--------- Check Usb Network Gateway ! \n"
                                      "--------- Gateway: 127.0.42.129  \nusb网络检测中 \n"
                                      "获取成功! usbIp: 127.0.42.47 \n");

    panel._btn_sendRequest.tap();
    // Closing the window has to stop a search still under way and empty the text.
    app.windows.debug.TurnOff();
    EXPECT_FALSE(UsbNetTester::IsConnected());
    EXPECT_EQ(panel._text_msg.Text(), "");
}

TEST_F(UsbSweep, ThePlainFinderSweepsOnRequestAndListens) {
    auto& finder = scene.Create<UpdUspFinder>("UpdUspFinder");
    finder.ports = controller.ports;
    // The phone's own address is passed as a four-part Version. Being .1 here, it is skipped by
    // the sweep, which starts at .2, and its answer is ignored.
    finder.StartFindIp(Common::Version{127, 0, 42, 1}, Note(), {});
    finder.Send("DISCOVERY_REQUEST");
    EXPECT_EQ(Asked(0.1).value(0), "127.0.42.2");
    AnswerFrom("127.0.42.1");
    AnswerFrom("127.0.42.9");
    ASSERT_TRUE(WaitUntil([&] { return !found.isEmpty(); }));
    EXPECT_THAT(found, ElementsAre("127.0.42.9"));
}

TEST(TestPanels, OnAnIPhoneOnlyScanResumeIsOffered) {
    Testing::ScriptedApp iPhone;
    iPhone.phone.platform = Engine::PlatformKind::IPhone;
    iPhone.Start();
    const auto& panels = iPhone.app.testPanels;
    EXPECT_FALSE(panels.usb->panel.IsVisible() || panels.usb->_tgl_usbTest.IsVisible());

    // Compared with the state before the tap, so the test does not depend on the stored default.
    const bool before = WorkingProjectMonitor::ScanResumeEnable();
    panels.other->_tgl_scanResume.tap();
    EXPECT_NE(WorkingProjectMonitor::ScanResumeEnable(), before);
}

TEST(UsbConnection, FindsTheScannerStopsOnceLinkedAndSweepsAgainAfterALoss) {
    Testing::LiveApp live({.addresses = {"127.0.42.47"}});
    live.phone.platform = Engine::PlatformKind::Android;
    // Stored before the start so that the app comes up with USB as its connection method.
    live.StoreUserConfig({{"current-connection-method", "usb"}});
    live.Start();
    // Settled means linked with the sweep stopped; a link alone would not show that the search has
    // ended.
    const auto isSettled = [&] { return live.IsLinked() && !UsbNetController::IsConnected(); };

    Settings::ConnectDeviceByUsb(0);
    ASSERT_TRUE(live.WaitUntil(isSettled));
    EXPECT_EQ(Settings::serverIP, "127.0.42.47");
    ASSERT_TRUE(live.WaitForStatus());

    live.scanner.SetFault(Simulator::Fault::LinkLost);
    // Waits for the sweep to resume before the link is restored; otherwise the old settled state
    // could pass for a new connection.
    ASSERT_TRUE(live.WaitUntil(UsbNetController::IsConnected));
    live.scanner.SetFault(Simulator::Fault::LinkLost, false);
    EXPECT_TRUE(live.WaitUntil(isSettled));
}

} // namespace
} // namespace Quorvel::Usb
