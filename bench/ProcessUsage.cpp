/*
 * Reads a process's memory, threads and open file handles from /proc and from malloc's own
 * figures.
 */
#include "bench/ProcessUsage.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"

#include <filesystem>
#include <malloc.h>

namespace Bench {

ProcessUsage ProcessUsage::Now() {
    // The second field of statm counts resident pages: 1000 pages of 4096 bytes make 4,096,000
    // bytes.
    const double pages = Engine::ReadFile("/proc/self/statm").value().split(' ').value(1).toDouble();
    const auto heap = mallinfo2();
    const auto threads = std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
    // Large blocks that malloc maps on their own are in hblkhd and not in uordblks, hence the sum.
    return {pages * getpagesize(), static_cast<double>(heap.uordblks + heap.hblkhd), static_cast<double>(threads),
            static_cast<double>(OpenHandles().size())};
}

QStringList OpenHandles(qint64 process) {
    QStringList targets;
    for (const auto& link :
         std::filesystem::directory_iterator(Engine::Format("/proc/{0}/fd", process).toStdString())) {
        // A handle can close between the listing and this read; it is then left out instead of
        // throwing.
        std::error_code closedMeanwhile;
        const auto target = std::filesystem::read_symlink(link, closedMeanwhile);
        if (!closedMeanwhile)
            targets += QString::fromStdString(target);
    }
    return targets;
}

} // namespace Bench
