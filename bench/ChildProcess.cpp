/*
 * Runs a neighbouring program and gathers its standard output until an expected text turns up,
 * while its error output goes straight to this process's.
 */
#include "bench/ChildProcess.h"

#include "engine/core/Error.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <sys/prctl.h>

namespace Bench {

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments) {
    setProcessChannelMode(ForwardedErrorChannel);
    // Runs in the child before the program is loaded, and the setting outlasts that.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
}

QByteArray ChildProcess::ReadUntil(const QByteArray& text) {
    constexpr int PatienceMilliseconds = 120'000;
    QByteArray output = readAll();
    while (!output.contains(text)) {
        // The limit is for each wait, so a program that keeps printing may take longer.
        if (!waitForReadyRead(PatienceMilliseconds))
            throw Engine::Error(program() + " did not answer: " + errorString());
        output += readAll();
    }
    return output;
}

void ChildProcess::Kill() {
    kill();
    waitForFinished();
}

} // namespace Bench
