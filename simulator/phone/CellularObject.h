#pragma once

#include "simulator/phone/PluginObject.h"

#include <vector>

namespace Simulator {

/// What the plugin's HTTP and NTRIP classes have in common: a choice of network, and the receivers of their answers.
class CellularObject : public PluginObject {
public:
    CellularObject(SimulatedPlugin& plugin, QString className);

protected:
    /// Only with a context, over the cellular transport, and while cellular data is on.
    bool ReachesInternet() const;

    void SendProcess(int code, const QString& data, const QString& msg) const;
    void SendLog(const QString& line) const;

private:
    struct Receiver {
        QString objectName;
        QString method;
    };

    void DefineCallbacks(const QString& kind, std::vector<Receiver>& receivers);
    void Send(const std::vector<Receiver>& receivers, const QString& payload) const;

    bool _hasContext = false;
    QString _transportType;
    std::vector<Receiver> _processReceivers;
    std::vector<Receiver> _logReceivers;
};

} // namespace Simulator
