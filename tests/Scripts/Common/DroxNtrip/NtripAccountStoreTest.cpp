#include "Scripts/Common/DroxNtrip/NtripAccountStore.h"

#include "Scripts/Common/DroxNtrip/PasswordProtection.h"
#include "engine/core/Files.h"
#include "tests/support/TestRuntime.h"

#include <QDir>

namespace Quorvel::Common::DroxNtrip {
namespace {

using Engine::Json;
using PasswordProtection::Protect;
using PasswordProtection::Unprotect;
using testing::ElementsAre;

const QString Password = "s3cret-密码";

SavedNtripAccount Account(const QString& name, int frame = 8002) {
    return {3, frame, name, Password, "caster.example", "2101", "BASE"};
}

class StoredAccounts : public testing::Test, public Testing::TestRuntime {
protected:
    Json OnDisk() const { return JsonLoader(config.path()).GetParam("ntripAccounts", Json::array()); }

    JsonLoader config{DataPath("user_config.json")};
    NtripAccountStore store{config};
};

TEST_F(StoredAccounts, APasswordIsSealedAfreshUnderTheBestKeyAtHand) {
    const QString byFile = Protect(Password);
    EXPECT_TRUE(byFile.startsWith("aes-256-gcm:keyfile:"));
    EXPECT_NE(Protect(Password), byFile);
    EXPECT_EQ(QFile::permissions(DataPath("passwords.key")) & 0x0077, 0) << "group and others may not read the key";

    phone.GetKeyStore().SetPlatformKey(Engine::KeyStore::GenerateKey());
    const QString byPlatform = Protect(Password);
    EXPECT_TRUE(byPlatform.startsWith("aes-256-gcm:keystore:"));
    EXPECT_EQ(Unprotect(byPlatform), Password);
    EXPECT_EQ(Unprotect(byFile), Password);

    QString altered = byFile;
    altered[40] = altered[40] == 'A' ? 'B' : 'A';
    for (const QString& bad : {altered, byFile.left(30), QString(byFile).replace("keyfile", "keystore")})
        EXPECT_EQ(Unprotect(bad), std::nullopt) << bad.toStdString();
}

TEST_F(StoredAccounts, TheLatestStandsFirstAndOnce) {
    for (const auto& account : {Account("a"), SavedNtripAccount::Disabled(), Account("a", 8001), Account("a")})
        ASSERT_TRUE(store.SaveFirst(account));
    EXPECT_THAT(store.Read(), ElementsAre(Account("a"), Account("a", 8001), SavedNtripAccount::Disabled()));
    EXPECT_EQ(Engine::ToCompactText(OnDisk()[2]), R"({"rtkAccountType":0,"rtkFrameType":0,"account":"",)"
                                                  R"("password":"","ip":"","port":"","mount_point":""})");
    EXPECT_FALSE(Engine::ReadFile(config.path())->contains("s3cret") || log.Has("s3cret"));

    EXPECT_TRUE(store.MoveToFront(2));
    EXPECT_TRUE(store.Remove(1));
    EXPECT_FALSE(store.Remove(2) || store.MoveToFront(-1));
    config.Reload();
    EXPECT_THAT(store.Read(), ElementsAre(SavedNtripAccount::Disabled(), Account("a", 8001)));
}

TEST_F(StoredAccounts, ASaveProtectsPlainPasswordsAndLeavesDamageAlone) {
    const QString foreign = "aes-256-gcm:keystore:" + QString(48, 'A');
    const Json list{{{"password", Password}, {"port", 2102}}, 7, {{"password", foreign}, {"port", "x"}, {"ip", {1}}}};
    config.SetParam("ntripAccounts", list);
    store.Save();

    EXPECT_TRUE(PasswordProtection::IsProtected(OnDisk()[0]["password"].get<QString>()));
    EXPECT_EQ(OnDisk()[1], list[1]);
    EXPECT_EQ(OnDisk()[2], list[2]);
    const auto read = store.Read();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].ToNtripAccount(), (NtripAccount{.password = Password, .port = 2102}));
    EXPECT_EQ(read[1], SavedNtripAccount());
    EXPECT_EQ(read[2].ToNtripAccount(), NtripAccount{.port = 0});
}

TEST_F(StoredAccounts, AnAccountTypedAgainWhileItsKeyIsMissingStandsOnce) {
    const auto sealedUnderMissingKey = [](const QString& name) {
        return Json{{"rtkAccountType", 3},    {"rtkFrameType", 8002},
                    {"account", name},        {"password", "aes-256-gcm:keystore:" + QString(48, 'A')},
                    {"ip", "caster.example"}, {"port", "2101"},
                    {"mount_point", "BASE"}};
    };
    config.SetParam("ntripAccounts", Json{sealedUnderMissingKey("a"), sealedUnderMissingKey("b")});

    ASSERT_TRUE(store.SaveFirst(Account("a")));
    EXPECT_THAT(store.Read(),
                ElementsAre(Account("a"), SavedNtripAccount{3, 8002, "b", "", "caster.example", "2101", "BASE"}));
    EXPECT_EQ(OnDisk()[1], sealedUnderMissingKey("b"));
}

TEST_F(StoredAccounts, WithoutAKeyNothingIsStoredInClear) {
    QDir().mkdir(DataPath("passwords.key"));
    EXPECT_FALSE(store.SaveFirst(Account("a")));
    EXPECT_TRUE(store.Read().empty());
    EXPECT_TRUE(log.Has("Cannot protect an NTRIP password"));
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
