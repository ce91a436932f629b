#include "Scripts/Common/Utils.h"
#include "engine/core/Files.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Quorvel;
using Common::Envelope;
using Engine::Json;
using testing::ElementsAre;

struct HttpUtilsTest : testing::Test, Testing::TestRuntime {
    const QString url = "http://127.0.0.1/api";
    Engine::TaskOwner owner;
    std::vector<bool> outcomes;
    const Utils::CompleteCallback note = [this](bool success) { outcomes.push_back(success); };
};

TEST_F(HttpUtilsTest, AJsonCallSucceedsOnlyWithAnObject) {
    for (const QByteArray& reply : QByteArrayList{"{}", "[]", "<html>", R"({"code":)", QByteArray(100'000, '[')}) {
        Utils::FastGet(url, {}, [this](bool success, const Json&) { note(success); });
        Http().Reply(url, reply);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, false, false, false));
    EXPECT_EQ(log.Count("fail, url=" + url + "\nerr="), 4);
}

TEST_F(HttpUtilsTest, APostTimesOutSilently) {
    Utils::FastPost(url, R"({"name":"楼"})", [this](bool success, const Json&) { note(success); });
    const Engine::HttpRequest request = Http().requests.at(0);
    EXPECT_EQ(request.body, R"({"name":"楼"})");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_TRUE(request.sendOnce);

    Advance(19.9);
    EXPECT_TRUE(outcomes.empty());
    Advance(0.2);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(HttpUtilsTest, ACallbackThatThrowsIsToldOfAFailure) {
    Utils::FastGet(url, {}, [this](bool success, const Json& reply) {
        note(success);
        if (success)
            Envelope::Require(reply);
    });
    Http().Reply(url, R"({"msg":"no code"})");
    EXPECT_THAT(outcomes, ElementsAre(true, false));
}

TEST_F(HttpUtilsTest, DownloadsHandOverTheirBytesAndProgress) {
    QByteArrayList received;
    std::vector<int> percents;
    Utils::DownloadFile(url, DataPath("a"), "Post",
                        owner.Guard([&](bool, const Utils::DownloadHandler& handler) { received += handler.Data(); }),
                        [&](int percent) { percents.push_back(percent); });
    Http().Progress(url, 0.999F);
    Http().Reply(url, "to file");
    Utils::DownloadFile(url, "Get", [&](bool, const auto&, const auto& handler) { received += handler.Data(); });
    Http().Reply(url, "to memory");

    EXPECT_EQ(Http().requests.at(0).method, "POST");
    EXPECT_THAT(received, ElementsAre("to file", "to memory"));
    EXPECT_THAT(percents, ElementsAre(99));
}

TEST_F(HttpUtilsTest, AnEnvelopeNeverReplacesADownloadedFile) {
    for (const QByteArray reply : {"# .PCD", R"({"code":3,"msg":"no such project"})", R"({"code":"0"})"}) {
        Utils::DownloadFile(url, DataPath("a"), "Post", owner.Guard(note), {}, Utils::RefuseEnvelope);
        Http().Reply(url, reply);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    EXPECT_EQ(Engine::ReadFile(DataPath("a")), "# .PCD");
}

TEST_F(HttpUtilsTest, AnUploadThatTheScannerRefusesHasFailed) {
    Common::MultipartForm form;
    form.AddFile("firmware", "a\"\r\nb.bin", "bytes");
    for (const QByteArray reply : {R"({"code":0})", "OK", R"({"code":7,"msg":"bad image"})", R"({"code":false})"}) {
        Utils::UploadFile(url, {}, form, form.Encode(), note);
        Http().Reply(url, reply);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, true, false, false));
    EXPECT_TRUE(log.Has("code=7, msg=bad image"));

    const Engine::HttpRequest& request = Http().requests.at(0);
    const QByteArray boundary = request.headers.at("Content-Type").section("boundary=", 1).toUtf8();
    EXPECT_EQ(request.body,
              "--" + boundary +
                  "\r\nContent-Disposition: form-data; name=\"firmware\"; filename=\"a%22%0D%0Ab.bin\"\r\n"
                  "Content-Type: application/octet-stream\r\n\r\nbytes\r\n--" +
                  boundary + "--\r\n");
}

TEST_F(HttpUtilsTest, TheAwaitedGetThrowsWhenTheRequestFails) {
    const auto fetch = [](QString url, Utils::CompleteCallback note) -> Engine::Task<> {
        const auto reply = co_await Utils::GetRequestAsync(url);
        note(reply.has_value());
    };
    for (int request = 0; request < 3; ++request)
        owner.StartTask(fetch(url, note));
    Http().Reply(url, "{}");
    Http().Reply(url, "[]");
    Http().Fail(url);
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_EQ(log.Count("GetRequestAsync error: "), 1);
}

TEST(HttpUtils, WireFormats) {
    EXPECT_EQ(Utils::WithQuery("http://h/p", {{"name", "a&b +%41#楼"}, {"n", "1"}}),
              "http://h/p?name=a%26b%20%2B%2541%23%E6%A5%BC&n=1");
    EXPECT_EQ(Utils::BuildMultipartFormData("x", "B"), "--B\r\nContent-Disposition: form-data; name=\"file\"; \"\r\n"
                                                       "Content-Type: application/octet-stream\r\n\r\nx\r\n--B--\r\n");

    EXPECT_EQ(Envelope::Parse(R"({"code":2,"msg":"gone","data":null})").value().msg, "gone");
    EXPECT_EQ(Envelope::From(Json::parse(R"({"code":-3})")).value().code, -3);
    for (const char* code : {"false", "0.4", "0.0", R"("0")", "null", "4294967296"})
        EXPECT_FALSE(Envelope::From(Json::parse(QString(R"({"code":%1})").arg(code).toStdString()))) << code;
    for (const char* other : {R"({"code":2,"msg":"gone"})", R"({"code":{},"msg":"","data":1})", "PNG code msg data"})
        EXPECT_FALSE(Envelope::Parse(other)) << other;
}

} // namespace
