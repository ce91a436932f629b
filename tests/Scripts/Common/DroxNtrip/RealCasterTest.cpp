#include "Scripts/Common/DroxNtrip/GGA.h"
#include "tests/support/NtripProbe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace Quorvel::Common::DroxNtrip {
namespace {

constexpr int CasterPort = 2104;
constexpr auto IsolatedVariable = "QUORVEL_TEST_ISOLATED";

/// Runs `command` in a network of its own, which has loopback and nothing else.
int RunIsolated(const QStringList& command) {
    const QString script = QString("PATH=$PATH:/usr/sbin; ip link set lo up && %1=1 exec \"$@\"").arg(IsolatedVariable);
    return QProcess::execute("unshare", QStringList{"-rn", "sh", "-c", script, "sh"} + command);
}

/// RTKLIB's str2str as the caster, and the test as the base station behind it.
class RealCaster : public testing::Test, public Testing::NtripProbe {
protected:
    ~RealCaster() override {
        caster.kill();
        caster.waitForFinished();
    }

    void StartCaster() {
        ASSERT_TRUE(baseServer.listen(QHostAddress::LocalHost));
        caster.start("str2str",
                     {"-in", QString("tcpcli://127.0.0.1:%1").arg(baseServer.serverPort()), "-out",
                      QString("ntripc://user:pass@127.0.0.1:%1/MOUNT:Test;RTCM 3.2").arg(CasterPort), "-b", "1"});
        ASSERT_TRUE(baseServer.waitForNewConnection(60'000));
        base = baseServer.nextPendingConnection();
    }

    void Connect(const QString& password, const QString& mountPoint) {
        log.clear();
        Start({"user", password, "127.0.0.1", CasterPort, mountPoint}, 1'000'000);
    }

    void CheckStreamAndPosition() {
        Connect("pass", "MOUNT");
        ASSERT_TRUE(WaitUntil([&] { return log.contains("ICY 200 OK"); })) << log.toStdString();

        QByteArray stream;
        for (int byte = 0; byte < 20'000; ++byte)
            stream += static_cast<char>(0xD3 + byte * 7);
        base->write(stream);
        base->waitForBytesWritten();
        EXPECT_TRUE(WaitUntil([&] { return corrections == stream; })) << corrections.size();

        const QString sentence = GGA::GetGGA();
        client->SendGGA(sentence);
        QByteArray relayed;
        while (!relayed.endsWith(sentence.toUtf8()) && base->waitForReadyRead(60'000))
            relayed += base->readAll();
        EXPECT_TRUE(relayed.endsWith(sentence.toUtf8()));
    }

    QTcpServer baseServer;
    QTcpSocket* base = nullptr;
    QProcess caster;
};

TEST_F(RealCaster, ServesTableStreamAndPositionAndRefusesAWrongPassword) {
    // str2str listens on every interface whatever it is told, so the test runs itself again where there is only one.
    if (!qEnvironmentVariableIsSet(IsolatedVariable)) {
        if (QStandardPaths::findExecutable("str2str").isEmpty())
            GTEST_SKIP() << "str2str is not installed";
        if (RunIsolated({"true"}) != 0)
            GTEST_SKIP() << "no network namespace can be made here, so str2str cannot be kept on loopback";
        EXPECT_EQ(RunIsolated({QCoreApplication::applicationFilePath(), "--gtest_filter=RealCaster.*"}), 0);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(StartCaster());

    Connect("", "/");
    EXPECT_TRUE(WaitUntil([&] { return table.contains("\nSTR;MOUNT;") && table.contains("ENDSOURCETABLE"); }));

    Connect("wrong", "MOUNT");
    EXPECT_TRUE(WaitUntil([&] { return log.contains("raw data=HTTP/1.0 401 Unauthorized"); }));
    EXPECT_TRUE(corrections.isEmpty());

    CheckStreamAndPosition();
}

} // namespace
} // namespace Quorvel::Common::DroxNtrip
