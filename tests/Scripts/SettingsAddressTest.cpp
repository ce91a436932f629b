/*
 * Checks how Settings finds the device's address among its candidates and how the connection
 * method affects that search. ScriptedApp supplies a link that notes the pinged hosts and answers
 * for the reachable ones, while the fixture gathers the reports of ServerConnectAction. Addresses
 * are tried in order as time advances, so each test sets the candidates and reachable hosts before
 * it calls Advance.
 */
#include "Scripts/DeviceApi.h"
#include "Scripts/Settings.h"
#include "tests/support/ScriptedApp.h"
#include "tests/support/TestSettings.h"

#include <gmock/gmock.h>

namespace Quorvel {
namespace {

using testing::ElementsAre;

class SettingsAddressTest : public testing::Test, public Testing::ScriptedApp, public Engine::Lifetime {
protected:
    SettingsAddressTest() {
        Start();
        // The listener is bound to this fixture as its Lifetime, the base class that makes it
        // usable as an owner here.
        Settings::ServerConnectAction.AddListener(this, [this](bool reachable) { reports.push_back(reachable); });
    }

    QString Stored(const char* key) const { return Testing::StoredUserConfig(*this).at(key).get<QString>(); }

    std::vector<bool> reports;
};

TEST_F(SettingsAddressTest, TakesALoneCandidateWithoutAPing) {
    Advance(3);
    EXPECT_EQ(Settings::serverIP, "127.0.0.1");
    // One report comes each second, and each says reachable although no ping was sent.
    EXPECT_THAT(reports, ElementsAre(true, true, true));
    EXPECT_TRUE(Link().pingedHosts.isEmpty());
}

TEST_F(SettingsAddressTest, TakesTheFirstCandidateThatAnswersAndKeepsItWhenNoneDoes) {
    Settings::SetServerIP("10.0.0.2");
    Settings::SetServerIP("10.0.0.3");
    Settings::SetServerIP("");
    EXPECT_EQ(Stored("server-ip-manual"), "10.0.0.3");

    Link().reachableHosts = {"10.0.0.2", "10.0.0.3"};
    Advance(2);
    EXPECT_THAT(Link().pingedHosts, ElementsAre("127.0.0.1", "10.0.0.2"));
    EXPECT_EQ(DeviceApi::Url(DeviceApi::ProjectDelete, {{"project_name", "a&b"}}),
              "http://10.0.0.2:8080/api/v2/project/delete?project_name=a%26b");

    Link().reachableHosts.clear();
    Advance(2.5);
    EXPECT_THAT(reports, ElementsAre(true, false));
    EXPECT_EQ(Settings::WifiNet_IP, "");
    // When none answers, the address in use stays, so requests still have a target. Only
    // WifiNet_IP is emptied.
    EXPECT_EQ(Settings::serverIP, "10.0.0.2");
    EXPECT_TRUE(log.Has("No server IP is available! IPs: [127.0.0.1, 10.0.0.2, 10.0.0.3]"));
}

TEST_F(SettingsAddressTest, LeavesTheAddressToUsbUntilWifiIsChosenAgain) {
    QStringList changes;
    Settings::ConnectionMethodChangeAction.AddListener(this, [&](const QString& method) { changes.append(method); });
    Settings::DeviceConnectionMethodChange("usb");
    // Choosing the current method again is not announced, so the list below has "usb" once.
    Settings::DeviceConnectionMethodChange("usb");
    Settings::serverIP = "127.0.42.47";
    Advance(2);
    EXPECT_EQ(Settings::serverIP, "127.0.42.47");
    EXPECT_THAT(reports, ElementsAre(true, true));
    EXPECT_EQ(Stored("current-connection-method"), "usb");

    Settings::DeviceConnectionMethodChange("wifi");
    // The address is back at once, without waiting for the next search.
    EXPECT_EQ(Settings::serverIP, "127.0.0.1");
    EXPECT_THAT(changes, ElementsAre("usb", "wifi"));
}

TEST_F(SettingsAddressTest, RefusesUsbOnAnIPhone) {
    phone.platform = Engine::PlatformKind::IPhone;
    Settings::DeviceConnectionMethodChange("usb");
    EXPECT_TRUE(log.Has("IOS platform is not support USB connection! Setting invalid!"));
    // The refusal is logged, but the choice is stored all the same. SettingsTest shows that a
    // start on this platform with "usb" stored comes up with "wifi".
    EXPECT_EQ(Stored("current-connection-method"), "usb");
}

} // namespace
} // namespace Quorvel
