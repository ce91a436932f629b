#include "framework/Common/StaticState.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Dunmoral::StaticState {
namespace {

constinit std::mutex mutex;
constinit std::vector<void (*)()> resets;

} // namespace

void Track(void (*reset)()) {
    const std::scoped_lock lock(mutex);
    if (std::ranges::find(resets, reset) == resets.end())
        resets.push_back(reset);
}

void ResetAll() {
    // A reset takes locks of its own, under which Track is called.
    std::unique_lock lock(mutex);
    const auto round = resets;
    lock.unlock();
    for (const auto reset : round)
        reset();
}

} // namespace Dunmoral::StaticState
