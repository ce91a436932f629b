#pragma once

#include <QProcess>

namespace Bench {

/// A program from this one's folder. It is killed with this object, or with this process.
class ChildProcess : public QProcess {
public:
    ChildProcess(const QString& program, const QStringList& arguments);
    ~ChildProcess() override { Kill(); }

    /// Blocks until it has printed `text`, and returns all that was read. Throws Engine::Error when it never does.
    QByteArray ReadUntil(const QByteArray& text);

    /// With SIGKILL. It has ended when this returns.
    void Kill();
};

} // namespace Bench
