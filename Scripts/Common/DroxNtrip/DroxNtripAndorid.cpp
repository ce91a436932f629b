#include "Scripts/Common/DroxNtrip/DroxNtripAndorid.h"

namespace Quorvel::Common::DroxNtrip {

DroxNtripAndorid::DroxNtripAndorid(Engine::AndroidBridge& bridge,
                                   const std::shared_ptr<Engine::AndroidObject>& activity)
    : _client(bridge.Create("com.zavelin.droxplugin.DroxNtrip")) {
    _client->Call("setContext", activity);
}

void DroxNtripAndorid::SetConfig(NtripAccount ntripAccount, ProcessCallback processCallback, LogCallback logCallback,
                                 int maxRetryCount) {
    SetCallbacks(std::move(processCallback), std::move(logCallback));
    _objection = ntripAccount.Objection();

    const QString receiver = "DroxPlugin";
    _client->Call("setAccount", ntripAccount.ToJsonText());
    _client->Call("setTransportType", QString("CELLULAR"));
    _client->Call("clearProcessCallbacks");
    _client->Call("clearLogCallbacks");
    _client->Call("addKembraProcessCallback", receiver, QString("Process"));
    _client->Call("addKembraLogCallback", receiver, QString("Log"));
    _client->Call("setMaxRetryCount", maxRetryCount);
}

void DroxNtripAndorid::Start() {
    if (_objection)
        Log(*_objection);
    else
        _client->Call("start");
}

} // namespace Quorvel::Common::DroxNtrip
