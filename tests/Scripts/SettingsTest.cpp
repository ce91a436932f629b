/*
 * Checks how Settings builds its values at the start from the shipped device profiles and the
 * user's stored configuration. StartSettings starts the scene, with stored values where a test
 * gives them, and the results are read from static fields. A profile is merged over the default
 * one, the user's own values win over both, and unusable values fall back. Since the fields are
 * static, the end of the scene has to reset them, or one test would leak into the next.
 */
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "Scripts/DeviceProfile.h"
#include "engine/core/Files.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace Quorvel;
using Engine::Json;
using testing::ElementsAre;
using Testing::StartSettings;

struct SettingsTest : testing::Test, Testing::TestRuntime {
    Json Stored() const { return Testing::StoredUserConfig(*this); }
};

TEST_F(SettingsTest, AFirstStartStoresExactlyTwoKeys) {
    StartSettings(*this);
    // Values that come from a profile are not written to the user's file, only these two.
    EXPECT_EQ(Stored(), (Json{{"current-connection-method", "wifi"}, {"NominalLocaleType", -1}}));
    EXPECT_THAT(QDir(DataPath("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                ElementsAre("DeviceProject", "Firmware", "LocalProject"));
    EXPECT_EQ(Settings::deviceModel, "default");
    EXPECT_TRUE(Settings::AppConfigInited);

    Settings::serverIP = "10.0.0.2";
    EXPECT_EQ(Settings::apiServerUrl(), "http://10.0.0.2:8080/api/v2");
}

// The files are laid out before StartSettings, because the clean-up is part of the start. It
// reaches into subfolders such as LocalProject/Hall.
TEST_F(SettingsTest, TheStartRemovesWhatKilledSavesAndDownloadsLeft) {
    const QStringList abandoned{".partial-Xk3f9a", "Firmware/.partial-0aB1cD", "LocalProject/Hall/.partial-qqqqqq"};
    // The folder ".partial-survey" has the same form as an abandoned file, six characters after
    // the dash, yet what lies in it must survive.
    const QStringList kept{"user_config.json.backup", "LocalProject/.partial-survey/Preview.pcd"};
    for (const QString& name : abandoned + kept) {
        // The data folders don't exist before the first start, so each parent has to be made here.
        QFileInfo(DataPath(name)).dir().mkpath(".");
        Engine::WritePrivateFile(DataPath(name), "bytes");
    }
    StartSettings(*this);
    for (const QString& name : abandoned + kept)
        EXPECT_EQ(QFile::exists(DataPath(name)), kept.contains(name)) << name.toStdString();
}

TEST_F(SettingsTest, EveryShippedProfileIsComplete) {
    Settings& settings = StartSettings(*this);
    int familySize = 0;
    for (const auto& entry : settings.appConfig->data().items()) {
        SCOPED_TRACE(entry.key());
        settings.UpdateDeviceConfig(QString::fromStdString(entry.key()));
        // The size is that of the merged profile, so a key that a model leaves out may come from
        // the default one.
        EXPECT_EQ(Settings::modelConfig.size(), 24U);
        EXPECT_EQ(Settings::apiVersion.value().major, 2U);
        EXPECT_EQ(Settings::IsQ730, Settings::CheckIsQ730(Settings::deviceName));
        EXPECT_TRUE(QDir(Settings::assetsDirPath).exists(Settings::ModelValue("image-device", "none")));
        // The flag adds 1 for each model of the family, and the total is compared after the loop.
        familySize += Settings::IsQ730;
    }
    EXPECT_EQ(familySize, 6);
    EXPECT_FALSE(log.Has("[Quorvel Error]"));
}

TEST_F(SettingsTest, TheUsersOverridesOutlastAChangeOfModel) {
    Settings& settings = StartSettings(*this, {{"device-model", "Quorvel-Tessik"},
                                               {"server-ip-manual", "127.0.0.9"},
                                               {"api-server-port", 81},
                                               {"cloud-topic", "/mine"},
                                               {"current-connection-method", "usb"}});
    EXPECT_EQ(Settings::CurConnectionMethodType, Types::ConnectionMethodType::usb);
    EXPECT_TRUE(WorkingProjectMonitor::ScanResumeEnable());

    QString announced;
    Settings::DeviceModelChangedEvent.AddListener(&settings, [&](const QString& model) { announced = model; });
    settings.UpdateDeviceConfig("Pelkane");
    EXPECT_EQ(announced, "Pelkane");
    // The manual address joins the one from the profile and doesn't replace it.
    EXPECT_THAT(Settings::serverIpList, ElementsAre("127.0.0.1", "127.0.0.9"));
    // The port and the cloud topic are the user's, while the topic without an override comes from
    // the profile.
    EXPECT_EQ(std::tie(Settings::apiServerPort, Settings::cloudTopic, Settings::odomTopic),
              std::tuple(81, "/mine", "/odometry"));
    EXPECT_FALSE(WorkingProjectMonitor::ScanResumeEnable());

    // This model has no USB.
    EXPECT_TRUE(Settings::OnlyWifiConnected);
    EXPECT_EQ(Settings::CurConnectionMethodType, Types::ConnectionMethodType::wifi);
    // The fallback is stored too, so the "usb" from before is not tried again at the next start.
    EXPECT_EQ(Stored()["current-connection-method"], "wifi");
}

TEST_F(SettingsTest, AnIphoneIsOfferedNoUsb) {
    phone.platform = Engine::PlatformKind::IPhone;
    StartSettings(*this, {{"current-connection-method", "usb"}});
    // The stored "usb" can't be kept, since the platform doesn't offer it.
    EXPECT_THAT(Settings::connectionMethodList, ElementsAre("wifi"));
    EXPECT_EQ(Settings::connectionMethod, "wifi");
}

TEST_F(SettingsTest, UnusableValuesNeverStopTheStart) {
    // Each value has the wrong type or range: 70000 is above 65535, the highest port. Every one
    // must fall back on its own without ending the start.
    Settings& settings = StartSettings(*this, Json::parse(R"({"device-model": {}, "api-server-port": 70000,
        "ws-server-port": "x", "cloud-topic": null, "operate_tip_enable": [], "server-ip-manual": [1],
        "current-connection-method": {}, "NominalLocaleType": "English"})"));
    EXPECT_EQ(std::tie(Settings::deviceModel, Settings::apiServerPort, Settings::wsServerPort, Settings::cloudTopic,
                       Settings::connectionMethod),
              std::tuple("default", 8080, 9089, "/cloud_registered", "wifi"));
    // The unusable locale is also replaced in the stored file, by the -1 of a first start.
    EXPECT_EQ(Stored()["NominalLocaleType"], -1);

    (*settings.appConfig)["default"] = {{"name", Json::array()}, {"api-version", "two"}};
    // An unknown model uses the default profile, which has just been spoilt, so the name and
    // version checked below can't have come from it.
    settings.UpdateDeviceConfig("unknown");
    EXPECT_TRUE(log.Has("no usable value for api-version"));
    EXPECT_EQ(std::tie(Settings::deviceName, Settings::apiVersion->major), std::tuple("Quorvel", 2U));
    EXPECT_TRUE(Settings::AppConfigInited && Settings::OnlyWifiConnected);
}

TEST_F(SettingsTest, OnlyWhatIsStoredOutlivesTheScene) {
    StartSettings(*this);
    Settings::viewMode = Types::ViewMode::FV;
    WorkingProjectMonitor::CurStateRecordType = Types::StateRecordType::StateRecord;
    WorkingProjectMonitor::SetCurWorkingProjectName("hall");
    // Quitting the scene is what puts the static fields back to their first values.
    scene.Quit();

    EXPECT_EQ(Settings::viewMode, Types::ViewMode::TPP);
    EXPECT_TRUE(!Settings::userConfig && !Settings::AppConfigInited && Settings::modelConfig.is_null());
    EXPECT_EQ(WorkingProjectMonitor::CurStateRecordType, Types::StateRecordType::StateSelfCheck);
    // The project name was written to the preferences file, so it is read from disk here and not
    // from a static field.
    EXPECT_EQ(Engine::Preferences(DataPath("preferences.json")).GetString("CurWorkingProjectName"), "hall");
}

TEST(DeviceProfile, MergesObjectsReplacesArraysAndSkipsNulls) {
    const Json config = Json::parse(R"({"default": {"name": "a", "list": [1, 2], "deep": {"x": 1, "y": 1}},
                                        "m": {"name": null, "list": [3], "deep": {"y": 2}, "extra": true}})");
    // The null keeps "a", the list becomes [3] instead of [1,2,3], and "deep" keeps its x while y
    // changes. Comparing the dumped text makes the order of the keys count too.
    EXPECT_EQ(DeviceProfile::Merge(config, "m").dump(), R"({"name":"a","list":[3],"deep":{"x":1,"y":2},"extra":true})");
    // A model without an entry gets the default profile unchanged.
    EXPECT_EQ(DeviceProfile::Merge(config, "unknown"), config["default"]);
}

} // namespace
