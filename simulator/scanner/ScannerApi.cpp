/*
 * Answers the scanner's HTTP requests by looking the path up in a table of routes, which is laid
 * out for the device's present API version. Handle checks the route, the method and the device's
 * faults before it calls the handler. Handlers turn the query or body into calls on the recorder,
 * the project store or the receiver, and an Outcome from these becomes the reply's code and
 * message. Faults set on the device alter answers at several points, and they are read at each
 * request, not when the routes are laid out.
 */
#include "simulator/scanner/ScannerApi.h"

#include "simulator/Firmware.h"
#include "simulator/scanner/FirmwareUpload.h"
#include "simulator/scanner/HealthCodes.h"

namespace Simulator {
namespace {

/// Longer than the half minute that the app once waited for a format.
constexpr std::chrono::seconds SlowFormatTime{40};

HttpReply Reply(const Outcome& refusal) {
    return refusal ? Envelope(refusal->code, refusal->message) : Success();
}

Outcome Require(bool isValid) {
    return isValid ? Outcome() : Refusals::BadParameter;
}

// A value that is no whole number gives none, so that it is not taken for 0. Zero and negative
// numbers are accepted as ids.
std::optional<int> ControlPointId(const HttpRequest& request) {
    bool isNumber = false;
    const int id = request.query.value("id").toInt(&isNumber);
    return isNumber ? std::optional(id) : std::nullopt;
}

// The size must match exactly. The type test is a pointer to one of Json's own is_ methods, whose
// const noexcept is part of the pointer's type.
bool IsArrayOf(const Json& array, std::size_t size, bool (Json::*isOfType)() const noexcept) {
    return array.is_array() && array.size() == size && std::all_of(array.begin(), array.end(), std::mem_fn(isOfType));
}

/// By time takes an interval; by distance a distance and an angle.
bool IsCaptureTrigger(const Json& body) {
    // Mode 0 with [2.5] passes, and so does mode 1 with [0.5, 10]; mode 0 with two numbers does
    // not.
    const Json& mode = Member(body, "mode");
    return (mode == 0 || mode == 1) && IsArrayOf(Member(body, "parameters"), mode == 0 ? 1 : 2, &Json::is_number);
}

bool IsCaptureMode(const Json& body) {
    const Json& division = Member(body, "resolution_division");
    return Member(body, "image_quality").is_number_integer() &&
           (division == 1 || division == 2 || division == 4 || division == 8);
}

// Only the interval must be an integer; the other three may have fractions. No range is checked.
bool IsSaveMode(const Json& body) {
    return Member(body, "save_interval").is_number_integer() && Member(body, "distance_moved").is_number() &&
           Member(body, "angle_rotated").is_number() && Member(body, "blur_score").is_number();
}

} // namespace

ScannerApi::ScannerApi(Device& device, ProjectStore& projects, Recorder& recorder, RtkReceiver& rtk,
                       const StatusReport& status)
    : _device(device), _projects(projects), _recorder(recorder), _rtk(rtk), _status(status) {
    AddRoutes();
}

// The order decides which error wins: an unknown path gives 404 and a wrong method 405 even while
// the web API is down.
HttpReply ScannerApi::Handle(const HttpRequest& request) {
    // An install may have brought another API. Its paths are laid out here, once the install's own reply has gone.
    if (_device.api != _routesApi)
        AddRoutes();
    const auto route = _routes.find(request.path);
    if (route == _routes.end())
        return NotFound();
    if (route->method != request.method)
        return {.body = R"({"detail":"Method Not Allowed"})", .status = 405};
    // Paths outside /api/, such as /hms.yaml and /docs, still answer while the API is down. The
    // versioned status page lies under /api/ and does not.
    if (!_device.IsWebApiUp() && request.path.startsWith("/api/"))
        return {.body = R"({"detail":"Service Unavailable"})", .status = 503};
    if (_device.Has(Fault::Refusing) && request.path.startsWith("/api/"))
        return Reply(Refusals::Failed);
    // The handler lives in _routes, so nothing that it calls may lay out the routes anew: that
    // would destroy it while it runs.
    return route->handler(request);
}

// Clearing first drops the paths of the former version. _routesApi notes the version laid out,
// which Handle compares with the device's.
void ScannerApi::AddRoutes() {
    _routes.clear();
    _routesApi = _device.api;
    AddPages();
    AddRecording();
    AddControlPoints();
    AddSettings();
    AddProjects();
    AddFirmware();
}

// Only the major version counts, so API 2.3 has its paths under /api/v2.
QString ScannerApi::Base() const {
    return QString("/api/v%1").arg(_device.api.majorVersion());
}

// Puts the path under the version's base. Routes without a version are written into _routes
// directly.
void ScannerApi::Add(const QByteArray& method, const QString& path, HttpHandler handler) {
    _routes.insert(Base() + path, {method, std::move(handler)});
}

// For requests whose whole answer is success or a refusal. What returns data uses Add, and so is
// untouched by CommandsUnanswered.
void ScannerApi::AddCommand(const QByteArray& method, const QString& path, Command command) {
    Add(method, path, [this, command = std::move(command)](const HttpRequest& request) {
        HttpReply reply = Reply(command(request));
        // Marked after the command has run, so an unanswered command has still taken effect.
        reply.unanswered = _device.Has(Fault::CommandsUnanswered);
        return reply;
    });
}

void ScannerApi::AddPages() {
    // Has no version in its path, so that a client can ask for the version before it knows the
    // base.
    _routes["/api/get_version"] = {"GET", [this](auto&) { return Success(VersionText(_device.api)); }};
    _routes["/hms.yaml"] = {"GET", [this](auto&) {
                                QByteArray table = Health::Table(_device.options.healthCodes);
                                // Adds 80 MiB of spaces behind a comment sign on a line of its
                                // own, so the table grows but means the same as YAML.
                                if (_device.Has(Fault::HealthTableHuge))
                                    table += "\n#" + QByteArray(80 << 20, ' ') + '\n';
                                return FileReply(table, "application/yaml; charset=utf-8");
                            }};
    // The list is made at the time of the request, and so includes routes that are added after
    // this one.
    _routes["/docs"] = {"GET", [this](auto&) {
                            QString list;
                            for (const auto& [path, route] : _routes.asKeyValueRange())
                                list += route.method + ' ' + path + '\n';
                            return Page(_device.model + " API " + VersionText(_device.api), "<pre>" + list + "</pre>");
                        }};
    Add("GET", "/system_info.html", [this](auto&) {
        const QString status = QString::fromStdString(_status.Compose().dump(2));
        // Escaped, because the status may hold characters such as < or & that HTML would take for
        // markup.
        return Page(_device.model + " status", "<pre>" + status.toHtmlEscaped() + "</pre>");
    });
}

void ScannerApi::AddRecording() {
    const Command stop = [this](auto&) { return _recorder.Stop(); };
    // From 2.3 on, recording is started by POST with a JSON body; before that by GET with the name
    // in the query, which cannot resume a project. The comparison goes by segment, so 2.10 counts
    // as later than 2.3.
    if (_device.api >= QVersionNumber(2, 3)) {
        AddCommand("POST", "/record/start", [this](auto& request) { return StartFromBody(ParseJson(request.body)); });
        AddCommand("POST", "/record/stop", stop);
    } else {
        AddCommand("GET", "/record/request_start", [this](auto& request) {
            return _recorder.Start(request.query.value("project_name"), std::nullopt);
        });
        AddCommand("GET", "/record/request_stop", stop);
    }
    AddCommand("POST", "/camera/capture", [this](auto&) {
        const Outcome refusal = _recorder.TakePicture();
        // Only a picture that was taken sets the end of the photo, one second ahead; a refused one
        // leaves it as it was.
        if (!refusal)
            _device.photoEnd.setRemainingTime(std::chrono::seconds(1));
        return refusal;
    });
}

void ScannerApi::AddControlPoints() {
    // The ids come in ascending order, since the recorder keeps them in a set, and the list can be
    // asked for in any state.
    Add("GET", "/ctrl_point/get_list", [this](auto&) { return Success(_recorder.ControlPoints()); });
    AddCommand("GET", "/ctrl_point/insert", [this](auto& request) {
        const auto id = ControlPointId(request);
        return id ? _recorder.AddControlPoint(*id) : Refusals::BadParameter;
    });
    AddCommand("GET", "/ctrl_point/delete", [this](auto& request) {
        const auto id = ControlPointId(request);
        return id ? _recorder.RemoveControlPoint(*id) : Refusals::BadParameter;
    });
}

void ScannerApi::AddSettings() {
    // These settings are checked and then dropped: a valid body gets success, but no value is
    // stored. The lambda copies the function pointer, as isValid is gone once addChecked returns.
    const auto addChecked = [this](const QString& path, bool (*isValid)(const Json&)) {
        AddCommand("POST", path, [isValid](auto& request) { return Require(isValid(ParseJson(request.body))); });
    };
    addChecked("/settings/set_camera_capture_mode", IsCaptureTrigger);
    addChecked("/camera/set_capture_mode", IsCaptureMode);
    addChecked("/camera/set_save_mode", IsSaveMode);
    AddCommand("POST", "/settings/set_rtk_account",
               [this](auto& request) { return SetRtkAccount(ParseJson(request.body)); });
}

void ScannerApi::AddProjects() {
    Add("GET", "/project/get_list", [this](auto&) { return ListProjects(); });
    AddCommand("GET", "/project/rename", [this](auto& request) {
        const QString name = request.query.value("old_name");
        // The Outcome is spelled out because a lambda's returns must agree in type, and the line
        // below yields an Outcome as well.
        if (_device.Has(Fault::RenameRefused))
            return Outcome(Refusals::Failed);
        return IsBeingRecorded(name) ? Refusals::WrongState : _projects.Rename(name, request.query.value("new_name"));
    });
    AddCommand("GET", "/project/delete", [this](auto& request) {
        const QString name = request.query.value("project_name");
        return IsBeingRecorded(name) ? Refusals::WrongState : _projects.Remove(name);
    });
    // The path depends on the software version, not on the API version as the other routes do:
    // below 4.0 it says product, from 4.0 on production.
    const QString formatPath =
        _device.software < QVersionNumber(4, 0) ? "/product/format_sd_card" : "/production/format_sd_card";
    AddCommand("POST", formatPath, [this](auto& request) { return FormatCard(request.query.value("label")); });
    _routes[formatPath].handler = [this, format = _routes[formatPath].handler](const HttpRequest& request) {
        HttpReply reply = format(request);
        if (_device.Has(Fault::FormatSlow))
            reply.delay = SlowFormatTime;
        return reply;
    };

    // API 1 has a path for each preview, and gives only the job report by name.
    const bool isOld = _device.api.majorVersion() < 2;
    // Fixed when the routes are laid out and copied into the handler below; a change of API lays
    // them out again.
    if (isOld) {
        Add("POST", "/project/download_preview_image",
            [this](auto& request) { return Download(request, "Preview.jpg"); });
        Add("POST", "/project/download_preview_cloud",
            [this](auto& request) { return Download(request, "Preview.pcd"); });
    }
    Add("POST", "/project/file/download", [this, isOld](auto& request) {
        const QString file = request.query.value("filepath");
        // With API 1, any other file name gets 404, even if the project has that file. Later
        // versions take any plain name and leave the rest to Download.
        return isOld && file != "metadata.yaml" ? NotFound() : Download(request, file);
    });
}

void ScannerApi::AddFirmware() {
    Add("GET", "/firmware/get_version", [this](auto&) { return Success(_device.ReportedFirmwareVersion()); });
    Add("POST", "/firmware/upload", [this](auto& request) {
        // The upload is checked and stored at once; only the reply waits for the check time, and a
        // refusal waits just as long.
        HttpReply reply = Reply(Upload(request));
        reply.delay = _device.options.firmwareCheckTime;
        return reply;
    });
    AddCommand("GET", "/firmware/install", [this](auto& request) { return Install(request.query.value("firmware")); });
}

Outcome ScannerApi::StartFromBody(const Json& body) {
    const Json& resumer = Member(body, "scan_resumer");
    // Only a JSON true resumes; 1 or "true" starts a fresh scan. A base that does not exist is
    // refused by the recorder.
    const bool resumes = Member(resumer, "enable") == true;
    return _recorder.Start(TextMember(body, "project_name"),
                           resumes ? std::optional(TextMember(resumer, "based_project_name")) : std::nullopt);
}

Outcome ScannerApi::SetRtkAccount(const Json& body) {
    const Json& parameters = Member(body, "parameters");
    // Must come before the parameters are read below, as get throws when the element is not a
    // string.
    if (TextMember(body, "account_type") != "ntrip" || !IsArrayOf(parameters, 5, &Json::is_string))
        return Refusals::BadParameter;
    // The app clears the account by sending the parameters' names as their values.
    _rtk.SetHasAccount(QString::fromStdString(parameters[1].get<std::string>()).toUShort() > 0);
    return std::nullopt;
}

// Starts from an explicit array, so that a store without projects answers [] and not null. A
// project still being recorded is listed too.
HttpReply ScannerApi::ListProjects() const {
    Json list = Json::array();
    for (const QString& name : _projects.Names())
        list.push_back({{"project_name", name},
                        {"project_size", _projects.Size(name)},
                        {"create_time", _projects.CreationTime(name)}});
    return Success(list);
}

// An unknown project, an unknown file and a file name that is not plain all give the same refusal,
// Missing.
HttpReply ScannerApi::Download(const HttpRequest& request, const QString& file) const {
    const auto bytes = _projects.Read(request.query.value("project_name"), file);
    if (!bytes)
        return Reply(Refusals::Missing);
    return file.endsWith(".jpg") ? FileReply(*bytes, "image/jpeg") : FileReply(*bytes);
}

// Covers initialising and saving as well as recording. The writer thread holds the folder's path
// as it was when saving began, so the folder must not be moved or removed before it is done.
bool ScannerApi::IsBeingRecorded(const QString& project) const {
    return _recorder.IsBusy() && project == _recorder.ProjectName();
}

// The label must be given but is not used otherwise. A busy recorder is refused before anything is
// deleted, since its own project is in the store too.
Outcome ScannerApi::FormatCard(const QString& label) {
    if (label.isEmpty())
        return Refusals::BadParameter;
    if (_recorder.IsBusy())
        return Refusals::WrongState;
    if (_device.Has(Fault::CardMissing))
        return Refusals::Missing;
    // Stops at the first project that cannot be removed. Those before it stay deleted, and the
    // card's faults and free space are left as they were.
    for (const QString& name : _projects.Names())
        if (const Outcome refusal = _projects.Remove(name))
            return refusal;
    // Formatting mends these two faults only. The recorder is not told here; it learns of the
    // change at its next CheckStorage.
    _device.faults.erase(Fault::CardUnformatted);
    _device.faults.erase(Fault::CardReadOnly);
    _device.freeDisk = Device::DiskSize;
    return std::nullopt;
}

Outcome ScannerApi::Upload(const HttpRequest& request) {
    const auto upload = ParseFirmwareUpload(request, _device.api.majorVersion());
    if (!upload)
        return Refusals::BadParameter;
    const auto version = FirmwareVersionOf(upload->bytes);
    if (!version)
        return Refusals::BadPackage;
    // Only the version is kept, not the package. A second upload under the same name replaces the
    // first, while a damaged one is refused above and leaves the earlier entry.
    _uploadedVersions.insert(upload->fileName, *version);
    return std::nullopt;
}

Outcome ScannerApi::Install(const QString& fileName) {
    if (_recorder.IsBusy())
        return Refusals::WrongState;
    if (!_uploadedVersions.contains(fileName))
        return Refusals::Missing;
    // Tested before the upload is taken out, so a failed install can be tried again without
    // another upload.
    if (_device.Has(Fault::InstallFailing))
        return Refusals::Failed;
    // Taking the entry out means that installing again needs a new upload. The firmware changes
    // before the reboot, because Reboot calls the recorder's listeners at once and they should
    // find the new version.
    _device.InstallFirmware(_uploadedVersions.take(fileName));
    _recorder.Reboot();
    return std::nullopt;
}

} // namespace Simulator
