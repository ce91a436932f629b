/*
 * Answers on the loopback address as a service that publishes releases and takes usage data.
 * Requests reach Handle through _http; a version query leads on to Latest, whose reply carries the
 * URL under which Handle then serves that package. Both releases are fixed at construction, while
 * SetFault changes the fault set that Handle consults.
 */
#include "simulator/cloud/CloudSite.h"

#include "simulator/Firmware.h"
#include "simulator/net/Wire.h"

namespace Simulator {
namespace {

constexpr auto Address = "127.0.0.1";

} // namespace

CloudSite::CloudSite(const CloudOptions& options)
    : _packageSize(options.packageSize),
      _app{"4", options.appVersion, "/packages/Quorvel_" + options.appVersion + ".apk",
           "<p>The album opens faster.</p><p>The link returns sooner after a drop.</p>"},
      _firmware{"3", options.firmwareVersion, "/packages/Quorvel-Firmware_" + options.firmwareVersion + ".bin",
                "<ol><li>Steadier mapping in long corridors.</li><li>A fixed RTK solution comes sooner.</li>"
                "<li>Less power is drawn in standby.</li></ol>"},
      _http({Address}, options.port, "the cloud service", _faults, options.slowDelay,
            std::bind_front(&CloudSite::Handle, this)) {}

QString CloudSite::Url() const {
    return QString("http://%1:%2").arg(Address).arg(_http.Port());
}

void CloudSite::SetFault(Fault fault, bool on) {
    // The set must change first, as FaultsChanged takes no argument and acts on the faults as they
    // stand.
    Switch(_faults, fault, on);
    _http.FaultsChanged();
}

HttpReply CloudSite::Handle(const HttpRequest& request) const {
    const auto is = [&](const char* method, const QString& path) {
        return request.method == method && request.path == path;
    };
    const bool isQuery = is("GET", "/app-api/pntcld/app-version/latest");
    const bool isUsageData = is("POST", "/admin-api/oa/dc/create");

    if (_faults.contains(Fault::Refusing)) {
        HttpReply refusal = Envelope(500, "the service is busy");
        // The two API calls fail inside a reply of status 200, while a download or a page fails
        // with a plain 503.
        refusal.status = isQuery || isUsageData ? 200 : 503;
        return refusal;
    }
    if (isQuery)
        return Latest(request.query.value("type"));
    if (isUsageData)
        return request.body.isEmpty() ? Envelope(400, "the record is missing") : Success(true);
    if (is("GET", _firmware.path))
        return FileReply(MakeFirmware(_firmware.version, _packageSize));
    // Pads with newlines up to _packageSize; a smaller size leaves the text whole, as
    // leftJustified does not truncate by default.
    if (is("GET", _app.path))
        return FileReply(("A stand-in for Quorvel " + _app.version.toUtf8()).leftJustified(_packageSize, '\n'));
    if (is("GET", "/ip"))
        return FileReply("203.0.113.7\n", "text/plain");
    if (is("GET", "/"))
        return Page("Quorvel cloud service", "<p>The simulated service is reachable.</p>");
    return NotFound();
}

// With app version 1.2.0, type "4" yields a URL ending in /packages/Quorvel_1.2.0.apk, the path
// that Handle compares with _app.path. Types other than "3" and "4" fall through to the 404
// envelope.
HttpReply CloudSite::Latest(const QString& type) const {
    for (const Release& release : {_app, _firmware})
        if (release.type == type)
            return Success({{"appVersion", release.version},
                            {"ossApkUrl", QString(Url() + release.path)},
                            {"versionDescription", release.notes}});
    return Envelope(404, "nothing is published under this type");
}

} // namespace Simulator
