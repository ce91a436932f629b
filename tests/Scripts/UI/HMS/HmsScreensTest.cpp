/*
 * Checks what the health overview and the detail screen show for a given status. Tests set a
 * status, open a screen through the manager and let time pass for its next refresh, then read
 * lamps, lines and the fault text. Both screens draw on the same manager, so the status and the
 * code table may arrive in either order. Cell, Tab and Lines find the widgets of a module, and
 * LoadTable supplies texts for a few codes.
 */
#include "Scripts/Common/StatusTables.h"
#include "Scripts/LocaleManager.h"
#include "Scripts/Settings.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HealthApp.h"

namespace Quorvel::UI {
namespace {

using namespace Testing;
using enum Types::HmsCheckType;

struct HmsScreens : HealthApp {
    HmsDetailStateItem& state = *detail.stateItem;

    // The module must have a cell, as the result of the search is dereferenced directly.
    HmsCell& Cell(Types::HmsCheckType module) {
        return **std::ranges::find(overview.cells, module, &HmsCell::CheckType);
    }

    HmsCheckItem& Tab(Types::HmsCheckType module) {
        // Tabs are recognised by their object name, which has to equal the name of the enum value.
        // The list is kept in a variable because the iterator points into it.
        const auto tabs = detail.checkItemContainer->Children();
        return *(*std::ranges::find(tabs, Common::EnumName(module), &Engine::SceneObject::Name))
                    .GetComponent<HmsCheckItem>();
    }

    QStringList Lines() const {
        QStringList lines;
        for (const Engine::TextWidget& line : detail.textQueue) {
            // Hidden lines are left out, but a visible line without text counts as an empty
            // string.
            if (line.IsVisible())
                lines << line.Text();
        }
        return lines;
    }

