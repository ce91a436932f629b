#pragma once

#include "simulator/net/HttpExchange.h"
#include "simulator/scanner/StatusReport.h"

namespace Simulator {

/// The scanner's HTTP API. It has only the paths of the version that is played, so a call in another's form fails.
class ScannerApi {
public:
    ScannerApi(Device& device, ProjectStore& projects, Recorder& recorder, RtkReceiver& rtk,
               const StatusReport& status);

    HttpReply Handle(const HttpRequest& request);

private:
    struct Route {
        QByteArray method;
        HttpHandler handler;
    };
    using Command = std::function<Outcome(const HttpRequest&)>;

    void AddRoutes();
    QString Base() const;
    /// `path` is under the base.
    void Add(const QByteArray& method, const QString& path, HttpHandler handler);
    void AddCommand(const QByteArray& method, const QString& path, Command command);

    void AddPages();
    void AddRecording();
    void AddControlPoints();
    void AddSettings();
    void AddProjects();
    void AddFirmware();

    Outcome StartFromBody(const Json& body);
    Outcome SetRtkAccount(const Json& body);
    HttpReply ListProjects() const;
    HttpReply Download(const HttpRequest& request, const QString& file) const;
    bool IsBeingRecorded(const QString& project) const;
    Outcome FormatCard(const QString& label);
    Outcome Upload(const HttpRequest& request);
    Outcome Install(const QString& fileName);

    Device& _device;
    ProjectStore& _projects;
    Recorder& _recorder;
    RtkReceiver& _rtk;
    const StatusReport& _status;
    QMap<QString, Route> _routes;
    QVersionNumber _routesApi;                ///< The API whose paths `_routes` holds.
    QMap<QString, QString> _uploadedVersions; ///< By file name.
};

} // namespace Simulator
