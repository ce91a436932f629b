#pragma once

#include "engine/core/Json.h"
#include "engine/tasks/TaskOwner.h"
#include "simulator/phone/CellularObject.h"

class QTcpSocket;

namespace Simulator {

/// The plugin's NTRIP client over the cellular network. It runs on the main loop, and has nothing in common with the
/// app's own client.
class DroxNtrip final : public CellularObject, private Engine::TaskOwner {
public:
    explicit DroxNtrip(SimulatedPlugin& plugin);

private:
    void Start();
    Engine::Task<> Run(Engine::Json account, int attempts);
    Engine::Task<> Attempt(Engine::Json account);
    /// `held` is what came after the status line; `awaitsBreak`, that its line break has yet to come.
    Engine::Task<> Stream(QTcpSocket& socket, QByteArray held, bool awaitsBreak, QByteArray login);
    Engine::Task<> ReadTable(QTcpSocket& socket, QByteArray table);
    bool IsOpen(const QTcpSocket& socket) const;
    void Fail(const QString& reason) const;

    Engine::Json _account = Engine::Json::object();
    int _maxRetryCount = 10;
    QString _sentence;
    Engine::TaskHandle _run;
};

} // namespace Simulator
