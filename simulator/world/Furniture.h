#pragma once

#include "simulator/world/Site.h"

/// Each piece faces along its site's x. One that belongs against a wall has its back at the site.
namespace Simulator::Scenery {

void Chair(const Site& site, QRgb colour);
void SwivelChair(const Site& site, QRgb colour);
void Stool(const Site& site, QRgb colour);
/// With one seat it is an armchair.
void Sofa(const Site& site, int seats, QRgb colour, QRgb cushionColour);
void Bench(const Site& site);
void Table(const Site& site, Vector size, const Material& top);
/// A laid round table with four chairs.
void CafeTable(const Site& site, QRgb chairColour);
/// A desk with its screen and chair; the sitter is on the +x side.
void Workplace(const Site& site, Motif onScreen, QRgb chairColour);
void Counter(const Site& site, float length, const Material& front);
void Bookcase(const Site& site, float width);
void FloorLamp(const Site& site);
void Parasol(const Site& site, QRgb colour);
void FramedPicture(const Site& site, Motif motif, float width, float height);
/// A surveyor's instrument on its tripod.
void Tripod(const Site& site);

} // namespace Simulator::Scenery
