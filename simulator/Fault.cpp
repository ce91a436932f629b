/*
 * Keeps one constant table that ties each Fault to the name typed for it and to a description, and
 * offers it in two ways: whole, for the list in --help, and by name, for reading a fault option.
 * Both draw on the same rows, so what the help lists is exactly what can be typed. Switch is
 * separate from the table: it turns a fault on or off in a FaultSet that the caller owns.
 */
#include "simulator/Fault.h"

#include <algorithm>

namespace Simulator {
namespace {

// One row for each enumerator. The compiler does not notice a missing row: that fault could still
// be set from code, but could be neither typed nor listed. Names must be unique, as the search
// stops at the first match, and may hold only lower-case letters and hyphens, as the pattern in
// CommandLine.cpp accepts nothing else; a name with a digit could never be typed. Descriptions
// continue a sentence whose subject is the peer, and the help shows the rows in this order.
constexpr FaultInfo Faults[] = {
    {Fault::LinkLost, "link-lost", "closes every connection and refuses new ones"},
    {Fault::Stalled, "stalled", "keeps its connections but sends nothing at all, not even pongs"},
    {Fault::Refusing, "refusing", "answers with a non-zero code; the caster refuses every login"},
    {Fault::Garbled, "garbled", "answers with junk; the bridge mixes bad frames among good ones"},
    {Fault::HangsUp, "hangs-up", "closes the connection instead of answering a request"},
    {Fault::TableUnended, "table-unended", "sends its source table without the end mark, and keeps the connection"},
    {Fault::PositionFirst, "position-first",
     "accepts with a status line that has no line break, and streams only once it has the rover's position"},
    {Fault::StatusBlank, "status-blank",
     "accepts with \"ICY 200 OK \", a blank and no line break, and streams once it has the rover's position"},
    {Fault::StatusSplit, "status-split", "accepts with \"ICY 20\", and the rest of its status line 0.3 s later"},
    {Fault::BreakLate, "break-late", "accepts with \"HTTP/1.1 200 OK\", and its line break and headers 0.3 s later"},
    {Fault::BreakSplit, "break-split",
     "accepts with \"HTTP/1.1 200 OK\"; the CR and the LF of its line break follow, each 0.3 s later"},
    {Fault::StatusUnbroken, "status-unbroken",
     "accepts with a status line that corrections follow in the same packet, without a line break"},
    {Fault::TableSlow, "table-slow", "sends its source table in four pieces, 0.3, 0.8 and 1.5 s apart"},
    {Fault::RefusalQuoting, "refusal-quoting",
     "refuses every login with a page that quotes the request and the password's Base64, cut inside each"},
    {Fault::RefusalWorded, "refusal-worded",
     "refuses every login with \"HTTP/1.0 401 Authorization Required\", no line break, and stays connected"},
    {Fault::Slow, "slow", "messages and replies come late, and downloads trickle"},
    {Fault::HttpStalled, "http-stalled", "carries requests out, but holds the replies until cleared"},
    {Fault::HttpClosed, "http-closed",
     "refuses HTTP connections and drops those it has, as a web API that restarts; the scanner's bridge runs on"},
    {Fault::DownloadCutShort, "download-cut-short", "closes half way through every file"},
    {Fault::DownloadUnframed, "download-unframed", "sends every file without its length, ended by the close alone"},
    {Fault::UploadDropped, "upload-dropped", "closes half way through a firmware upload"},
    {Fault::CommandsUnanswered, "commands-unanswered", "carries out each command, then closes without answering it"},
    {Fault::HealthTableHuge, "health-table-huge", "pads its hms.yaml with 80 MiB of comment"},
    {Fault::InstallFailing, "install-failing", "takes firmware but fails to install it"},
    {Fault::InstallReverting, "install-reverting", "takes and installs firmware, but restarts on its old version"},
    {Fault::RenameRefused, "rename-refused", "refuses every rename, with its reason"},
    {Fault::FormatSlow, "format-slow", "takes 40 s to format its card, as a large card may"},
    {Fault::StatusMissing, "status-missing", "publishes no status"},
    {Fault::StatusGarbled, "status-garbled", "publishes a status that is cut off"},
    {Fault::BatteryDraining, "battery-draining", "falls to 20 %, then drains fast while recording"},
    {Fault::DiskFilling, "disk-filling", "falls to 12 GiB free, then fills fast while recording"},
    {Fault::CardMissing, "card-missing", "has no SD card, and so is in the error state"},
    {Fault::CardUnformatted, "card-unformatted", "records to the internal disk until the card is formatted"},
    {Fault::CardReadOnly, "card-read-only", "cannot write to its card until that is formatted"},
    {Fault::LidarFailing, "lidar-failing", "reports a LiDAR fault and sends no points"},
    {Fault::ImuFailing, "imu-failing", "reports an IMU fault"},
    {Fault::CameraFailing, "camera-failing", "reports a camera fault and takes no pictures"},
    {Fault::RtkFailing, "rtk-failing", "reports an RTK fault and has no position"},
    {Fault::BatteryFailing, "battery-failing", "reports two battery faults"},
    {Fault::RecorderFailing, "recorder-failing", "reports a recorder fault"},
    {Fault::MappingFailing, "mapping-failing", "reports that the map has drifted"},
    {Fault::LidarWarning, "lidar-warning", "has \"ERROR\" in the LiDAR's message"},
    {Fault::RecorderWarning, "recorder-warning", "leaves the recorder's codes out of the status"},
    {Fault::HintLoop, "hint-loop", "hints that a loop was closed"},
    {Fault::HintTilted, "hint-tilted", "hints that the scanner is tilted"},
    {Fault::HintTooFast, "hint-too-fast", "hints that the operator walks too fast"},
    {Fault::HintTurning, "hint-turning", "hints that the operator turns too fast"},
    {Fault::HintDrift, "hint-drift", "hints that the map drifts"},
    {Fault::ResumeFailing, "resume-failing", "fails to register a resumed scan against its base"},
};

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run and callers
// may keep it, or the string views in it. A row added to the table reaches the help without
// further change.
std::span<const FaultInfo> AllFaults() {
    return Faults;
}

// Compares whole names, case included: "slow" finds Fault::Slow, while "Slow", "slo" and an empty
// name find nothing. Plan relies on the last of these to refuse text that does not fit its
// pattern.
std::optional<Fault> FaultNamed(std::string_view name) {
    const auto* found = std::ranges::find(Faults, name, &FaultInfo::name);
    // The search returns a pointer one past the last row when nothing matches, so it must be
    // compared with the end before it is dereferenced.
    return found == std::end(Faults) ? std::nullopt : std::optional(found->fault);
}

// Faults are not counted. Turning one on twice stores it once, so a single off clears it, and
// turning off a fault that is not set does nothing.
void Switch(FaultSet& faults, Fault fault, bool on) {
    if (on)
        faults.insert(fault);
    else
        faults.erase(fault);
}

} // namespace Simulator
