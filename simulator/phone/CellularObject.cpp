/*
 * Gives its subclasses their network settings and two lists of receivers, one for process answers
 * and one for log lines. Calls by name through the member table fill both; `SendProcess` and
 * `SendLog` then pass each payload to every receiver in the matching list, through the plugin.
 */
#include "simulator/phone/CellularObject.h"

#include "engine/core/Json.h"
#include "simulator/phone/SimulatedPlugin.h"

namespace Simulator {

CellularObject::CellularObject(SimulatedPlugin& plugin, QString className)
    : PluginObject(plugin, std::move(className)) {
    Define(Kind::Method, "setContext", [this](const Activity& activity) { _hasContext = activity != nullptr; });
    Define(Kind::Method, "setTransportType", [this](const QString& type) { _transportType = type; });
    DefineCallbacks("Process", _processReceivers);
    DefineCallbacks("Log", _logReceivers);
}

bool CellularObject::ReachesInternet() const {
    // Evaluated afresh on each call, so switching cellular data off also shows in the middle of a
    // connection. Until a transport type is set, the answer is false.
    return _hasContext && _transportType == "CELLULAR" && Plugin().cellularEnabled;
}

void CellularObject::SendProcess(int code, const QString& data, const QString& msg) const {
    Send(_processReceivers, Engine::ToCompactText({{"code", code}, {"data", data}, {"msg", msg}}));
}

void CellularObject::SendLog(const QString& line) const {
    Send(_logReceivers, line);
}

// The bodies keep a reference to `receivers`, which must therefore live as long as the member
// table. For "Log" the names are "clearLogCallbacks" and "addKembraLogCallback". A receiver added
// twice is sent everything twice.
void CellularObject::DefineCallbacks(const QString& kind, std::vector<Receiver>& receivers) {
    Define(Kind::Method, "clear" + kind + "Callbacks", [&receivers] { receivers.clear(); });
    Define(Kind::Method, "addKembra" + kind + "Callback",
           [&receivers](const QString& objectName, const QString& method) {
               receivers.push_back({objectName, method});
           });
}

void CellularObject::Send(const std::vector<Receiver>& receivers, const QString& payload) const {
    for (const auto& [objectName, method] : receivers)
        Plugin().SendMessage(objectName, method, payload);
}

} // namespace Simulator
