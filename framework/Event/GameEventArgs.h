#pragma once

#include "framework/Base/EventPool/BaseEventArgs.h"

namespace Dunmoral::Event {

/// The base of the app's events.
class GameEventArgs : public BaseEventArgs {
protected:
    /// An id that no other caller gets. It may differ from run to run.
    static int NewEventId();
};

using GameEventHandler = EventHandler<GameEventArgs>;

} // namespace Dunmoral::Event
