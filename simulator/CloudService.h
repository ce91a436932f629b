#pragma once

#include "simulator/Fault.h"
#include "simulator/HttpMessage.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Simulator {

class CloudSite;
template <typename Service>
class Hosted;

struct CloudOptions {
    quint16 port = 0;                         ///< On 127.0.0.1; 0 takes a free one.
    QString appVersion = "v1.0.0";            ///< The latest of type 4.
    QString firmwareVersion = "v1.5.0";       ///< The latest of type 3.
    qsizetype packageSize = 256 * 1024;       ///< The firmware is `MakeFirmware(firmwareVersion, packageSize)`.
    std::chrono::milliseconds slowDelay{500}; ///< How late `Fault::Slow` makes every reply.
};

/// The maker's cloud service, simulated on a thread of its own: version query, packages, usage data, the reachability
/// page "/" and the IP echo "/ip". Any thread may call any operation.
class CloudService {
public:
    /// Listens when it returns. Throws `std::runtime_error` when the port is taken.
    explicit CloudService(const CloudOptions& options = {});
    ~CloudService();

    quint16 Port() const;
    /// "http://127.0.0.1:" and the port, with no slash at the end.
    QString Url() const;

    void SetFault(Fault fault, bool on = true);
    /// The requests whose path ends so, oldest first.
    std::vector<HttpRequest> Requests(const QString& pathEnd = {}) const;
    /// Answers requests whose path ends so with `reply`. None: as usual again.
    void Answer(const QString& pathEnd, const std::optional<HttpReply>& reply);

private:
    std::unique_ptr<Hosted<CloudSite>> _site;
};

} // namespace Simulator
