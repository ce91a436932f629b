#pragma once

#include "simulator/Caster.h"
#include "simulator/CloudService.h"
#include "simulator/ScannerOptions.h"

namespace Simulator {

/// A fault, and when it is in force, counted from the simulator's start.
struct FaultPlan {
    enum class Peer { Scanner, Caster, Cloud };

    Peer peer;
    Fault fault;
    std::chrono::seconds from;
    std::optional<std::chrono::seconds> until;
};

/// What `quorvel-sim` was asked to do.
struct CommandLine {
    /// `arguments` begin with the program's name. Throws `std::runtime_error`, in words for the user, at a bad one.
    static CommandLine Parse(const QStringList& arguments);

    std::optional<QString> help; ///< To be shown instead of running.
    ScannerOptions scanner;
    CasterOptions caster;
    CloudOptions cloud;
    std::vector<FaultPlan> faults;
};

} // namespace Simulator
