#pragma once

#include "simulator/world/Site.h"

#include <initializer_list>

namespace Simulator::Scenery {

inline constexpr float WallThickness = 0.16f;

struct Opening {
    enum Kind { Door, Window };

    Kind kind;
    /// From the start of the wall.
    float centre;
    float width;
};

/// Runs from the site along its x. The openings come in that order.
void Wall(const Site& site, float length, const Material& material, std::initializer_list<Opening> openings = {});
/// Climbs along the site's x to a railed landing.
void Staircase(const Site& site, int steps);
void Fountain(const Site& site);
/// "QUORVEL" in raised letters, on a board that has its back at the site and faces along x.
void NameSign(const Site& site);

} // namespace Simulator::Scenery
