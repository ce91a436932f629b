#pragma once

#include "simulator/world/ShapeTree.h"

namespace Simulator::Scenery {

/// Sun and sky over the roofless building, baked once into shadow maps so that shading a point casts no ray.
class Daylight {
public:
    explicit Daylight(const ShapeTree& shapes);

    /// The light that falls on a surface, to be multiplied with the surface's colour.
    Colour At(Vector point, Vector normal) const;

private:
    /// Parallel light from one direction. The coarser its map, the softer its shadows.
    class Source {
    public:
        Source(const ShapeTree& shapes, Vector towards, Colour colour, float cellSize);

        Colour At(Vector point, Vector normal) const;

    private:
        /// z points at the light.
        Axes _axes;
        Colour _colour;
        float _cellSize;
        Vector _corner;
        int _columns = 0;
        int _rows = 0;
        /// For each cell, the z of the surface nearest to the light.
        std::vector<float> _tops;
    };

    std::array<Source, 3> _sources;
};

} // namespace Simulator::Scenery
