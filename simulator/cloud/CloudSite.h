/*
 * Holds two published releases and the HTTP server that offers them, with a fault set that steers
 * both replies and connections.
 */
#pragma once

#include "simulator/CloudService.h"
#include "simulator/net/HttpServer.h"

namespace Simulator {

/// What `CloudService` runs on its thread.
class CloudSite {
public:
    explicit CloudSite(const CloudOptions& options);

    HttpServer& Http() { return _http; }
    QString Url() const;
    void SetFault(Fault fault, bool on);

private:
    struct Release {
        QString type;
        QString version;
        QString path;
        QString notes;
    };

    HttpReply Handle(const HttpRequest& request) const;
    HttpReply Latest(const QString& type) const;

    qsizetype _packageSize;
    Release _app;
    Release _firmware;
    // Declared before _http, whose constructor receives it, so it is built first and destroyed
    // later.
    FaultSet _faults;
    HttpServer _http;
};

} // namespace Simulator
