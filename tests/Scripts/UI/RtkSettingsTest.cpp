/*
 * Exercises the RTK account settings from the typed fields through the request to the scanner to
 * the stored list of accounts. A test stores a configuration, starts the app with it, works the
 * widgets, and then checks the request body, the toast and what was saved. The correction source
 * in the status decides who logs in: for the internal one the scanner gets the account, otherwise
 * its account is cleared. Accounts are stored newest first, and the front element is the one in
 * force.
 */
#include "Scripts/Common/DroxNtrip/PasswordProtection.h"
#include "engine/phone/KeyStore.h"
#include "tests/support/ScanApp.h"
#include "tests/support/TestSettings.h"

namespace Quorvel {
namespace {

using namespace Testing;
using Engine::Json;
using testing::ElementsAre;
using Types::RtkAccountType;
using Source = Types::RtkRtcmSourceType;

constexpr auto SetAccount = "/settings/set_rtk_account";
constexpr auto TypedBody = R"({"account_type":"ntrip","parameters":["127.0.0.1","2101","ann","s3cret","M1"]})";
// Clearing sends the parameter names themselves in place of values, in the same order as in
// TypedBody.
constexpr auto ClearingBody =
    R"({"account_type":"ntrip","parameters":["ip","port","account","password","mount_point"]})";

// Type 0 stands for a disabled account and gets frame 0, which names no frame; the other types
// share one frame code.
Json Element(int type, const QString& account, const QString& password = "s3cret") {
    return {{"rtkAccountType", type}, {"rtkFrameType", type == 0 ? 0 : 8001},
            {"account", account},     {"password", password},
            {"ip", "127.0.0.1"},      {"port", "2101"},
            {"mount_point", "M1"}};
}

/// On Android, where the phone's mobile data can be off. No test lets a client run long enough to open a socket.
struct RtkSettingsTest : testing::Test, ScanApp {
    Screens::ScanSettings& settings = app.scanSettings;
    UI::RtkAccountSettings& rtk = panel.rtkAccount;

    // Platform, stored configuration and status are all in place before Start, so the app comes up
    // with them. Tests that change them later must go through Report or the widgets.
    void Open(const std::vector<Json>& accounts, NominalLocaleType locale = NominalLocaleType::ChineseSimplified) {
        phone.platform = Engine::PlatformKind::Android;
        StoreUserConfig({{"NominalLocaleType", locale}, {"ntripAccounts", accounts}});
        status.rtk.rtkData.rtcmSource = static_cast<int>(Source::Internal);
        Start();
        OpenScanScreen();
    }

    void Report(Source source) {
        status.rtk.rtkData.rtcmSource = static_cast<int>(source);
        SetStatus(status);
    }

