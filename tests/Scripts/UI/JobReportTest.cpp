/*
 * Tests how a job report text is parsed and how the panel fetches and shows it. The parser tests
 * work on literal texts alone. The panel tests open the panel, answer its pending download through
 * the scripted HTTP side, and then read widgets, toasts and log. Whether a parsed report opens the
 * panel depends on the current project name kept in WorkingProjectMonitor and on the scan screen
 * still being open.
 */
#include "Scripts/Controller/WorkingProjectMonitor.h"
#include "tests/support/ScanApp.h"

namespace Quorvel {
namespace {

using namespace Testing;
using UI::JobReportInfo;

constexpr auto Download = "/project/file/download";

// The values are chosen to break if they are interpreted: 1.10 read as a number would lose its
// zero, SN has no value, and <size=99> looks like a rich text tag.
const QByteArray Report = R"(version: {this: 1.10, firmware: v1.4.0}
model: code msg data
SN:
project:
  start_time: 2024-05-17 09:30:00
  size: 1.50 GB
  image_num: 120
  rtk_fixed_ratio: <size=99>%
)";

TEST(JobReportInfoTest, TextsStayAsWritten) {
    const auto report = JobReportInfo::Parse(Report);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->version.this_, "1.10");
    EXPECT_EQ(report->SN, "");
    EXPECT_EQ(report->project.size, "1.50 GB");
    EXPECT_EQ(report->project.image_num, 120U);
}

TEST(JobReportInfoTest, WhatDoesNotFitTheLayoutIsNoReport) {
    // The two bad image counts lie just outside an unsigned 32-bit number: -1 below it and
    // 4294967296, which is 2^32, above it. The last two texts test deep nesting and sheer length.
    const QByteArray texts[] = {
        "",
        "just words",
        "project: [",
        "model: x",
        "project:",
        "project: {colour: red}",
        "project: {}\nextra: 1",
        "project: {size: [1]}",
        "project: {image_num: -1}",
        "project: {image_num: 4294967296}",
        "project: &self {size: *self}",
        "project: {[a]: b}",
        QByteArray(60'000, '['),
        "project: {size: " + QByteArray(100'000, 'x') + '}',
    };
    for (const QByteArray& text : texts)
        EXPECT_FALSE(JobReportInfo::Parse(text)) << text.left(40).toStdString();
}

struct JobReportPanelTest : ScanTest {
    UI::JobReportPanel& report = *panel.jobReportPanel;
};

TEST_F(JobReportPanelTest, AReportThatHoldsTheEnvelopesWordsIsShown) {
    WorkingProjectMonitor::SetCurWorkingProjectName("a&b");
    // The checks after the loop read what the second round left, where the base project is named
    // like a closing colour tag.
    for (const QString base : {"", "</color>"}) {
        WorkingProjectMonitor::SetCurScanResumerBasedProjectName(base);
        report.OpenPanel();
        EXPECT_EQ(Http().requests.back().method, "POST");
        // The & in the name must travel as %26, or the query would end the name at "a" and begin
        // another parameter.
        Http().Reply(Download + QString("?project_name=a%26b&filepath=metadata.yaml"), Report);
        ASSERT_TRUE(report.IsOn());
        EXPECT_EQ(report.text_coninueScan.IsVisible(), !base.isEmpty());
        report.btn_back.tap();
    }
    EXPECT_EQ(report.text_projectName.Text(), "项目名称:  a&b");
    EXPECT_EQ(report.text_coninueScan.Text(), "断点续扫:  </color>");
    EXPECT_EQ(report.text_textureCount.Text(), "图片数量:  120");
    EXPECT_EQ(report.text_fixResultRadius.Text(), "固定解比例:  <size=99>%");
}

TEST_F(JobReportPanelTest, ItStaysClosedWithoutAReport) {
    // A reply that is accepted but holds no report is logged whole without a toast, unlike the two
    // other failures.
    const std::tuple<QByteArray, bool, QString> rows[] = {
        {Refused, true, "respone code=7\nrespone msg: busy"},
        {"project: [", true, "deserialize reportInfo failed !"},
        {Accepted, false, Accepted},
    };
    for (const auto& [reply, toasts, logged] : rows) {
        report.OpenPanel();
        Http().Reply(Download, reply);
        EXPECT_EQ(Take(*report.Toast2), toasts ? "获取作业报告失败" : "");
        EXPECT_TRUE(log.Has(logged));
    }
    report.OpenPanel();
    Http().Fail(Download);
    EXPECT_EQ(Take(*report.Toast2), "获取作业报告失败");
    EXPECT_FALSE(report.IsOn());
}

TEST_F(JobReportPanelTest, ALateReportDoesNotOpenOverTheHomeScreen) {
    report.OpenPanel();
    app.scan.btnHome.tap();
    Http().Reply(Download, Report);
    EXPECT_FALSE(report.IsOn());
}

TEST_F(JobReportPanelTest, AnotherProjectsReportFillsTheTextsWithoutOpening) {
    // The current project is not "Other", so the reply fills the texts but leaves the panel
    // closed.
    report.StartTask(report.PostDownloadYaml("Other", "metadata.yaml"));
    Http().Reply("project_name=Other", Report);
    EXPECT_EQ(report.text_projectSize.Text(), "项目大小:  1.50 GB");
    EXPECT_FALSE(report.IsOn());

    report.StartTask(report.PostDownloadYaml("Other", "metadata.yaml"));
    // Nothing answers this second request, and 101 passes are enough for it to time out.
    Passes(101);
    EXPECT_TRUE(log.Has("请求超时"));
}

} // namespace
} // namespace Quorvel
