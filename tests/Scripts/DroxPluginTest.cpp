/*
 * Checks the plugin that stands between the app and the phone's network features, using a scripted
 * phone that records the plugin calls and scripted HTTP that the test answers. PluginApp fixes the
 * platform and starts the app. The tests then flip the phone's switches or put a status in place,
 * and read the outcome from return values, toasts, requests or the log. Several tests run the same
 * steps on more than one platform, because the route taken depends on it.
 */
#include "Scripts/DroxPlugin.h"

#include "Scripts/Common/DeEn.h"
#include "Scripts/Common/Deployment.h"
#include "Scripts/Common/Types.h"
#include "Scripts/UI/Dialog/Toast.h"
#include "tests/support/ScriptedApp.h"

#include <gmock/gmock.h>

namespace Quorvel {
namespace {

using Engine::PlatformKind;
using Source = Types::RtkRtcmSourceType;

constexpr auto UploadPath = "/admin-api/oa/dc/create";

struct PluginApp : Testing::ScriptedApp {
    // The platform and the reachability address are set before Start, so that the start-up calls
    // already see them.
    explicit PluginApp(PlatformKind platform) {
        phone.platform = platform;
        Common::Deployment::Current().reachabilityUrl = "http://reachable.test/";
        Start();
    }

    // The status has to be in place first, because plugin.TestNetwork() takes no argument and
    // judges by the source and signal last reported.
    void TestNetwork(Source source, int signalStrength = 0) {
        Common::SystemInfo status;
        status.rtk.rtkData.rtcmSource = static_cast<int>(source);
        status.rtk.rtkData.signalStrength = signalStrength;
        SetStatus(status);
        plugin.TestNetwork();
    }

    // Frames run first so that a pending toast reaches the label. The label is then emptied, so an
    // empty result next time means that no new toast came.
    QString TakeToast() {
        Frames();
        const QString text = plugin.toast->TextMessage.Text();
        plugin.toast->TextMessage.SetText({});
        return text;
    }

    DroxPlugin& plugin = *app.link.droxPlugin;
};

TEST(DroxPlugin, SetsThePluginUpInOrderAndUploadsNothing) {
    PluginApp android(PlatformKind::Android);
    // Callbacks are cleared before they are added, and the exact order is compared. Calls after
    // the tenth are left open.
    EXPECT_THAT(android.phone.plugin.calls.mid(0, 10),
                testing::ElementsAre("DroxActivity.getKembraActivity()", "DroxActivity.enablePip(false)",
                                     "DroxActivity.checkAndRequestPermissions()",
                                     "DroxNet.bindProcessToNetwork(object, WIFI)",
                                     "DroxRequest.clearProcessCallbacks()", "DroxRequest.clearLogCallbacks()",
                                     "DroxRequest.addKembraProcessCallback(DroxPlugin, Process4G)",
                                     "DroxRequest.addKembraLogCallback(DroxPlugin, Log)",
                                     "DroxRequest.setContext(object)", "DroxRequest.setTransportType(CELLULAR)"));
    // A status and a minute of app time give an automatic upload its chance, and none may be sent.
    android.SetStatus(Common::SystemInfo{});
    android.Advance(60);
    EXPECT_TRUE(android.Http().Requests(UploadPath).empty());
}

TEST(DroxPlugin, AnswersForThePhonesNetworks) {
    PluginApp android(PlatformKind::Android);
    const DroxPlugin& plugin = android.plugin;
    auto& switches = android.phone.plugin;
    switches.cellularEnabled = false;
    switches.vpnEnabled = true;
    // The argument is the answer to fall back on. Here and in the next check it is the opposite of
    // the expected result, so a pass shows that the phone's switch was read.
    EXPECT_FALSE(plugin.IsCellularEnabled(true));
    EXPECT_TRUE(plugin.IsVpnEnabled(false));
    // The VPN switch is still on, but under this system name the answer turns to false.
    android.phone.operatingSystem = "Android OS 12 (HUAWEI)";
    EXPECT_FALSE(plugin.IsVpnEnabled(false));

    EXPECT_TRUE(plugin.CheckUsbNetwork());
    EXPECT_EQ(plugin.GetUsbNetGateway_Directly(), "127.0.42.129");
    // An empty address from the phone is passed on as an empty string with a log line, which
    // differs from the failing calls below.
    switches.usbAddress.clear();
    EXPECT_EQ(plugin.GetUsbDeviceStartIP(), "");
    EXPECT_TRUE(android.log.Has("UsbPugin, Get usb ip is null or empty"));

    // Both phone calls now fail. Each question must then answer with a result that tests false and
    // log its own error, hence the count of two.
    switches.failingMembers = {"checkUsbNetworkMonitoring", "getUsbNetworkIPFromInterfaces"};
    EXPECT_FALSE(plugin.CheckUsbNetwork() || plugin.GetUsbNetGateway_Directly());
    EXPECT_EQ(android.log.Count("UsbPugin, Error getting USB Gateway: "), 2);
}

TEST(DroxPlugin, AnswersItsDefaultsOffAndroid) {
    const PluginApp mac(PlatformKind::MacOS);
    // Off Android the given argument comes back as the answer, and the empty call list at the end
    // shows that the phone's plugin was not touched.
    EXPECT_TRUE(mac.plugin.IsCellularEnabled(true));
    EXPECT_FALSE(mac.plugin.IsVpnEnabled(false) || mac.plugin.CheckUsbNetwork() || mac.plugin.GetUsbDeviceStartIP());
    mac.plugin.ConfigDroxRequest4G();
    EXPECT_TRUE(mac.log.Has("cannot call ConfigDroxRequestPlugin() on MacOS"));
    EXPECT_TRUE(mac.phone.plugin.calls.isEmpty());
}

TEST(DroxPlugin, TestsThePhonesWayToTheInternet) {
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::IPhone}) {
        PluginApp app(platform);
        app.TestNetwork(Source::External);
        // The body is a scrap of HTML, so any reply that arrives counts as reachable, whatever it
        // holds.
        app.Http().Reply("reachable.test", "<html>");
        EXPECT_EQ(app.TakeToast(), "OK");
        EXPECT_EQ(app.log.Has("[DroxPlugin] GET"), platform == PlatformKind::Android);

        app.TestNetwork(Source::External);
        app.Http().Fail("reachable.test");
        EXPECT_EQ(app.TakeToast(), "Error");

        // An empty text, an array and an object without a code must all be passed over without a
        // toast. The label was emptied by the check before, so nothing old can show.
        for (const char* answer : {"", "[]", R"({"msg":"ok"})"})
            app.plugin.Process4G(answer);
        EXPECT_EQ(app.TakeToast(), "");
    }
}

