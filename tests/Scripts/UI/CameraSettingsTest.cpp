/*
 * Checks the camera and display settings from two sides: the requests they send to the scanner and
 * the values kept in the user configuration. CameraSettingsTest works on an app that already runs,
 * taps its controls and compares the bodies of the requests. StoredSettingsTest leaves the start
 * to each test, because a stored configuration has to be written before Start() reads it. Replies
 * are given by hand, so a test also decides in which order they arrive.
 */
#include "tests/support/ScanApp.h"
#include "tests/support/TestSettings.h"

namespace Quorvel {
namespace {

using namespace Testing;

constexpr auto CaptureMode = "/settings/set_camera_capture_mode";

struct CameraSettingsTest : ScanTest {
    UI::CameraSettings& camera = panel.camera;

    QByteArray LastBody(const char* path) const { return Http().Requests(path).back().body; }

    // Runs frames after the reply so that the app has dealt with it before the next step of a
    // test.
    void Answer(const char* path, const char* reply) {
        Http().Reply(path, reply);
        Frames();
    }

    // Each answer or tap opens the way to the next, so the order is fixed. The refused project
    // list shows that the start goes on without it.
    void StartScan() {
        app.scan.btnRecord.tap();
        panel.projectPreWorkDialog->BtnYes.tap();
        Answer("/project/get_list", Refused);
        panel.RemindPlacementDialog->BtnYes.tap();
        Answer("/record/start", Accepted);
    }
};

TEST_F(CameraSettingsTest, TheCaptureModePrecedesEveryScanUnlessCaptureIsManual) {
    camera.ValueRangeTimeInterval->BtnPlus.tap();
    StartScan();
    EXPECT_EQ(LastBody(CaptureMode), R"({"mode":0,"parameters":[1.5]})");
    camera.RadioFixDistance.tap();
    StartScan();
    // Fixed time sends the interval as its one parameter, fixed distance sends two, and the mode
    // number changes from 0 to 1 with them.
    EXPECT_EQ(LastBody(CaptureMode), R"({"mode":1,"parameters":[2.0,15.0]})");

    app.settings.UpdateDeviceConfig("Quorvel-Yarl");
    StartScan();
    // Three scans have been started but the count stays at two: on this model the capture mode is
    // not sent, and its choice is hidden.
    EXPECT_EQ(Http().Requests(CaptureMode).size(), 2);
    EXPECT_TRUE(camera.BtnCamSetting.IsVisible() && !camera.CaptureModeGroup.IsVisible());

    app.settings.UpdateDeviceConfig("Quorvel-Tessik");
    EXPECT_TRUE(!camera.BtnCamSetting.IsVisible() && camera.CaptureModeGroup.IsVisible());
}

TEST_F(CameraSettingsTest, TheTimeIntervalStaysHiddenWithoutManualCapture) {
    EXPECT_FALSE(camera.TimeIntervalGroup.IsVisible());
    StartScan();
    // Closing and reopening the record window rebuilds what is visible; the interval must not come
    // back with it although fixed time is selected.
    app.windows.record.TurnOff();
    app.windows.record.TurnOn();
    app.scanSettings.btnCaptureSettings.tap();

    EXPECT_TRUE(camera.CaptureModeGroup.IsVisible() && camera.RadioFixTime.IsOn());
    EXPECT_FALSE(camera.TimeIntervalGroup.IsVisible());
}

TEST_F(CameraSettingsTest, SyncSendsBothRequestsAndKeepsAFailureInSight) {
    camera.RadioRes2016x1520.tap();
    camera.ValueRangeSaveInterval->Set(0.7F);
    app.scanSettings.btnCameraSync.tap();
    EXPECT_EQ(LastBody("/camera/set_capture_mode"), R"({"image_quality":90,"resolution_division":2})");
    // The interval of 0.7 goes out as 7, in tenths, while the other values keep their unit.
    EXPECT_EQ(LastBody("/camera/set_save_mode"),
              R"({"save_interval":7,"distance_moved":0.5,"angle_rotated":15.0,"blur_score":0.0})");
    // The refusal comes first and the success second, so a toast that followed the last reply
    // alone would hide the failure.
    Answer("/camera/set_save_mode", Refused);
    Answer("/camera/set_capture_mode", Accepted);
    EXPECT_EQ(TakeToast(), "相机保存配置失败！");

    app.scanSettings.btnCameraSync.tap();
    Answer("/camera/set_capture_mode", Accepted);
    Answer("/camera/set_save_mode", Accepted);
    EXPECT_EQ(TakeToast(), "相机配置成功！");
}

struct StoredSettingsTest : testing::Test, ScanApp {};

TEST_F(StoredSettingsTest, CameraValuesOutlastAStartBeforeTheModelIsKnown) {
    StoreUserConfig({{"ValueRangeImageQuality", 55}, {"camResType", 8}, {"ValueRangeAngleRotated", "wide"}});
    Start();
    // Saving before a model is known writes defaults such as the save interval of 1.0, but must
    // not replace the stored values that have not been applied yet.
    panel.SaveConfig();
    EXPECT_EQ(StoredUserConfig(*this)["ValueRangeSaveInterval"], 1.0);

    ReportStatus(StatusBuilder().Model("Quorvel-Wexo").Text());
    EXPECT_EQ(panel.camera.ValueRangeImageQuality->Value(), 55);
    // The stored text "wide" is no number, so this range stays at 15 while its neighbours take
    // their stored values.
    EXPECT_EQ(panel.camera.ValueRangeAngleRotated->Value(), 15);
    EXPECT_TRUE(panel.camera.RadioRes504x380.IsOn());

    panel.camera.ValueRangeImageQuality->PlusOnce();
    panel.SaveConfig();
    EXPECT_EQ(StoredUserConfig(*this)["ValueRangeImageQuality"], 60);
}

TEST_F(StoredSettingsTest, ThePointCountIsStoredOnlyAfterTheAppHasLivedWithIt) {
    // The point size of 1e9 is brought down to 10. The stored capture mode 1 ends up as fixed
    // time, although in the request 1 stands for fixed distance, so the two numberings must not be
    // mixed.
    StoreUserConfig({{"ValueRangePointSize", 1e9}, {"ValueRangePointMaxNum", 400'000}, {"cameraCaptureMode", 1}});
    Start();
    EXPECT_EQ(app.view3d.cloudManager->PointSize, 10);
    EXPECT_EQ(app.view3d.cloudManager->PointCloud, 400'000);
    EXPECT_EQ(Settings::cameraCaptureMode, Types::CameraCaptureMode::FixTime);

    app.scanSettings.btnDisplay.tap();
    panel.ValueRangePointSize->BtnMinus.tap();
    panel.ValueRangePointMaxNum->BtnMinus.tap();
    app.scanSettings.displayPanel.close();
    // After 59 seconds the smaller point size is stored but the count is still the old one; two
    // seconds later the new count of 200,000 is stored too.
    Advance(59);
    EXPECT_EQ(StoredUserConfig(*this)["ValueRangePointSize"], 9);
    EXPECT_EQ(StoredUserConfig(*this)["ValueRangePointMaxNum"], 400'000);
    Advance(2);
    EXPECT_EQ(StoredUserConfig(*this)["ValueRangePointMaxNum"], 200'000);
}

TEST_F(StoredSettingsTest, AChoiceByNameIgnoresWhatNamesNothing) {
    Start();
    panel.SetCamResType("Res504x380");
    // An unknown name is logged and the earlier choice stays.
    panel.SetCamResType("Res1x1");
    EXPECT_EQ(Settings::camResType, Types::CamResType::Res504x380);
    EXPECT_TRUE(log.Has("Res1x1 is no CamResType."));
}

} // namespace
} // namespace Quorvel
