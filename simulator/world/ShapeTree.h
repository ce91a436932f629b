#pragma once

#include "simulator/world/Shape.h"

#include <array>
#include <span>
#include <vector>

namespace Simulator::Scenery {

struct Hit {
    /// Null when the ray met nothing.
    const Shape* shape;
    float distance;
};

/// A bounding volume hierarchy with four branches to a node, so that a ray is tested against four boxes at once.
class ShapeTree {
public:
    explicit ShapeTree(std::vector<Shape> shapes);

    std::span<const Shape> Shapes() const { return _shapes; }
    /// The first shape that the ray enters within `reach`.
    Hit Cast(const Ray& ray, float reach = 1000) const;
    /// Whether the ray enters any shape within `reach`; cheaper than finding the first.
    bool Blocks(const Ray& ray, float reach) const;

private:
    using Lanes = float __attribute__((vector_size(16)));

    struct Node {
        /// The branches' lower and upper bounds on each axis.
        Lanes planes[2][3];
        /// The index of a node, or the complement of the index of a shape.
        std::array<int, 4> branches;
    };

    int Grow(std::span<const Shape*> shapes);
    template <bool StopAtAnyHit>
    Hit Traverse(const Ray& ray, float reach) const;

    std::vector<Shape> _shapes;
    std::vector<Node> _nodes;
};

} // namespace Simulator::Scenery
