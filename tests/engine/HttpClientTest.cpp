/*
 * Runs the HTTP client against loopback servers that answer with raw bytes, then checks the
 * response, the download folder and what the server received. Send starts a request and stores its
 * result in the shared response, Fetch also waits for it, and AwaitRequest hands out the server's
 * socket so that a test can write the reply by hand. Before a test begins, cloud.pcd already holds
 * "older", which shows whether a failed download touched it. The server's list of requests keeps
 * growing, so loops that read its first entry clear it first.
 */
#include "engine/core/Files.h"
#include "engine/network/NetworkTransport.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TestRuntime.h"

#include <QScopeGuard>

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::HasText;
using Testing::RawHttpServer;

// The constructor's body can use folder and file although they are declared further down, because
// members are initialized before the body runs. DataPath comes from the TestRuntime base, which is
// built before them.
struct HttpClientTest : testing::Test, Testing::TestRuntime {
    HttpClientTest() : TestRuntime(Testing::Network::Loopback) {
        QDir().mkpath(folder.path());
        WritePrivateFile(file, "older");
    }

    // Clears the last response first; otherwise a second Fetch would stop waiting at once and
    // return the result of the request before it. The callback captures the fixture, not the
    // request.
    void Send(HttpRequest request) {
        response.reset();
        HttpClient::Current().Send(std::move(request), [this](HttpResponse result) { response = std::move(result); });
    }

    // EXPECT_TRUE doesn't end the test when the wait fails. It is value() that throws then, so a
    // missing response can't be read as a result.
    HttpResponse Fetch(HttpRequest request) {
        Send(std::move(request));
        EXPECT_TRUE(WaitUntil([this] { return response.has_value(); }));
        return response.value();
    }

    // Returns the socket of the first request in the list, not of the latest, so a test that sends
    // several has to clear the list in between. at(0) throws if no request came.
    QTcpSocket& AwaitRequest() {
        EXPECT_TRUE(WaitUntil([this] { return !server.requests.empty(); }));
        return *server.requests.at(0).socket;
    }

    // Hidden files are listed too, so that a partial download left under a hidden name shows up.
    QStringList FolderContent() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // The content shows that the file wasn't overwritten, and the listing that no other file was
    // left beside it.
    void ExpectOnlyTheOlderFile() const {
        EXPECT_EQ(ReadFile(file), "older");
        EXPECT_THAT(FolderContent(), ElementsAre("cloud.pcd"));
    }

    RawHttpServer server;
    const QDir folder{DataPath("downloads")};
    const QString file = folder.filePath("cloud.pcd");
    std::optional<HttpResponse> response;
};

