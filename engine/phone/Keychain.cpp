#include "engine/phone/Keychain.h"

#include "engine/core/Error.h"
#include "engine/core/LogStream.h"
#include "engine/phone/KeyStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <qt6keychain/keychain.h>

namespace Engine {
namespace {

constexpr auto EntryName = "stored-passwords";
constexpr std::chrono::milliseconds QuitPatience{500};

struct Answer {
    std::optional<QByteArray> key;
    QString failure;
};

/// False when the thread was told to quit first.
bool Run(QKeychain::Job& job) {
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.setAutoDelete(false);
    job.setKey(EntryName);
    job.start();
    loop.exec();
    return finished;
}

Answer FetchKey(const QString& service) {
    QKeychain::ReadPasswordJob read(service);
    if (!Run(read))
        return {};
    if (read.error() == QKeychain::NoError)
        return {.key = QByteArray::fromBase64(read.textData().toLatin1())};
    if (read.error() != QKeychain::EntryNotFound)
        return {.failure = read.errorString()};

    const QByteArray key = KeyStore::GenerateKey();
    QKeychain::WritePasswordJob write(service);
    write.setTextData(key.toBase64());
    if (!Run(write) || write.error() != QKeychain::NoError)
        return {.failure = write.errorString()};
    return {.key = key};
}

} // namespace

void ConnectToKeychain(KeyStore& store) {
    // QtKeychain's jobs look asynchronous, but they pick their back end with D-Bus calls that block for up to 25 s.
    const auto answer = std::make_shared<Answer>();
    QThread* thread = QThread::create(
        [answer, service = QCoreApplication::applicationName()] { RunLogged([&] { *answer = FetchKey(service); }); });

    QObject::connect(thread, &QThread::finished, qApp, store.Guard([&store, answer] {
        if (answer->key)
            RunLogged([&] { store.SetPlatformKey(*answer->key); });
        else
            LogStream::Info("No key store answers, so a key file protects the passwords: " + answer->failure);
    }));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A thread that is stuck in such a call is left to end with the process.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] {
        thread->quit();
        thread->wait(QDeadlineTimer(QuitPatience));
    });
    thread->start();
}

} // namespace Engine
