#pragma once

#include "engine/network/Http.h"
#include "engine/tasks/TaskOwner.h"
#include "simulator/phone/CellularObject.h"

namespace Simulator {

/// The plugin's HTTP over the cellular network. Each request ends in one process answer, whose code 0 is success.
class DroxRequest final : public CellularObject, private Engine::TaskOwner {
public:
    explicit DroxRequest(SimulatedPlugin& plugin);

private:
    Engine::Task<> Fetch(Engine::HttpRequest request);
};

} // namespace Simulator
