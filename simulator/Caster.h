#pragma once

#include "simulator/Fault.h"
#include "simulator/HttpMessage.h"

#include <QStringList>

#include <chrono>
#include <memory>
#include <vector>

namespace Simulator {

class CasterService;
template <typename Service>
class Hosted;

struct CasterOptions {
    quint16 port = 0; ///< On 127.0.0.1; 0 takes a free one.
    QString user = "demo";
    QString password = "field-day";
    QStringList mountPoints{"RTCM32", "NEAREST", "VRS_MSM4"};
    /// Between two epochs of corrections, the first of which comes with the acceptance. 0: only what `Send` is given.
    std::chrono::milliseconds period{200};
};

/// A simulated NTRIP 1.0 caster on a thread of its own. Any thread may call any operation.
class Caster {
public:
    /// Listens when it returns. Throws `std::runtime_error` when the port is taken.
    explicit Caster(const CasterOptions& options = {});
    ~Caster();

    quint16 Port() const;
    /// Knows `LinkLost`, `Stalled`, `Refusing`, `Garbled` and `HangsUp`, and the caster's own faults from
    /// `TableUnended` to `RefusalWorded`. A fault shapes the replies that begin after it is set.
    void SetFault(Fault fault, bool on = true);

    /// Sends any bytes to every client that has logged in.
    void Send(const QByteArray& bytes);
    /// How many clients are logged in.
    int ClientCount() const;
    /// The first request of each connection, oldest first.
    std::vector<HttpRequest> Requests() const;
    /// The NMEA sentences that clients have sent, without line ends, oldest first.
    std::vector<QByteArray> Sentences() const;

private:
    std::unique_ptr<Hosted<CasterService>> _service;
};

} // namespace Simulator
