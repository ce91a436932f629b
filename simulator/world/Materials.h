#pragma once

#include "simulator/world/Vectors.h"

#include <functional>

namespace Simulator::Scenery {

/// How one spot of a surface looks to the cameras and to the laser.
struct Finish {
    Colour colour;
    /// From 0 to 1.
    float reflectivity;
};

struct Material {
    /// Takes the spot in metres from the shape's centre, along the shape's own axes.
    std::function<Finish(Vector)> paint;
    /// Points to the square metre, relative to a floor. Walls get few, to be seen through; furniture gets many.
    float density = 2.5f;
    /// How far echoes scatter about the surface, in metres.
    float roughness = 0;
};

Material Plain(QRgb colour, float reflectivity);
Material Fabric(QRgb colour);
Material Wood(QRgb colour);
Material Foliage(QRgb colour, float roughness);
Material Plaster(QRgb colour);
Material Brickwork();
/// Rows of spines `shelfHeight` apart, on the face of a box that looks along x.
Material Books(float shelfHeight);

Material Chequer(QRgb light, QRgb dark, float side);
Material Planks(QRgb colour, float reflectivity);
Material Paving(QRgb colour, float side, float reflectivity);
Material Lawn();
Material Water();
/// Concentric bands, for a round rug.
Material Rings(QRgb first, QRgb second, float width);
/// A woven pattern of diamonds.
Material Kilim(QRgb ground, QRgb figure);
/// A floor inlay whose golden point shows +x.
Material CompassRose(float radius);

/// Pictures are painted on the face of a box that looks along x.
enum class Motif { Sunset, Mountains, Blocks, Waves, Target, Chart };
Material Picture(Motif motif, float width, float height);

} // namespace Simulator::Scenery
