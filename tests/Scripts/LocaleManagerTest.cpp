/*
 * Checks which translation table is in force when the app follows the phone, when the user chooses
 * a language, and when a stored value or a key is unknown. Start stores the choice before the
 * settings come up, and Sample translates one fixed key, so its text tells which table is in use.
 */
#include "tests/support/TestSettings.h"

#include <QCoreApplication>

namespace {

using namespace Quorvel;

struct LocaleManagerTest : testing::Test, Testing::TestRuntime {
    LocaleManager& Start(int stored) {
        return Testing::StartSettings(*this, {{"NominalLocaleType", stored}}).localeManager;
    }

    static QString Sample() { return LocaleManager::tr("未连接"); }
};

TEST_F(LocaleManagerTest, FollowsThePhoneUntilALanguageIsChosen) {
    phone.systemLocale = QLocale("ja_JP");
    LocaleManager& manager = Start(-1);
    EXPECT_EQ(Sample(), "未接続");

    int changes = 0;
    LocaleManager::LocaleChanged.AddListener(&manager, [&changes] { ++changes; });
    // The region decides between the two Chinese tables, and German, which has no table, falls to
    // English. Each text differs from the one before, so four steps give four notifications.
    for (const auto& [system, text] :
         {std::pair("fr_CA", "Non connecté"), {"zh_HK", "未連線"}, {"zh_CN", "未连接"}, {"de_DE", "Not connected"}}) {
        phone.systemLocale = QLocale(system);
        Advance(3);
        EXPECT_EQ(Sample(), text);
    }
    EXPECT_EQ(changes, 4);

    manager.SetNominalLocale("Spanish");
    // The chosen language must hold although the phone's locale moves on.
    phone.systemLocale = QLocale("ko_KR");
    Advance(3);
    EXPECT_EQ(Sample(), "Sin conexión");
    EXPECT_EQ(Testing::StoredUserConfig(*this)["NominalLocaleType"], 3);
}

TEST_F(LocaleManagerTest, ThePickersRowsChooseTheTablesInOrder) {
    LocaleManager& manager = Start(0);
    const QStringList texts{"Not connected", "未连接", "未連線",        "Sin conexión", "Non connecté",
                            "Не подключено", "未接続", "Não conectado", "연결 안 됨"};
    for (int table = 0; table < texts.size(); ++table) {
        // Tables start at row 2: Spanish is table 3, so row 5 selects it.
        manager.SetNominalLocale(table + 2);
        EXPECT_EQ(Sample(), texts[table]);
        EXPECT_EQ(QCoreApplication::translate("AnyQmlFile", "未连接"), texts[table]);
    }
    // An unknown row or name leaves the last choice, Korean, as it was.
    manager.SetNominalLocale(99);
    manager.SetNominalLocale("Klingon");
    EXPECT_EQ(LocaleManager::GetNominalLocale(), NominalLocaleType::Korean);
    manager.SetNominalLocale(0);
    EXPECT_EQ(LocaleManager::GetNominalLocale(), NominalLocaleType::FollowSystem);
}

TEST_F(LocaleManagerTest, FallsBackToTheDefaultAndThenToTheKey) {
    LocaleManager& manager = Start(42);
    EXPECT_EQ(Sample(), "未连接");

    manager.SetNominalLocale(NominalLocaleType::English);
    EXPECT_EQ(LocaleManager::tr("无此键"), "无此键");
    // A fallback that is given wins over the key, even when it is empty.
    EXPECT_EQ(LocaleManager::tr("无此键", ""), "");
}

} // namespace
