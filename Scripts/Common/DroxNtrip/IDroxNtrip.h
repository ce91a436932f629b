#pragma once

#include "Scripts/Common/DroxNtrip/NtripAccount.h"

#include <functional>

namespace Quorvel::Common::DroxNtrip {

/// A client that fetches corrections, or the source table, from an NTRIP caster. Main thread only.
class IDroxNtrip {
public:
    /// Is given the JSON text of a DroxResponse.
    using ProcessCallback = std::function<void(const QString& response)>;
    using LogCallback = std::function<void(const QString& line)>;

    virtual ~IDroxNtrip() = default;

    /// For the next Start. A run makes at most `maxRetryCount` connection attempts.
    virtual void SetConfig(NtripAccount ntripAccount, ProcessCallback processCallback, LogCallback logCallback,
                           int maxRetryCount) = 0;

    /// Started, and neither stopped nor out of attempts.
    virtual bool IsRun() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;

    /// Hands over the device's newest position, in place of one that has not been sent yet.
    virtual void SendGGA(const QString& GGA) = 0;
    virtual void SendFakeGGA() = 0;

    void Process(const QString& response) const;
    void Log(const QString& msg) const;

    /// Makes the callbacks' calls that other threads have queued. The owner calls it in every frame.
    virtual void RunQueuedCalls() {}

protected:
    void SetCallbacks(ProcessCallback processCallback, LogCallback logCallback);

private:
    ProcessCallback _processCallback;
    LogCallback _logCallback;
};

} // namespace Quorvel::Common::DroxNtrip
