#pragma once

#include "Scripts/Common/DroxNtrip/IDroxNtrip.h"
#include "engine/phone/AndroidBridge.h"

namespace Quorvel::Common::DroxNtrip {

/// Drives the Android plugin's NTRIP client, which can use the cellular network while our own sockets are bound to the
/// device's. The plugin answers with messages to the scene object "DroxPlugin", not through this object.
class DroxNtripAndorid final : public IDroxNtrip {
public:
    DroxNtripAndorid(Engine::AndroidBridge& bridge, const std::shared_ptr<Engine::AndroidObject>& activity);

    void SetConfig(NtripAccount ntripAccount, ProcessCallback processCallback, LogCallback logCallback,
                   int maxRetryCount) override;
    bool IsRun() const override { return _client->Call<bool>("isRun"); }
    void Start() override;
    void Stop() override { _client->Call("stop"); }
    void SendGGA(const QString& GGA) override { _client->Call("sendGGA", GGA); }
    void SendFakeGGA() override { _client->Call("sendFakeGGA"); }

private:
    std::shared_ptr<Engine::AndroidObject> _client;
    std::optional<QString> _objection;
};

} // namespace Quorvel::Common::DroxNtrip
