#include "Scripts/Common/Extensions.h"
#include "Scripts/Common/JsonLoader.h"
#include "Scripts/Common/Types.h"
#include "engine/core/Files.h"
#include "tests/support/TestRuntime.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace Quorvel::Common;
using namespace Quorvel::Common::Extensions;
using Engine::Json;
using Quorvel::Types::CamResType;
using testing::ElementsAre;

template <typename T>
std::optional<T> Read(const char* text) {
    return JsonToken(Json::parse(text)).As<T>();
}

TEST(JsonToken, ScalarsConvertIntoEachOtherWithinRange) {
    EXPECT_EQ(Read<int>("2.5"), 2);
    EXPECT_EQ(Read<int>("3.5"), 4);
    EXPECT_EQ(Read<int>(R"("12")"), 12);
    EXPECT_EQ(Read<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Read<float>(R"("1.5")"), 1.5F);
    EXPECT_EQ(Read<bool>(R"("True")"), true);
    EXPECT_EQ(Read<QString>("48.5"), "48.5");
    EXPECT_EQ(Read<CamResType>("8"), CamResType::Res504x380);

    for (const char* text : {"null", "[1]", "{}", R"("abc")", R"("1.5")", "2147483648", "-1e300"})
        EXPECT_FALSE(Read<int>(text)) << text;
    for (const char* text : {"-1", R"("-1")", "18446744073709551616"})
        EXPECT_FALSE(Read<std::uint64_t>(text)) << text;
    for (const char* text : {"1e300", R"("nan")"})
        EXPECT_FALSE(Read<float>(text)) << text;
    EXPECT_FALSE(Read<CamResType>("3"));
}

TEST(Extensions, EveryMissGivesTheDefaultAndItsOwnLine) {
    const Json json = Json::parse(R"({"null": null, "text": "abc", "a": {"b": {"n": 7, "list": []}}})");
    const Testing::LogCapture log;

    EXPECT_EQ(SafeGet_ByPath(json, 5, {"a", "b", "n"}), 7);
    EXPECT_TRUE(SafeGetChildToken(json, {"a", "b"})["n"]);
    EXPECT_EQ(SafeGet(json, "null", 5), 5);
    EXPECT_FALSE(SafeGetChildToken(json, {"a", "b", "list"}));
    EXPECT_FALSE(SafeGetChildToken(json, {"text", "b"}));
    EXPECT_TRUE(log.entries.empty());

    EXPECT_EQ(SafeGet({}, "n", 5), 5);
    EXPECT_EQ(SafeGet(json, "n", 5), 5);
    EXPECT_EQ(SafeGet(json, "text", 5), 5);
    EXPECT_FALSE(SafeGetChildToken(json, {"x", "b"}));
    EXPECT_FALSE(SafeGetChildToken(json, {"a", "x", "n"}));
    EXPECT_EQ(SafeGet_ByPath(json, 5, {"a", "x"}), 5);
    EXPECT_EQ(SafeGet_ByPath(json, 5, {"text", "x"}), 5);
    EXPECT_THAT(log.Lines(),
                ElementsAre("JToken is Null !", "JToken get key[n]  is null !",
                            "JToken get key[text], Get value failed !", "JToken get ChildToken: x is null !",
                            "JToken get NodeToken: a/x/, value is null !", "JToken get pathNode: x, value is null !",
                            "JToken get path node, value is null !"));
}

struct JsonLoaderTest : testing::Test, Testing::TestRuntime {
    const QString path = DataPath("store.json");
};

TEST_F(JsonLoaderTest, SavesPrivatelyAndLogsNoPassword) {
    JsonLoader store(path);
    store.SetParam("size", 0.1F);
    store.SetParam("resolution", CamResType::Res504x380);
    store.SetParam("accounts", Json::array({{{"account", "ann"}, {"password", "hunter2"}}}));
    EXPECT_FALSE(QFile::exists(path));
    store.Save();

    EXPECT_TRUE(Engine::ReadFile(path)->startsWith("{\n  \"size\": 0.1,\n  \"resolution\": 8,"));
    EXPECT_EQ(JsonLoader(path).data(), store.data());
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(log.Has("ann"));
    EXPECT_FALSE(log.Has("hunter2"));
}

TEST_F(JsonLoaderTest, AValueThatDoesNotFitGivesTheDefault) {
    Engine::WritePrivateFile(path, "\xEF\xBB\xBF"
                                   R"({"": 1, "port": "9089", "text": "x", "null": null, "object": {}})");
    const JsonLoader store(path);
    EXPECT_EQ(store.GetParam("port", 0), 9089);
    EXPECT_EQ(store.GetParam("", 5), 5);
    EXPECT_EQ(store.GetParam("text", 5), 5);
    EXPECT_EQ(store.GetParam("port", CamResType::Res504x380), CamResType::Res504x380);
    EXPECT_EQ(store.GetParam("object", Json::array()), Json::array());
    EXPECT_TRUE(store.GetParam("null", "default").isNull());
}

TEST_F(JsonLoaderTest, AFileThatDoesNotParseIsSetAsideBeforeItIsReplaced) {
    for (const QByteArray broken : {R"({"accounts": [1,)", "[]"}) {
        Engine::WritePrivateFile(path, broken);
        JsonLoader store(path);
        EXPECT_EQ(store.data(), Json::object());
        store.Save();
        store.Save();
    }
    EXPECT_EQ(Engine::ReadFile(path), "{}");
    EXPECT_EQ(Engine::ReadFile(path + ".corrupt"), R"({"accounts": [1,)");
    EXPECT_EQ(Engine::ReadFile(path + ".corrupt-2"), "[]");
    EXPECT_FALSE(QFile::exists(path + ".corrupt-3"));
}

/// Saves while no file may grow beyond a few bytes, as on a full disk.
void SaveOnFullDisk(JsonLoader& store) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    store.Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
}

TEST_F(JsonLoaderTest, AFailedSaveLeavesTheOldFile) {
    for (const QByteArray content : {R"({"a": 1})", "broken"}) {
        Engine::WritePrivateFile(path, content);
        JsonLoader store(path);
        store.SetParam("b", 2);
        SaveOnFullDisk(store);
        EXPECT_EQ(Engine::ReadFile(path), content);
    }
    EXPECT_EQ(log.Count("[Quorvel Error] Cannot write"), 2);
    EXPECT_FALSE(log.Has("has been saved!"));
}

} // namespace