TEST(DroxPlugin, JudgesTheDevicesOwnModemByItsSignal) {
    PluginApp app(PlatformKind::Linux);
    // No status has arrived yet. This call and the next, with a forbidden source and a signal that
    // would otherwise do, must both stay silent.
    app.plugin.TestNetwork();
    app.TestNetwork(Source::Forbidden, 20);
    EXPECT_EQ(app.TakeToast(), "");
    // Signals 1 and 31 pass while 0 and 99 fail. That fixes the lower limit exactly but leaves the
    // upper one open between 31 and 99.
    for (const auto& [signal, shown] : {std::pair{0, "Error"}, {1, "OK"}, {31, "OK"}, {99, "Error"}}) {
        app.TestNetwork(Source::Internal, signal);
        EXPECT_EQ(app.TakeToast(), shown) << signal;
    }
}

TEST(DroxPlugin, SendsUsageDataScrambledAndOnlyOverCellular) {
    PluginApp android(PlatformKind::Android);
    const Engine::Json status{{"version", {{"firmware", "v1.4"}}}, {"info", {{"SN", "QV1"}}}};
    android.plugin.SendUserData(status, {{"name", "Hall"}});
    const QByteArray body = android.Http().Requests(UploadPath).at(0).body;
    // The body is descrambled before it is parsed, and value() fails the test if the result is no
    // JSON.
    const auto record = Engine::ParseJson(Common::DeEn::DecryptByReverseBits(body).toUtf8()).value();
    EXPECT_EQ(record.at("version").at("firmware"), "v1.4");
    EXPECT_EQ(record.at("device_sn"), "QV1");
    // The data field is JSON text inside the record and not a nested object, so it is compared as
    // a string in compact form.
    EXPECT_EQ(record.at("data"), R"({"name":"Hall"})");

    android.phone.plugin.cellularEnabled = false;
    android.plugin.SendUserData(status, {});
    EXPECT_TRUE(android.log.Has("cellular is unavailable on Android"));
    // Still the one request from before, so the second record was dropped and not sent another
    // way.
    EXPECT_EQ(android.Http().Requests(UploadPath).size(), 1U);
}

} // namespace
} // namespace Quorvel
