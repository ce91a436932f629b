/*
 * Damages the password key or the settings file on disk, starts the app and checks that a dialog
 * tells what was lost. The damage has to be done before Start(), and the dialog is looked for two
 * frames later. In both tests the damaged bytes must survive beside the original under a name
 * ending in .corrupt.
 */
#include "Scripts/Common/DroxNtrip/NtripAccountStore.h"
#include "Scripts/Common/DroxNtrip/PasswordProtection.h"
#include "Scripts/Settings.h"
#include "engine/core/Files.h"
#include "tests/support/ScriptedApp.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

using namespace Quorvel;
using Common::DroxNtrip::SavedNtripAccount;
using testing::HasSubstr;

// The values repeat those of the stored record in the test below. Saving must take the place of
// that record, or its lost password would still be listed at the end.
SavedNtripAccount Account(const QString& password) {
    return {3, 8002, "surveyor", password, "caster.example", "2101", "BASE"};
}

TEST(StoredDataNotice, NamesTheAccountsWhosePasswordsAreLostAndKeepsTheDamagedKey) {
    // An empty result of damage means that the file is removed. A key counts as whole only at its
    // exact length: 16 bytes is half of the 32, and the newline makes it 33.
    const struct {
        const char* name;
        std::optional<QByteArray> (*damage)(const QByteArray& key);
        bool lost;
    } cases[] = {
        {"whole", [](const QByteArray& key) { return std::optional(key); }, false},
        {"16 bytes", [](const QByteArray& key) { return std::optional(key.first(16)); }, true},
        {"with a newline", [](const QByteArray& key) { return std::optional(key + '\n'); }, true},
        {"missing", [](const QByteArray&) { return std::optional<QByteArray>(); }, true},
    };
    for (const auto& [name, damage, lost] : cases) {
        SCOPED_TRACE(name);
        Testing::ScriptedApp home;
        const QString keyFile = home.DataPath("passwords.key");
        // Protect leaves the key file behind, so it has to run before the key is read.
        const Engine::Json sealed = Common::DroxNtrip::PasswordProtection::Protect("s3cret");
        const QByteArray key = Engine::ReadFile(keyFile).value();
        const Engine::Json account{{"rtkAccountType", 3},  {"rtkFrameType", 8002},   {"account", "surveyor"},
                                   {"password", sealed},   {"ip", "caster.example"}, {"port", "2101"},
                                   {"mount_point", "BASE"}};
        home.StoreUserConfig({{"ntripAccounts", Engine::Json::array({account})}});
        const auto damaged = damage(key);
        if (damaged)
            Engine::WritePrivateFile(keyFile, *damaged);
        else
            QFile::remove(keyFile);

        home.Start();
        home.Frames(2);
        UI::ConfirmationDialog& notice = *home.app.dialogs.yesOnlyConfirmation;
        ASSERT_EQ(notice.IsOn(), lost);
        if (!lost)
            continue;
        EXPECT_THAT(notice.TextMessage.Text().toStdString(), HasSubstr("surveyor @ caster.example:2101"));
        EXPECT_FALSE(notice.TextMessage.Text().contains("s3cret"));
        notice.BtnYes.tap();
        EXPECT_FALSE(notice.IsOn());

        // The operator types the password again, which needs a key.
        ASSERT_TRUE(Common::DroxNtrip::NtripAccountStore(*Settings::userConfig).SaveFirst(Account("s3cret")));
        // With the key missing, both sides are empty: there was nothing to keep, so no .corrupt
        // file may appear.
        EXPECT_EQ(Engine::ReadFile(keyFile + ".corrupt"), damaged);
        EXPECT_EQ(Engine::ReadFile(keyFile).value_or("").size(), 32);
        EXPECT_TRUE(Common::DroxNtrip::NtripAccountStore(*Settings::userConfig).WithLostPasswords().isEmpty());
    }
}

TEST(StoredDataNotice, TellsThatUnreadableSettingsWereResetAndWhereTheyAreKept) {
    Testing::ScriptedApp home;
    // The comma before the closing bracket makes this invalid JSON, although the account in it
    // could still be read by eye.
    Engine::WritePrivateFile(home.DataPath("user_config.json"), R"({"ntripAccounts": [{"account": "surveyor"},]})");
    home.Start();
    home.Frames(2);
    const UI::ConfirmationDialog& notice = *home.app.dialogs.yesOnlyConfirmation;
    ASSERT_TRUE(notice.IsOn());
    EXPECT_THAT(notice.TextMessage.Text().toStdString(), HasSubstr("user_config.json.corrupt"));
    EXPECT_EQ(Engine::ReadFile(home.DataPath("user_config.json.corrupt")),
              R"({"ntripAccounts": [{"account": "surveyor"},]})");
}

} // namespace
