#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Says what shape its object has to the touch.
class Collider : public Component {
public:
    bool enabled = true;
};

} // namespace Engine