    void LoadTable() {
        manager.GetHmsYamlCodes();
        // The text for code 1 is there on purpose of the fault tests: if that code is not shown,
        // it is because it is no fault, not because its text is unknown.
        Http().Reply("hms.yaml", R"(codes:
          - 0x40003: {translate: {en: <color=red>No start}}
            0x30403: {translate: {en: No port}}
            0x40403: {translate: {en: Bad length}}
            0x00001: {translate: {en: Working}})");
    }
};

TEST_F(HmsScreens, TheOverviewsLampsFollowTheModel) {
    SetStatus(StatusBuilder().Codes("camera").Info());
    manager.OpenHmsPanel();
    EXPECT_EQ(Cell(LiDAR).textState.Text(), "Normal");
    EXPECT_EQ(Cell(LiDAR).imageState.Color(), Types::ImageBatteryStatusColor::Green);
    // A camera without codes has no known state, so its lamp is hidden instead of green; it
    // returns with the next status that reports codes.
    EXPECT_FALSE(Cell(Camera).imageState.IsVisible());

    SetStatus(StatusBuilder().Codes("LiDAR", 0x40003).Info());
    Advance(0.22);
    EXPECT_EQ(Cell(LiDAR).textState.Text(), "Abnormal");
    EXPECT_EQ(Cell(LiDAR).imageState.Color(), Types::ImageBatteryStatusColor::Red);
    EXPECT_TRUE(Cell(Camera).imageState.IsVisible());
}

TEST_F(HmsScreens, OpenedWithoutAStatusTheOverviewIsInertUntilItIsOpenedAgain) {
    manager.OpenHmsPanel();
    EXPECT_TRUE(log.Has("Hms Get SystemInfo Failed"));
    // The status arrives after the overview was opened without one. The cells stay dead even so,
    // and come alive when the screen is left and opened anew.
    SetStatus(StatusBuilder().Info());
    Advance(0.5);
    Cell(Device).btnCell.tap();
    EXPECT_FALSE(detail.window.IsOn());
    EXPECT_FALSE(Cell(Device).imageState.IsVisible());

    overview.btn_exist.tap();
    EXPECT_TRUE(app.windows.home.IsOn());
    manager.OpenHmsPanel();
    Cell(Device).btnCell.tap();
    EXPECT_TRUE(detail.window.IsOn());
}

TEST_F(HmsScreens, ThePictureIsReadOnceForAModelAndAMissingOneLeavesIt) {
    const auto shownPicture = [this] {
        overview.SetDeviceView();
        // The cache key changes when a picture is loaded anew, so an equal key shows that it was
        // not read a second time.
        return overview.imageDevice.Texture().cacheKey();
    };
    const qint64 first = shownPicture();
    EXPECT_EQ(shownPicture(), first);

    ReportStatus(StatusBuilder().Model("Pelkane").Text());
    const qint64 second = shownPicture();
    EXPECT_NE(second, first);

    ReportStatus(StatusBuilder().Model("Quorvel-Yarl").Text());
    Settings::modelConfig["image-device"] = "Images/Missing.png";
    // The path leads to no file, so the picture of the model before stays.
    EXPECT_EQ(shownPicture(), second);
}

TEST_F(HmsScreens, EachModuleShowsItsReadings) {
    const auto card = [](const char* permission, std::uint64_t total, std::uint64_t used) {
        return OnCard(permission)
            .Set("/hardware/disk/external/total_size", total * StatusBuilder::GiB)
            .Set("/hardware/disk/external/used_size", used * StatusBuilder::GiB);
    };
    // Worked values: 4,445,000 seconds over 3600 are 1,234.7 hours, 12345 shows as 12.3V, and a
    // current of -2500 loses its sign and shows as 2.5A. A 100G card with 25G used has 75G, or
    // 75.0%, free. A total size of 0 counts as no card, which avoids a percentage of nothing. The
    // RTK code 77 is unknown, so it reads as abnormal and is logged.
    const struct {
        Types::HmsCheckType module;
        StatusBuilder status;
        QStringList lines;
    } cases[] = {
        {Device,
         StatusBuilder().Set("/device/acc_work_time", 4'445'000).Set("/device/SN", "<size=90>Q"),
         {"SN: <size=90>Q", "Date of manufacture: 2024-05-17", "Hardware version: v2.1.0.0", "System version: v1.4.0.0",
          "Kernel version: v5.10.160.0", "Firmware version: v2.3.1.0", "CPU temperature: 54℃", "CPU usage: 37.0%",
          "Power-on count: 214", "Total working time: 1,234.7h", "Total distance: 48210m"}},
        {LiDAR,
         {},
         {"LiDAR model: QL-32", "Firmware version: v13.18.2.0", "Hardware version: v1.1.0.0", "Power-up count: 230",
          "Temperature: 48.5℃"}},
        {IMU, {}, {}},
        {RTK,
         StatusBuilder().Set("/module/status/RTK/data/quality/code", 77),
         {"Hardware version: v1.2.0.0", "Firmware version: v3.4.0.0", "Solution: " + LocaleManager::tr("异常")}},
        {Battery,
         StatusBuilder()
             .Set("/module/status/battery/data/voltage", 12345)
             .Set("/module/status/battery/data/current", -2500),
         {"Battery: 86%", "Voltage: 12.3V", "Current: 2.5A", "Charge cycles: 58", "Temperature: 31℃"}},
        {Disk, {}, {"Storage location: Internal", "Access: Read and write", "Free space: 412G / 512G (80.5%)"}},
        {Disk,
         StatusBuilder().Set("/hardware/disk/external/exist", false),
         {"Storage location: Internal", "Access: Read and write", "Free space: No TF card"}},
        {Disk, card("w", 100, 25), {"Storage location: External", "Access: Write", "Free space: 75G / 100G (75.0%)"}},
        {Disk,
         card("r", 0, 1),
         {"Storage location: External", "Access: None", "Free space: No TF card in the scanner"}},
    };
    for (const auto& [module, status, lines] : cases) {
        SetStatus(status.Info());
        manager.ToDetailPanel(module);
        EXPECT_EQ(Lines(), lines);
    }
    EXPECT_TRUE(log.Has("RTK.qualityCode Error, value is: 77"));
}

TEST_F(HmsScreens, TheFaultLineTellsTheFirstFaultAndNeverAnotherModules) {
    LoadTable();
    SetStatus(StatusBuilder().Codes("LiDAR", 0x1, 0x40003).Codes("IMU", 0x40103).Codes("camera").Info());
    manager.ToDetailPanel(LiDAR);
    EXPECT_EQ(state.textStatus.Markup(), "Status: <color=#E0001F>Abnormal</color>");
    EXPECT_FALSE(state.textDelail.IsVisible());
    state.tglDetail.tap();
    // Leaves time for the text to appear after the tap.
    Advance(1.1);
    EXPECT_TRUE(state.textDelail.IsVisible());
    // Code 1 comes first in the status and has a text, but the line starts with the first fault.
    // The tag in the text is shown as plain characters.
    EXPECT_EQ(state.textDelail.Text(), "Code: 0x00040003, <color=red>No start");

    Tab(IMU).tgl.tap();
    EXPECT_FALSE(Tab(LiDAR).tgl.IsOn());
    EXPECT_FALSE(state.tglDetail.IsOn());
    EXPECT_FALSE(state.textDelail.IsVisible());
    // The table has no entry for the IMU's 0x40103, so the line is empty; the LiDAR text must not
    // remain.
    EXPECT_EQ(state.textDelail.Text(), "");

    Tab(Camera).tgl.tap();
    // No codes means no verdict, so the word after the label is missing.
    EXPECT_EQ(state.textStatus.Markup(), "Status:");
    Tab(RTK).tgl.tap();
    EXPECT_EQ(state.textStatus.Markup(), "Status: <color=#1AE000>Normal</color>");
    EXPECT_FALSE(state.tglDetail.IsVisible());
}

TEST_F(HmsScreens, TheDetailRefreshesWhileAStatusIsHeld) {
    SetStatus(StatusBuilder().Codes("battery", 0x30403, 0x7, 0x40403).Info());
    manager.ToDetailPanel(Battery);
    // The faults are known but their texts are not yet loaded, so the line stays empty until the
    // refresh after LoadTable.
    EXPECT_EQ(state.textDelail.Text(), "");
    LoadTable();
    Advance(0.52);
    // Both faults are listed in the order reported, and the 0x7 between them is left out.
    EXPECT_EQ(state.textDelail.Text(), "Code: 0x00030403, No port; \nCode: 0x00040403, Bad length; ");
    EXPECT_EQ(Tab(Battery).textState.Text(), "Abnormal");

    SetStatus(StatusBuilder().Battery(12).Info());
    Advance(0.52);
    EXPECT_FALSE(state.tglDetail.IsVisible());

    SetStatus(std::nullopt);
    Advance(0.52);
    // Without a status the last readings stay under a notice. Changing to another module then
    // clears them: RTK shows its three lines empty, not the values of the battery.
    EXPECT_EQ(Lines().first(), "Battery: 12%");
    EXPECT_TRUE(detail.noStatusNotice.IsVisible());
    Tab(RTK).tgl.tap();
    EXPECT_EQ(Lines(), (QStringList{"", "", ""}));
}

} // namespace
} // namespace Quorvel::UI