TEST_F(HttpClientTest, FollowsARedirectAndReplacesTheFileWithTheWholeDownload) {
    // Three million bytes, so the body can't arrive in a single read.
    const QByteArray content = QByteArray("0123456789").repeated(300'000);
    RawHttpServer mirror;
    mirror.AnswerWith(RawHttpServer::Reply(content));
    // The redirect has a body of its own, "moved", which must not end up in the file.
    server.AnswerWith(RawHttpServer::Reply("moved", 302, "Location: " + mirror.Url().toUtf8() + "\r\n"));

    EXPECT_TRUE(Fetch({.url = server.Url("/a?name=x%26y%2B%25"), .filePath = file}).Succeeded());
    // The escapes stand for "&", "+" and "%". They have to reach the server as written, since a
    // decoded "&" would split the value of name in two.
    EXPECT_THAT(server.requests.at(0).head, HasText("GET /a?name=x%26y%2B%25 "));
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print megabytes of content.
    EXPECT_TRUE(ReadFile(file) == content);
    EXPECT_THAT(FolderContent(), ElementsAre("cloud.pcd"));
}

TEST_F(HttpClientTest, AFailedDownloadLeavesTheOlderFileAndNothingElse) {
    // Pairs each answer with the failure expected of it: a bad status, a reply without its last
    // four bytes, a redirect to a local file, and bodies or headers that the accept function turns
    // down. A refusal by accept counts as Content, not as Connection.
    const std::pair<QByteArray, HttpFailure> cases[] = {
        {RawHttpServer::Reply("not here", 404), HttpFailure::Status},
        {RawHttpServer::Reply("a whole body").chopped(4), HttpFailure::Connection},
        {"", HttpFailure::Connection},
        {RawHttpServer::Reply("", 302, "Location: file:///etc/hostname\r\n"), HttpFailure::Connection},
        {RawHttpServer::Reply("refused"), HttpFailure::Content},
        {RawHttpServer::Reply("fine", 200, "X-Verdict: refused\r\n"), HttpFailure::Content},
    };
    // Looks for the header in lower case although the server sends "X-Verdict", so the lookup also
    // relies on how HttpHeaders treats the case of names.
    const auto accept = [](const HttpHeaders& headers, const QByteArray& head) {
        return head != "refused" && !headers.contains("x-verdict");
    };
    // The older file is written only once, by the fixture. Each round therefore also depends on
    // the rounds before it having left the file alone.
    for (const auto& [answer, failure] : cases) {
        SCOPED_TRACE(answer.toStdString());
        server.AnswerWith(answer);
        EXPECT_EQ(Fetch({.url = server.Url(), .filePath = file, .acceptFile = accept}).failure, failure);
        ExpectOnlyTheOlderFile();
    }

    server.AnswerWith(RawHttpServer::Reply("fine"));
    // The answer is good this time, but the folder "missing" was not created, so the file can't be
    // written there. That too is reported as Content.
    EXPECT_EQ(Fetch({.url = server.Url(), .filePath = folder.filePath("missing/a")}).failure, HttpFailure::Content);
}

TEST_F(HttpClientTest, ADownloadIsKeptOnlyWhenItsEndIsProven) {
    // 17 bytes repeated 400 times and "END" make 6803 bytes. Half of that is 3401, which is 200
    // repeats and a "c", so a cut body can't end in "END" by chance.
    const QByteArray whole = QByteArray("cloud of points, ").repeated(400) + "END";
    const QByteArray deflated = qCompress(whole).sliced(4); // Without Qt's own length before the zlib stream.
    const auto cut = [](const QByteArray& bytes) { return bytes.first(bytes.size() / 2); };
    const auto lengthOf = [](const QByteArray& body) {
        return "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    };
    // Leaves out the blank line that ends the headers. Each case adds either further headers or
    // that line itself.
    const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    const QByteArray encoded = head + lengthOf(deflated) + "Content-Encoding: deflate\r\n\r\n";
    // Gives the size of the one chunk in hexadecimal, 1a93 for 6803 bytes. The cases add the
    // chunk's data and, where the reply is whole, the final chunk of size zero.
    const QByteArray chunked =
        head + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(whole.size(), 16) + "\r\n";
    // Reads the received bytes and accepts them only if they end in "END".
    const auto provesWhole = [](QIODevice& bytes) { return bytes.readAll().endsWith("END"); };
    // An empty kept means that the download has to fail and leave the older file; otherwise it
    // holds the exact bytes expected in the file.
    struct Case {
        const char* name;
        QByteArray answer;
        bool withJudge;
        std::optional<QByteArray> kept;
    };
    // A matching Content-Length is proof enough without a judge. Chunked replies and replies that
    // end with the close need the judge's consent, and fail without one even when they are whole.
    // The encoded case keeps the deflated bytes as they came, because its length counts those and
    // not the decoded text.
    const Case cases[] = {
        {"with its length", head + lengthOf(whole) + "\r\n" + whole, false, whole},
        {"with its length, cut", head + lengthOf(whole) + "\r\n" + cut(whole), false, {}},
        {"with its length, cut after the head", head + lengthOf(whole) + "\r\n", false, {}},
        {"encoded, with its length", encoded + deflated, false, deflated},
        {"encoded, with its length, cut", encoded + cut(deflated), false, {}},
        {"chunked, shown whole", chunked + whole + "\r\n0\r\n\r\n", true, whole},
        {"chunked, cut", chunked + cut(whole), true, {}},
        {"chunked, unjudged", chunked + whole + "\r\n0\r\n\r\n", false, {}},
        {"without a length, shown whole", head + "\r\n" + whole, true, whole},
        {"without a length, cut", head + "\r\n" + cut(whole), true, {}},
        {"without a length, cut after the head", head + "\r\n", true, {}},
        {"without a length, unjudged", head + "\r\n" + whole, false, {}},
    };
    for (const auto& [name, answer, withJudge, kept] : cases) {
        SCOPED_TRACE(name);
        // A successful case replaces the file, so the older content is put back before each case.
        WritePrivateFile(file, "older");
        // Makes at(0) below the request of this case and not of the first one.
        server.requests.clear();
        server.AnswerWith(answer);
        HttpRequest request{.url = server.Url(), .filePath = file};
        if (withJudge)
            request.provesWhole = provesWhole;
        EXPECT_EQ(Fetch(request).Succeeded(), kept.has_value());
        if (kept)
            EXPECT_TRUE(ReadFile(file) == *kept);
        else
            ExpectOnlyTheOlderFile();
        // Else Qt would decode the body, and the length would no longer be of the bytes that came.
        EXPECT_THAT(server.requests.at(0).head.toLower(), HasText("accept-encoding: identity\r\n"));
    }
}

// Qt 6.4 can miss the cut when the head, the chunks and the close all come at once; here the close comes later.
TEST_F(HttpClientTest, AChunkedDownloadThatBreaksOffFails) {
    bool active = false;
    NetworkTransport transport;
    const auto exchange = transport.Start({.url = server.Url(), .filePath = file},
                                          {[&] { active = true; }, [this](HttpResponse end) { response = end; }});
    QTcpSocket& socket = AwaitRequest();
    // One whole chunk of four bytes, without the chunk of size zero that would end the body.
    socket.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n");
    ASSERT_TRUE(WaitUntil([&] { return active; }));
    socket.disconnectFromHost();
    ASSERT_TRUE(WaitUntil([this] { return response.has_value(); }));
    EXPECT_EQ(response->failure, HttpFailure::Connection);
    ExpectOnlyTheOlderFile();
}

TEST_F(HttpClientTest, AReplyLargerThanTheRequestTakesFailsUnkept) {
    constexpr qsizetype MiB = 1 << 20;
    // Announces 80 MiB but sends only "codes". The rest never comes, so TooLarge has to follow
    // from the announced length alone.
    const QByteArray announced = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(80 * MiB) + "\r\n\r\ncodes";
    QByteArray unannounced = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Twenty chunks of hexadecimal 100000 bytes, 1 MiB each, make 20 MiB. No length is announced,
    // so the limit of 16 MiB can only be noticed while the body arrives.
    for (int chunk = 0; chunk < 20; ++chunk)
        unannounced += "100000\r\n" + QByteArray(MiB, '#') + "\r\n";
    unannounced += "0\r\n\r\n";
    for (const QByteArray& answer : {announced, unannounced}) {
        server.AnswerWith(answer);
        const HttpResponse result = Fetch({.url = server.Url(), .largestBody = 16 * MiB});
        EXPECT_EQ(result.failure, HttpFailure::TooLarge) << result.error.toStdString();
        EXPECT_TRUE(result.body.isEmpty());
    }
    // A body of exactly the limit is still taken, so the limit is inclusive.
    server.AnswerWith(RawHttpServer::Reply(QByteArray(16 * MiB, '#')));
    EXPECT_EQ(Fetch({.url = server.Url(), .largestBody = 16 * MiB}).body.size(), 16 * MiB);
}

TEST_F(HttpClientTest, FetchesOnlyHttpAndHttps) {
    // The file URL names a file that exists, so its failure isn't due to a missing file. The third
    // URL has a port but no host. All of them have to end in a response, as Fetch waits for one.
    for (const QString& url : {"file://" + file, QString("data:,text"), QString("http://:8080/api"), QString()})
        EXPECT_EQ(Fetch({.url = url}).failure, HttpFailure::Connection) << url.toStdString();
}

TEST_F(HttpClientTest, ATimeoutEndsTheRequestAndItsConnection) {
    // The server has no answer set, so the request hangs until the test moves the clock.
    Send({.url = server.Url(), .timeoutSeconds = 200});
    QTcpSocket& socket = AwaitRequest();
    Advance(130);
    EXPECT_FALSE(response);
    // 130 and 70 seconds add up to the timeout of 200. The response is read right after this
    // without a wait, so Advance itself has to deliver it.
    Advance(70);
    EXPECT_EQ(response.value().failure, HttpFailure::Timeout);
    // The close still has to travel through the real loopback connection, which is why this waits
    // while the timeout didn't.
    EXPECT_TRUE(WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(HttpClientTest, ADownloadMayBeSlowButNotStall) {
    bool progressed = false;
    Send({.url = server.Url(), .filePath = file, .onProgress = [&](float) { progressed = true; }});
    QTcpSocket& socket = AwaitRequest();
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
    for (int piece = 0; piece < 3; ++piece) {
        // Sends four more bytes at each poll until progress is reported, then resets the flag so
        // that the next round needs fresh progress.
        ASSERT_TRUE(WaitUntil([&] { return socket.write("more"), std::exchange(progressed, false); }));
        // Three pauses of 40 seconds make two minutes, longer than the minute allowed for a stall,
        // though each pause alone is shorter. Only a limit on the whole download would fail here.
        Advance(40);
        ASSERT_FALSE(response);
    }
    // Bytes of the last piece may still be on their way, and the minute counts from them.
    ASSERT_TRUE(WaitUntil([this] { return Advance(1), response.has_value(); }, 120));
    EXPECT_EQ(response->failure, HttpFailure::Timeout);
    ExpectOnlyTheOlderFile();
}

TEST_F(HttpClientTest, StoppingTheTaskAbortsItsDownload) {
    bool progressed = false;
    // Takes the request by value, so it lives in the coroutine's frame while the fetch is
    // suspended.
    const auto download = [](HttpRequest request) -> Task<> {
        co_await HttpClient::Current().Fetch(request);
        ADD_FAILURE() << "The stopped task went on.";
    };
    TaskOwner owner;
    owner.StartTask(download({.url = server.Url(), .filePath = file, .onProgress = [&](float) { progressed = true; }}));
    QTcpSocket& socket = AwaitRequest();
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
    // Stops the task only once body bytes have been reported, so that a download under way is
    // aborted.
    ASSERT_TRUE(WaitUntil([&] { return socket.write("more"), progressed; }));

    owner.StopAllTasks();
    // Checked without waiting: whatever was written so far has to be gone when StopAllTasks
    // returns.
    ExpectOnlyTheOlderFile();
    EXPECT_TRUE(WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(HttpClientTest, AnUploadReportsItsProgress) {
    const QByteArray body = QByteArray("firmware").repeated(1'000'000);
    std::vector<float> progress;
    server.AnswerWith(RawHttpServer::Reply("stored"));

    const auto note = [&](float fraction) { progress.push_back(fraction); };
    EXPECT_EQ(Fetch({.method = "POST", .url = server.Url(), .body = body, .onProgress = note}).body, "stored");
    EXPECT_TRUE(server.requests.at(0).body == body);
    ASSERT_FALSE(progress.empty());
    // Progress may repeat a value but must not fall, and its last value has to be exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(HttpClientTest, AnUploadThatIsNeverAnsweredEndsOnceItsWaitForTheAnswerIsOver) {
    // The wait for an answer is the larger of answerSeconds and StallSeconds, so zero falls back
    // to the stall limit and 600 is compared with it.
    for (const double answerSeconds : {0.0, 600.0}) {
        SCOPED_TRACE(answerSeconds);
        server.requests.clear();
        float sent = 0;
        Send({.method = "POST",
              .url = server.Url(),
              .body = QByteArray("firmware").repeated(100'000),
              .answerSeconds = answerSeconds,
              .onProgress = [&](float fraction) { sent = fraction; }});
        AwaitRequest();
        // The wait for the answer counts from the end of the upload. Moving the clock earlier
        // would test the upload's own limit instead.
        ASSERT_TRUE(WaitUntil([&] { return sent == 1; }));
        const double wait = std::max(answerSeconds, HttpClient::StallSeconds);
        // One second before the end nothing has happened; two more seconds go one past it.
        Advance(wait - 1);
        EXPECT_FALSE(response);
        Advance(2);
        EXPECT_EQ(response.value().failure, HttpFailure::Timeout);
    }
}

TEST_F(HttpClientTest, APostWithoutABodySaysSo) {
    server.AnswerWith(RawHttpServer::Reply("{}"));
    for (const bool sendOnce : {false, true}) {
        EXPECT_TRUE(Fetch({.method = "POST", .url = server.Url("/record/stop"), .sendOnce = sendOnce}).Succeeded());
        // Lower-cased because the case of header names doesn't matter in HTTP, hence "post" in the
        // next check. back() picks the latest request, as the list isn't cleared between the
        // rounds.
        const QByteArray head = server.requests.back().head.toLower();
        EXPECT_TRUE(head.startsWith("post /record/stop "));
        EXPECT_THAT(head, HasText("content-length: 0\r\n"));
        EXPECT_FALSE(head.contains("content-type"));
    }
}

TEST_F(HttpClientTest, ACommandIsNotRepeatedWhenThePeerDropsIt) {
    server.AnswerWith("");
    for (const auto& [method, body] :
         {std::pair<QString, QByteArray>{"POST", ""}, {"POST", R"({"name":"P1"})"}, {"GET", ""}}) {
        server.requests.clear();
        EXPECT_FALSE(Fetch({.method = method, .url = server.Url(), .body = body, .sendOnce = true}).Succeeded());
        // A repeated command would appear as a second request. GET is in the list as well, so
        // sendOnce has to hold whatever the method is.
        ASSERT_EQ(server.requests.size(), 1U) << method.toStdString();
        EXPECT_EQ(server.requests[0].body, body);
        EXPECT_TRUE(server.requests[0].head.startsWith(method.toUtf8() + ' '));
    }
}

TEST_F(HttpClientTest, VerifiesCertificatesAndNeverLeavesHttps) {
    RawHttpServer secure(RawHttpServer::Security::SelfSigned);
    secure.AnswerWith(RawHttpServer::Reply("secret"));
    EXPECT_EQ(Fetch({.url = secure.Url()}).failure, HttpFailure::Connection);
    // The certificate is refused during the handshake, so the request itself must not have been
    // sent.
    EXPECT_TRUE(secure.requests.empty());

    RawHttpServer trusted(RawHttpServer::Security::SelfSigned);
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so the guard puts it back however
    // the test ends.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });
    QSslConfiguration trusting = original;
    // A self-signed certificate is its own issuer, so listing it as the only authority makes this
    // one server acceptable.
    trusting.setCaCertificates({trusted.Certificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
    trusted.AnswerWith(RawHttpServer::Reply("secret"));
    EXPECT_EQ(Fetch({.url = trusted.Url()}).body, "secret");

    trusted.AnswerWith(RawHttpServer::Reply("", 302, "Location: " + server.Url().toUtf8() + "\r\n"));
    EXPECT_EQ(Fetch({.url = trusted.Url()}).failure, HttpFailure::Connection);
    // Both redirect and failure would also fit a client that had already asked the plain server,
    // so its list of requests is checked too.
    EXPECT_TRUE(server.requests.empty());
}

TEST(NetworkTransport, LeavesOnlyPublicNamesToTheSystemsProxy) {
    // A private IPv4 address, a link-local IPv6 address, a name without a dot and a ".local" name
    // are all reached directly.
    for (const char* host : {"192.168.42.129", "fe80::1", "scanner", "scanner.local"})
        EXPECT_TRUE(NetworkTransport::BypassesProxy(host)) << host;
    EXPECT_FALSE(NetworkTransport::BypassesProxy("cloud.example.com"));
}

} // namespace
