/*
 * Finds what a ray hits with a tree of bounding boxes, four to a node, so that one set of vector
 * operations tests four branches. The constructor takes over the shapes and calls Grow, which
 * splits a group of pointers in up to four with CutInFour and recurses until single shapes remain.
 * Traverse then walks the nodes with its own stack; Cast wants the nearest hit and Blocks accepts
 * any. The tree is only read after construction, and its leaves are positions in the list of
 * shapes.
 */
#include "simulator/world/ShapeTree.h"

#include <QVarLengthArray>

#include <bit>
#include <tuple>
#include <utility>

namespace Simulator::Scenery {

namespace {

using Group = std::span<const Shape*>;

Bounds ExtentOf(Group group) {
    Bounds bounds;
    for (const Shape* shape : group)
        bounds.Add(shape->Extent());
    return bounds;
}

// Half the surface is enough, since these values are only compared with each other.
float HalfArea(const Bounds& bounds) {
    const Vector size = bounds.Size();
    return size.x() * size.y() + size.y() * size.z() + size.z() * size.x();
}

/// Sorts by the centre along an axis or, for "axis" 3, by size, which sets floors and walls apart from small things.
void SortAlong(Group group, int axis) {
    // A stable sort keeps shapes with equal keys in a defined order, so the tree does not depend
    // on the library's sorting method.
    std::ranges::stable_sort(group, {}, [axis](const Shape* shape) {
        return axis < 3 ? shape->Extent().Centre()[axis] : HalfArea(shape->Extent());
    });
}

/// Reorders the group and returns where to cut it, by the surface area heuristic.
std::size_t BestCut(Group group) {
    float bestCost = Missed;
    int bestAxis = 0;
    // Even if no cost is below infinity, a cut at 1 leaves neither side of a larger group empty.
    std::size_t bestCut = 1;
    std::vector<float> costAfter(group.size());
    for (int axis = 0; axis < 4; ++axis) {
        SortAlong(group, axis);
        Bounds before, after;
        // A sweep from the back stores the cost of each possible rear part, so the forward sweep
        // can price a cut without measuring the rest again.
        for (std::size_t cut = group.size() - 1; cut > 0; --cut) {
            after.Add(group[cut]->Extent());
            costAfter[cut] = HalfArea(after) * static_cast<float>(group.size() - cut);
        }
        for (std::size_t cut = 1; cut < group.size(); ++cut) {
            before.Add(group[cut - 1]->Extent());
            // Each side costs its surface times its count, as a larger box is met by more rays. A
            // front of area 2 with 3 shapes and a rear of area 5 with 1 cost 6 + 5 = 11.
            if (const float cost = HalfArea(before) * static_cast<float>(cut) + costAfter[cut]; cost < bestCost)
                std::tie(bestCost, bestAxis, bestCut) = std::tuple(cost, axis, cut);
        }
    }
    // The loop leaves the group sorted by size, so the order that belongs to the best cut has to
    // be restored.
    SortAlong(group, bestAxis);
    return bestCut;
}

std::vector<Group> CutInFour(Group whole) {
    std::vector<Group> groups{whole};
    while (groups.size() < std::min<std::size_t>(4, whole.size())) {
        // Single shapes score -1 and are passed over. The loop condition guarantees that some
        // group can still be cut.
        Group& widest = *std::ranges::max_element(
            groups, {}, [](Group group) { return group.size() > 1 ? HalfArea(ExtentOf(group)) : -1; });
        const std::size_t cut = BestCut(widest);
        // The exchange shortens the chosen group to its front part and hands back the old whole,
        // from which the rear is taken. Both happen before push_back can move the list and leave
        // the reference dangling.
        groups.push_back(std::exchange(widest, widest.first(cut)).subspan(cut));
    }
    return groups;
}

} // namespace

ShapeTree::ShapeTree(std::vector<Shape> shapes) : _shapes(std::move(shapes)) {
    // Only these pointers are reordered. The shapes stay in place, because Grow computes positions
    // from their addresses.
    std::vector<const Shape*> all;
    for (const Shape& shape : _shapes)
        all.push_back(&shape);
    Grow(all);
}

int ShapeTree::Grow(Group shapes) {
    const std::size_t index = _nodes.size();
    _nodes.emplace_back();

    // A spare branch keeps empty bounds, which no ray enters.
    std::vector<Group> groups = CutInFour(shapes);
    groups.resize(4);
    // The node is filled outside the list, since the recursion below adds nodes and may move them.
    // Its place was reserved first, which puts the root at 0.
    Node node{};
    for (std::size_t lane = 0; lane < groups.size(); ++lane) {
        const Group group = groups[lane];
        const Bounds bounds = ExtentOf(group);
        for (int axis = 0; axis < 3; ++axis) {
            node.planes[0][axis][lane] = bounds.low[axis];
            node.planes[1][axis][lane] = bounds.high[axis];
        }
        // A leaf is stored as the complement of its position, which is negative even for 0: shape
        // 0 becomes -1 and shape 5 becomes -6.
        if (!group.empty())
            node.branches[lane] = group.size() > 1 ? Grow(group) : ~static_cast<int>(group.front() - _shapes.data());
    }
    _nodes[index] = node;
    return static_cast<int>(index);
}

template <bool StopAtAnyHit>
Hit ShapeTree::Traverse(const Ray& ray, float reach) const {
    const Vector inverse(1 / ray.direction.x(), 1 / ray.direction.y(), 1 / ray.direction.z());
    const std::array backwards{inverse.x() < 0, inverse.y() < 0, inverse.z() < 0};

    Hit hit{nullptr, reach};
    QVarLengthArray<int, 64> pending{0};
    while (!pending.isEmpty()) {
        const Node& node = _nodes[static_cast<std::size_t>(pending.back())];
        pending.pop_back();

        Lanes enter{};
        // Starting from the best hit so far rules out boxes that lie behind it, and more of them
        // as closer hits are found.
        Lanes leave = enter + hit.distance;
#pragma GCC unroll 3
        for (int axis = 0; axis < 3; ++axis) {
            // A ray that runs backwards along an axis enters through the high plane, so choosing
            // the plane by sign saves sorting the two distances.
            const bool flipped = backwards[static_cast<std::size_t>(axis)];
            const Lanes in = (node.planes[flipped][axis] - ray.origin[axis]) * inverse[axis];
            const Lanes out = (node.planes[!flipped][axis] - ray.origin[axis]) * inverse[axis];
            // A ray that runs within a plane yields 0 times infinity, which is not a number.
            // Comparisons with it are false, so the old limit stays; swapping the operands' roles
            // would let it spread.
            enter = in > enter ? in : enter;
            leave = out < leave ? out : leave;
        }

        // Turns the four lane results into one bit each. Lanes 0 and 2 give 5; the loop takes the
        // lowest bit, lane 0, clears it and goes on with 4, lane 2.
        const auto bits = (enter <= leave) & decltype(enter <= leave){1, 2, 4, 8};
        for (auto met = static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]); met != 0; met &= met - 1) {
            const int branch = node.branches[static_cast<std::size_t>(std::countr_zero(met))];
            if (branch >= 0) {
                pending.push_back(branch);
                continue;
            }
            const Shape& shape = _shapes[~branch];
            // The strict comparison also discards `Missed`, even when the reach itself is
            // infinite.
            if (const float distance = shape.Intersect(ray); distance < hit.distance) {
                hit = {&shape, distance};
                if (StopAtAnyHit)
                    return hit;
            }
        }
    }
    return hit;
}

Hit ShapeTree::Cast(const Ray& ray, float reach) const {
    return Traverse<false>(ray, reach);
}

// Any shape within reach settles the answer, so the search ends at the first one found, which need
// not be the nearest.
bool ShapeTree::Blocks(const Ray& ray, float reach) const {
    return Traverse<true>(ray, reach).shape != nullptr;
}

} // namespace Simulator::Scenery
