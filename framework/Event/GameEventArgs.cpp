#include "framework/Event/GameEventArgs.h"

#include <atomic>

namespace Dunmoral::Event {

int GameEventArgs::NewEventId() {
    // Counted down from zero, which leaves the positive ids to be chosen by hand.
    static constinit std::atomic<int> last = 0;
    return --last;
}

} // namespace Dunmoral::Event
