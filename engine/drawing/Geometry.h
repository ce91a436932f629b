#pragma once

#include "engine/drawing/GpuData.h"

#include <cstddef>

namespace Engine {

enum class Topology { Triangles, TriangleStrip, Lines, Points };
enum class IndexFormat { UInt16, UInt32 };

/// The vertices of one draw. A shader that makes its own from the vertex number needs only the count.
struct Geometry {
    Topology topology = Topology::Triangles;
    /// Of the indices where there are any, else of the vertices.
    std::size_t count = 0;
    GpuData positions{};
    GpuData normals{};
    /// Four bytes a vertex.
    GpuData colors{};
    GpuData indices{};
    IndexFormat indexFormat = IndexFormat::UInt32;

    bool operator==(const Geometry&) const = default;
};

} // namespace Engine
