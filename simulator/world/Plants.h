#pragma once

#include "simulator/world/Site.h"

namespace Simulator::Scenery {

void PottedPalm(const Site& site, QRgb potColour);
void Tree(const Site& site, float height, QRgb leafColour);
void Conifer(const Site& site, float height);
/// A raised bed that runs along the site's y.
void FlowerBed(const Site& site, float length);

} // namespace Simulator::Scenery
