#pragma once

#include <QStringList>

#include <unistd.h>

namespace Bench {

/// What this process holds.
struct ProcessUsage {
    static ProcessUsage Now();

    double residentBytes = 0;
    /// In use, as malloc counts it. Resident memory also holds what malloc keeps for reuse, which a leak is not.
    double heapBytes = 0;
    double threads = 0;
    double handles = 0;
};

/// What a process's file handles lead to: paths, sockets, pipes.
QStringList OpenHandles(qint64 process = getpid());

} // namespace Bench
