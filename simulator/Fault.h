#pragma once

#include <optional>
#include <set>
#include <span>
#include <string_view>

namespace Simulator {

/// Something that can go wrong with a peer of the app; `AllFaults` says what each does. A peer ignores the faults that
/// mean nothing to it.
enum class Fault {
    // Any peer.
    LinkLost,
    Stalled,
    Refusing,
    Garbled,
    HangsUp,

    // The caster.
    TableUnended,
    PositionFirst,
    StatusBlank,
    StatusSplit,
    BreakLate,
    BreakSplit,
    StatusUnbroken,
    TableSlow,
    RefusalQuoting,
    RefusalWorded,

    // The scanner and the cloud service.
    Slow,
    HttpStalled,
    HttpClosed,
    DownloadCutShort,
    DownloadUnframed,

    // The scanner.
    UploadDropped,
    CommandsUnanswered,
    HealthTableHuge,
    InstallFailing,
    InstallReverting,
    RenameRefused,
    FormatSlow,
    StatusMissing,
    StatusGarbled,
    BatteryDraining,
    DiskFilling,
    CardMissing,
    CardUnformatted,
    CardReadOnly,
    LidarFailing,
    ImuFailing,
    CameraFailing,
    RtkFailing,
    BatteryFailing,
    RecorderFailing,
    MappingFailing,
    LidarWarning,
    RecorderWarning,
    HintLoop,
    HintTilted,
    HintTooFast,
    HintTurning,
    HintDrift,
    ResumeFailing,
};

using FaultSet = std::set<Fault>;

struct FaultInfo {
    Fault fault;
    std::string_view name; ///< As typed on the command line.
    std::string_view description;
};

std::span<const FaultInfo> AllFaults();
std::optional<Fault> FaultNamed(std::string_view name);
void Switch(FaultSet& faults, Fault fault, bool on);

} // namespace Simulator