    QStringList StoredAccounts() const {
        QStringList names;
        const Json stored = StoredUserConfig(*this);
        // An element that is not an object is kept in the result under a marker, so tests can see
        // that it holds its place in the list.
        for (const Json& element : stored["ntripAccounts"])
            names << (element.is_object() ? element.value("account", QString()) : "damaged");
        return names;
    }
};

TEST_F(RtkSettingsTest, SyncGivesTheAccountToWhoeverLogsIn) {
    Open({Element(3, "ann")});
    // A null body means that no request may go out, and the reply columns are then unused. For the
    // internal source the outcome is toasted; for the others the toast comes with the tap, and the
    // clearing ends without a word.
    const struct {
        Source source;
        bool enabled, cellular;
        const char *body, *toast, *reply, *replyToast;
    } rows[] = {
        {Source::Internal, true, true, TypedBody, "", Accepted, "RTK账号配置成功！"},
        {Source::Internal, true, true, TypedBody, "", Refused, "RTK账号配置失败！"},
        {Source::Internal, false, true, ClearingBody, "", Accepted, "RTK账号禁用成功！"},
        {Source::Internal, false, true, ClearingBody, "", "junk", "RTK账号禁用失败！"},
        {Source::External, true, true, ClearingBody, "RTK数据请求中！", Accepted, ""},
        {Source::External, true, false, ClearingBody, "请开启流量！", Refused, ""},
        {Source::External, false, true, ClearingBody, "", Accepted, ""},
        {Source::Default, true, true, ClearingBody, "", Accepted, ""},
        {Source::Forbidden, true, true, nullptr, "非法区域，禁用RTK！", nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        Report(row.source);
        phone.plugin.cellularEnabled = row.cellular;
        rtk.ToggleRtkEnable.SetOn(row.enabled);
        settings.btnRtkSync.tap();
        EXPECT_EQ(TakeToast(), row.toast);
        ASSERT_EQ(Http().IsPending(SetAccount), row.body != nullptr);
        if (!row.body)
            continue;
        EXPECT_EQ(Http().Requests(SetAccount).back().body, row.body);
        Http().Reply(SetAccount, row.reply);
        Frames();
        EXPECT_EQ(TakeToast(), row.replyToast);
    }
    // Two clearing calls fail in the rows, but only one may leave this line; the other failure is
    // told by its toast.
    EXPECT_EQ(log.Count("设备内RTK账号禁用失败！"), 1);
    EXPECT_FALSE(log.Has("s3cret"));
}

TEST_F(RtkSettingsTest, OnlyASyncSavesTheAccountAndOnlyAWholeOne) {
    Open({Element(3, "ann")});
    settings.btnRtkSync.tap();
    EXPECT_THAT(StoredAccounts(), ElementsAre("ann"));

    rtk.InputFieldNtripAccount.edit("bob");
    // Visiting another settings page must not save the edited account as a side effect.
    settings.btnDisplay.tap();
    settings.displayPanel.close();
    // With an empty port the account is incomplete, so this sync leaves the stored list alone.
    rtk.InputFieldNtripPort.edit("");
    settings.btnRtkSync.tap();
    EXPECT_THAT(StoredAccounts(), ElementsAre("ann"));

    rtk.InputFieldNtripPort.edit("2101");
    settings.btnRtkSync.tap();
    rtk.RadioITRF2008.tap();
    settings.btnRtkSync.tap();
    rtk.ToggleRtkEnable.tap();
    settings.btnRtkSync.tap();
    // Bob appears twice because the second sync used another frame, which makes it a different
    // account. The empty name in front is the disabled state, stored as an element of its own.
    EXPECT_THAT(StoredAccounts(), ElementsAre("", "bob", "bob", "ann"));

    panel.LoadConfig();
    EXPECT_FALSE(rtk.ToggleRtkEnable.IsOn());
    EXPECT_TRUE(rtk.RadioITRF2008.IsOn()) << "the disabled element names no frame";
}

TEST_F(RtkSettingsTest, OutsideChinaEveryAccountIsCustom) {
    Open({}, NominalLocaleType::English);
    // Nothing is stored, so the toggle starts off, and three taps turn it on, off and on.
    for (const auto type : {RtkAccountType::Custom, RtkAccountType::None, RtkAccountType::Custom}) {
        rtk.ToggleRtkEnable.tap();
        EXPECT_EQ(Settings::rtkAccountType, type);
    }
    EXPECT_FALSE(rtk.AccountType.IsVisible());

    app.localeManager.SetNominalLocale(NominalLocaleType::ChineseSimplified);
    // The toggle is still on from the loop: the first tap turns it off and the second picks the
    // type anew under the changed locale.
    rtk.ToggleRtkEnable.tap();
    rtk.ToggleRtkEnable.tap();
    EXPECT_TRUE(rtk.AccountType.IsVisible());
    EXPECT_EQ(Settings::rtkAccountType, RtkAccountType::Qianxun);
}

TEST_F(RtkSettingsTest, SavedAccountsAreAppliedAndDeletedByTheirStoredPlace) {
    // The list shows two of these four elements, so its second cell is the fourth stored one.
    // Using the cell number as the stored place would hit the wrong element.
    Open({Element(0, "", ""), Element(3, "ann"), 42, Element(2, "bob")});
    // Choices outside the account are changed and saved here, to show below that applying an
    // account does not reset them.
    panel.camera.RadioFixDistance.tap();
    panel.ValueRangePointMaxNum->PlusOnce();
    panel.SaveChoices();

    settings.btnSavedAccounts.tap();
    Engine::ListWidget& list = settings.accounts->list;
    ASSERT_EQ(list.Count(), 2);
    auto& first = list.AcquireCell<UI::NtripAccountCell>(0);
    auto& second = list.AcquireCell<UI::NtripAccountCell>(1);
    EXPECT_EQ(second.TextIndex.Text(), "bob, ••••••\n127.0.0.1:2101");

    second.BtnApply.tap();
    // The applied account moves to the front while the rest keep their order, the unreadable
    // element included.
    EXPECT_THAT(StoredAccounts(), ElementsAre("bob", "", "ann", "damaged"));
    EXPECT_FALSE(settings.accounts->NtripAccountListDialog.IsOn());
    EXPECT_TRUE(rtk.ToggleRtkEnable.IsOn() && rtk.RadioChinaMobile.IsOn() && rtk.RadioCGCS2000.IsOn());
    EXPECT_EQ(rtk.InputFieldNtripPassword.Text(), "s3cret");
    // Applying fills in the fields but sends nothing; that is left to a sync.
    EXPECT_FALSE(Http().IsPending(SetAccount));
    EXPECT_EQ(Settings::cameraCaptureMode, Types::CameraCaptureMode::FixDistance);
    EXPECT_EQ(panel.ValueRangePointMaxNum->Value(), 2'000'000);

    second.BtnDelete.tap();
    first.BtnDelete.tap();
    EXPECT_EQ(list.Count(), 0);
    // The disabled and the unreadable element have no cell in the list, so deleting through it
    // leaves them stored.
    EXPECT_THAT(StoredAccounts(), ElementsAre("", "damaged"));
}

TEST_F(RtkSettingsTest, ThePasswordAppearsOnceTheKeyStoreAnswers) {
    const QByteArray key = Engine::KeyStore::GenerateKey();
    phone.GetKeyStore().SetPlatformKey(key);
    const QString stored = Common::DroxNtrip::PasswordProtection::Protect("s3cret");
    // A second key replaces the one that protected the password, so the stored text cannot be read
    // when the app starts.
    phone.GetKeyStore().SetPlatformKey(Engine::KeyStore::GenerateKey());
    Open({Element(3, "ann", stored)});
    EXPECT_EQ(rtk.InputFieldNtripPassword.Text(), "");
    // Saving while the field is blank must not replace the stored password by an empty one; the
    // right key could then bring nothing back.
    panel.SaveConfig();

    phone.GetKeyStore().SetPlatformKey(key);
    EXPECT_EQ(rtk.InputFieldNtripPassword.Text(), "s3cret");
}

TEST_F(RtkSettingsTest, FetchingMountPointsSaysWhatIsMissing) {
    Open({});
    // Server, port and mobile data are checked in this order, and each step below fills in just
    // the one complained about.
    phone.plugin.cellularEnabled = false;
    settings.btnMountPoints.tap();
    EXPECT_EQ(TakeToast(), "请输入服务器！");
    rtk.InputFieldNtripIp.edit("127.0.0.1");
    settings.btnMountPoints.tap();
    EXPECT_EQ(TakeToast(), "请输入端口！");
    rtk.InputFieldNtripPort.edit("2101");
    settings.btnMountPoints.tap();
    EXPECT_EQ(TakeToast(), "请开启流量！");
}

TEST_F(RtkSettingsTest, TheSignalToastSpeaksOfTheModemInUse) {
    Open({});
    // For the scanner's modem 98 to 100 and -1 are special codes, not strengths. With the external
    // source the scanner's number is ignored: 98 still gives the phone's 30, and 17 gives an error
    // while mobile data is off.
    const struct {
        Source source;
        int strength;
        bool cellular;
        const char* toast;
    } rows[] = {
        {Source::Internal, 17, false, "4G信号强度：17"}, {Source::Internal, 98, true, "无SIM卡"},
        {Source::Default, 99, true, "无4G信号"},         {Source::Internal, 100, true, "无4G网络连接"},
        {Source::Internal, -1, true, "4G模块异常"},      {Source::External, 98, true, "4G信号强度：30"},
        {Source::External, 17, false, "4G模块异常"},
    };
    for (const auto& row : rows) {
        status.rtk.rtkData.signalStrength = row.strength;
        phone.plugin.cellularEnabled = row.cellular;
        // Report publishes the whole status, so the strength must be written before this call.
        Report(row.source);
        app.scan.btnSignal.tap();
        EXPECT_EQ(TakeToast(), row.toast);
    }
    SetStatus(std::nullopt);
    app.scan.btnSignal.tap();
    EXPECT_EQ(TakeToast(), "设备断连，请连接设备");
}

} // namespace
} // namespace Quorvel
