/*
 * Pins down the small value types and their text forms: versions, enums, log lines, timing and
 * frame figures, encoded text and the records exchanged with the cloud. Most checks compare whole
 * strings, so a change in order, padding or default values fails them. Time is passed in by hand
 * where it matters, which makes the figures exact.
 */
#include "Scripts/Common/AppInfo.h"
#include "Scripts/Common/DeEn.h"
#include "Scripts/Common/Deployment.h"
#include "Scripts/Common/FPS.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/TimeCost.h"
#include "Scripts/Common/Types.h"
#include "Scripts/Common/UserData.h"
#include "tests/support/TestRuntime.h"

#include <QVector2D>

namespace {

using namespace Quorvel;
using namespace Quorvel::Common;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Types::RtkFrameType;

TEST(Version, IsFoundAnywhereInAText) {
    // A number after a "v" is preferred to a plain one, and a dotted one to a single one: "v1
    // v2.3" gives v2.3. A lone "5" is no version, a fifth part is dropped, and a part too large
    // for 64 bits gives nothing.
    const std::pair<QString, QString> cases[] = {
        {"V4.1", "v4.1.0.0"},
        {"v 4.1", "v4.1.0.0"},
        {"4.3.0.12", "v4.3.0.12"},
        {"v5", "v5.0.0.0"},
        {"v4.1.2.3.9", "v4.1.2.3"},
        {"1.2.3.4 firmware v4.1 beta", "v4.1.0.0"},
        {"v1 v2.3", "v2.3.0.0"},
        {"5", ""},
        {"", ""},
        {"v99999999999999999999", ""},
    };
    for (const auto& [text, version] : cases)
        EXPECT_EQ(ToText(Version::TryParse(text)), version) << text.toStdString();
}

TEST(Version, ComparesPartByPart) {
    const Version version{4, 1};
    // Missing parts count as zero and parts compare as numbers, so 4.10 is above 4.1.
    EXPECT_TRUE(version >= "v4.1" && version <= "v4.1" && version > "v4.0.9.9" && version < "v4.10");
    EXPECT_TRUE(version > "no version");
    // Parts have to be compared, not subtracted: in unsigned arithmetic 0 - UINT64_MAX wraps to 1
    // and would turn the order round.
    EXPECT_LT(version.CompareTo({4, 1, 0, UINT64_MAX}), 0);
    EXPECT_EQ(version.ToString(2), "v4.1");
}

TEST(Enum, ConvertsBetweenNamesAndValues) {
    EXPECT_EQ(ParseEnum<RtkFrameType>("CGCS2000"), RtkFrameType::CGCS2000);
    EXPECT_FALSE(ParseEnum<RtkFrameType>("wgs84"));
    // Cut to 32 bits this would be 8002, so the range has to be checked before narrowing.
    EXPECT_FALSE(ToEnum<RtkFrameType>((1LL << 32) + 8002));
    EXPECT_EQ(EnumValues<RtkFrameType>().front(), RtkFrameType::WGS84);
    // A value without a name is printed as its number.
    EXPECT_EQ(Engine::Format("{0} {1}", Types::StateRecordType::StateUnknown, RtkFrameType{7}), "StateUnknown 7");
}

TEST(Log, TagsEveryLineAndNamesVariables) {
    const Testing::LogCapture log;
    LOG::LogErr("x");
    EXPECT_EQ(log.entries.at(0).message, "<color=red>[Quorvel Error] </color>x");
    // Errors are written with the ordinary log type; the red tag in the text is what marks them.
    EXPECT_EQ(log.entries.at(0).type, Engine::LogType::Log);

    const struct {
        RtkFrameType frame = RtkFrameType::WGS84;
        std::optional<int> absent;
    } state;
    // The macro drops the object in front of the member's name. An empty optional loses its name
    // too, whereas PrintVariable keeps the key it is given and prints nothing after it.
    LOG_VARIABLE(state.frame);
    LOG_VARIABLE(state.absent);
    LOG_VARIABLE(QVector2D(1, 2));
    LOG::PrintVariable("key", state.absent);
    EXPECT_THAT(log.Lines("Debug"),
                ElementsAre("[Quorvel Debug] frame=WGS84", "[Quorvel Debug] UnknownName=UnknownValue",
                            "[Quorvel Debug] QVector2D(1, 2)=(1.00, 2.00)", "[Quorvel Debug] key="));
}

TEST(TimeCost, KeepsTheScaledFigures) {
    // The clock returns this variable, so time passes only where the test adds to it.
    Debug::TimeCost::TimePoint now;
    Debug::TimeCost cost("probe", [&now] { return now; });
    now += 10ms;
    cost.toc();
    now += 20ms;
    // toc() does not restart the measurement, so this one reads 10 + 20 = 30 ms; only tic() sets a
    // new start.
    cost.toc();
    cost.tic();
    now += 43ms;
    // The return value is unscaled, but 43 * 0.5 = 21.5 goes into the figures. The average is (10
    // + 30 + 21.5) / 3 = 20.5.
    EXPECT_EQ(cost.toc(0.5), 43);
    EXPECT_THAT((QStringList{cost.timeCostCur(), cost.timeCostAver(), cost.timeCostMax(), cost.timeCostMin()}),
                ElementsAre("21.500ms", "20.500ms", "30.000ms", "10.000ms"));
}

TEST(FPS, PrintsTheLatchedCountsInOrder) {
    FPS fps;
    fps["system"].count = 60;
    fps["cloud"].count = 10;
    for (auto& [name, counter] : fps)
        counter.Capture();
    // Capturing also resets the count, so a second capture with no frames between latches 0. The
    // output follows the order of first use, not the alphabet.
    fps["cloud"].Capture();
    EXPECT_EQ(fps.ToString(), "{system=60; cloud=0; }");
}

TEST(DeEn, MatchesKnownVectors) {
    const Testing::TestRuntime runtime;
    EXPECT_EQ(DeEn::EncryptByReverseBits("abc"), "np2c");
    EXPECT_EQ(DeEn::DecryptByReverseBits("np2c"), "abc");
    EXPECT_THROW(DeEn::DecryptByReverseBits("np2*"), Engine::Error);

    // Made with the key and vector of
    //   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:field-day -kdfopt salt:0123456789
    //       -kdfopt iter:10000 PBKDF2
    // given to openssl enc -aes-256-cbc -base64.
    const QString cipher = "zrnPMouWEaiSVAtEHfcYxCsqXNwFBG1B1rmeL2RCtws=";
    // Puts in the salt of the vector above and checks in passing that the one it replaces has ten
    // characters.
    EXPECT_EQ(std::exchange(Deployment::Current().aesSalt, "0123456789").size(), 10);
    // The 48 derived bytes are a 32-byte key followed by a 16-byte initialisation vector.
    EXPECT_EQ(DeEn::EncryptByAes256("Control point 控制点 17", "field-day"), cipher);
    EXPECT_EQ(DeEn::DecryptByAes256(cipher, "field-day"), "Control point 控制点 17");
    EXPECT_THROW(DeEn::DecryptByAes256(cipher, "wrong"), Engine::Error);
}

TEST(CloudRecords, KeepTheirWireFormat) {
    EXPECT_EQ(Engine::ToCompactText(UserData().ToJson()),
              R"({"version":{"this":"v2.0","app":"","firmware":"","studio":""},)"
              R"("data_type":0,"device_sn":"","identifier":"","data":""})");

    // Name and version are taken from the last part of the URL; the v9 of its folder must not be
    // mistaken for the version.
    EXPECT_EQ(ToText(AppInfo::Parse(R"({"data": {"ossApkUrl": "v9/a_v1.2.apk", "versionDescription": "new"}})")),
              "{name=a_v1.2.apk; description=new; url=v9/a_v1.2.apk; version=v1.2.0.0; }");
    EXPECT_FALSE(AppInfo::Parse(R"({"data": []})"));
}

} // namespace
