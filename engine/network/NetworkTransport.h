#pragma once

#include "engine/network/Http.h"

class QNetworkAccessManager;

namespace Engine {

/// HTTP over the real network. It fetches only http and https, verifies certificates, and follows no redirect from
/// https to http.
class NetworkTransport final : public HttpTransport {
public:
    /// The largest reply that is kept in memory.
    static constexpr qsizetype MaxBodyBytes = 64 << 20;

    NetworkTransport();
    ~NetworkTransport() override;

    /// A bare address or a local name is a neighbour, such as a scanner, which no proxy of the system could reach.
    static bool BypassesProxy(const QString& host);

    std::unique_ptr<Exchange> Start(const HttpRequest& request, Observer observer) override;

private:
    std::unique_ptr<QNetworkAccessManager> _manager;
};

} // namespace Engine
