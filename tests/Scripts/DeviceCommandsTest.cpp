#include "Scripts/Common/Utils.h"
#include "Scripts/DeviceApi.h"
#include "Scripts/Settings.h"
#include "Scripts/UI/AlbumPanel/AlbumPanel.h"
#include "tests/support/LiveApp.h"

#include <gmock/gmock.h>

namespace Quorvel {
namespace {

using Simulator::Fault;
using Testing::LiveApp;

/// A scanner of API v1.0, on which every command but the firmware's upload and the card's format is a GET, and which
/// closes the connection once it has carried a command out.
struct DeviceCommandsTest : testing::Test, LiveApp {
    DeviceCommandsTest() : LiveApp({.softwareVersion = "v3.9", .seededProjects = 2, .initTime = {}}) {}

    void SetUp() override {
        Start();
        ASSERT_TRUE(WaitForStatus());
        ASSERT_EQ(Settings::apiVersion, Common::Version{1});
        scanner.SetFault(Fault::CommandsUnanswered);
    }

    /// How often the scanner is sent the command that `act` gives, once the app has given up on its answer. Qt tries a
    /// request again only on a connection whose last reply came whole, so a read goes first.
    std::size_t TimesSent(const QString& path, const std::function<void()>& act) {
        bool read = false;
        Utils::FastGet(DeviceApi::Url(DeviceApi::ProjectList), {}, [&](bool success, const auto&) { read = success; });
        EXPECT_TRUE(WaitUntil([&] { return read; }));
        act();
        EXPECT_TRUE(WaitUntil([&] { return !log.Lines("fail, url=").filter(path).isEmpty(); })) << path.toStdString();
        return scanner.Requests(path).size();
    }

    void OpenScreen(Engine::WindowWidget& window) {
        app.windows.home.TurnOff();
        window.TurnOn();
    }

    void Mark(UI::AlbumPanel& panel, const QString& name) {
        const auto& projects = panel.list.albumRecyclableScroller.projectInfos;
        ASSERT_TRUE(WaitUntil([&] {
            return std::ranges::count(projects, name, [](const auto& project) { return project->projectName; }) > 0;
        }));
        const auto row = std::ranges::find(projects, name, [](const auto& project) { return project->projectName; });
        auto& cell = panel.list.view.AcquireCell<UI::AlbumCell>(static_cast<int>(row - projects.begin()));
        cell.ToggleCheck.tap();
        panel.list.view.releaseCell(&cell);
    }
};

TEST_F(DeviceCommandsTest, GoOutOnceToAScannerThatClosesWithoutAnAnswer) {
    OpenScreen(app.windows.recordReplay);
    app.windows.record.TurnOn();
    UI::RecordPanel& panel = *app.scan.panel;
    ASSERT_TRUE(WaitUntil([&] { return panel.State().isConnectedCur; }));
    app.scan.btnRecord.tap();
    panel.projectPreWorkDialog->InputField.SetText("Hall");
    panel.projectPreWorkDialog->BtnYes.tap();
    ASSERT_TRUE(WaitUntil([&] { return panel.RemindPlacementDialog->IsOn(); }));
    EXPECT_EQ(TimesSent("/record/request_start", [&] { panel.RemindPlacementDialog->BtnYes.tap(); }), 1U);

    CtrlPointManager& points = *app.scan.controlPoints.manager;
    EXPECT_EQ(TimesSent("/ctrl_point/insert", [&] { points.Insert(7); }), 1U);
    EXPECT_EQ(TimesSent("/ctrl_point/delete", [&] { points.Delete(7); }), 1U);
    EXPECT_EQ(TimesSent("/record/request_stop", [&] { panel.StopRecord(); }), 1U);
    ASSERT_TRUE(WaitUntil([this] { return scanner.State() == Simulator::RecordState::Ready; }));

    app.windows.recordReplay.TurnOff();
    OpenScreen(app.windows.album);
    UI::AlbumPanel& album = *app.album.panel;
    const QStringList projects = scanner.Projects();
    Mark(album, projects.at(0));
    album.BtnRename.tap();
    app.album.renameDialog->SetInputText("Renamed");
    EXPECT_EQ(TimesSent("/project/rename", [&] { app.album.renameDialog->BtnYes.tap(); }), 1U);
    EXPECT_TRUE(scanner.Projects().contains("Renamed"));
    Mark(album, projects.at(1));
    album.BtnDelete.tap();
    EXPECT_EQ(TimesSent("/project/delete", [&] { app.album.deleteDialog->BtnYes.tap(); }), 1U);
    EXPECT_FALSE(scanner.Projects().contains(projects.at(1)));
}

} // namespace
} // namespace Quorvel
