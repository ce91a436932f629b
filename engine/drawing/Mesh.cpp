/*
 * Keeps the arrays of a mesh and makes sure that its indices fit them. Setting the indices records
 * in _verticesNeeded how many vertices they reach. Since each array can be replaced later on its
 * own, RecalculateNormals and GetGeometry compare sizes with that number before they use the
 * arrays.
 */
#include "engine/drawing/Mesh.h"

#include <limits>
#include <ranges>
#include <stdexcept>

namespace Engine {

Mesh::Mesh(QString name, IndexFormat indexFormat) : _name(std::move(name)) {
    _geometry.indexFormat = indexFormat;
}

// No stored indices stands for all in order, which are counted out here. Either format comes back
// as 32 bits.
std::vector<std::uint32_t> Mesh::Indices() const {
    if (_geometry.indices.IsEmpty()) {
        const auto all = std::views::iota(std::uint32_t{0}, static_cast<std::uint32_t>(_geometry.count));
        return {all.begin(), all.end()};
    }
    const auto widened = [](auto indices) { return std::vector<std::uint32_t>(indices.begin(), indices.end()); };
    return GetIndexFormat() == IndexFormat::UInt16 ? widened(_geometry.indices.Items<std::uint16_t>())
                                                   : widened(_geometry.indices.Items<std::uint32_t>());
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices, Topology topology) {
    const bool narrow = GetIndexFormat() == IndexFormat::UInt16;
    // One more than the highest index: 0, 2 and 5 need 6 vertices. Adding in size_t keeps the
    // highest 32-bit index from wrapping to 0.
    const std::size_t needed = indices.empty() ? 0 : std::size_t{std::ranges::max(indices)} + 1;
    // With 16 bits the highest index let through is 65534. The check comes before any member
    // changes, so a throw leaves the mesh as it was.
    if (needed > Vertices().size() || (narrow && needed > std::numeric_limits<std::uint16_t>::max()))
        throw std::out_of_range("A mesh index is out of range.");

    _verticesNeeded = needed;
    _geometry.topology = topology;
    _geometry.count = indices.size();
    _geometry.indices =
        narrow ? GpuData(std::vector<std::uint16_t>(indices.begin(), indices.end())) : GpuData(std::move(indices));
}

void Mesh::SetIndicesInOrder(Topology topology) {
    _geometry.topology = topology;
    // Fixed at this moment: vertices added later are not drawn until this is called again.
    _geometry.count = _verticesNeeded = Vertices().size();
    _geometry.indices = {};
}

void Mesh::RecalculateNormals() {
    const auto vertices = Vertices();
    std::vector<QVector3D> normals(vertices.size());
    // Fewer vertices may have been set since the indices were, and reading by index would then run
    // past their end. In that case, and for other topologies, all normals stay zero.
    if (GetTopology() == Topology::Triangles && _verticesNeeded <= vertices.size()) {
        const auto indices = Indices();
        // Leaves out one or two indices at the end that make no whole triangle.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const QVector3D& first = vertices[indices[i]];
            // Its length is twice the area, so slivers count for little.
            const QVector3D face =
                QVector3D::crossProduct(vertices[indices[i + 1]] - first, vertices[indices[i + 2]] - first);
            for (std::size_t corner = i; corner < i + 3; ++corner)
                normals[indices[corner]] += face;
        }
    }
    for (QVector3D& normal : normals) {
        // A vertex without a triangle, or with only flat ones, keeps a zero normal instead of
        // being divided by zero.
        if (const float length = normal.length(); length > 0)
            normal /= length;
    }
    SetNormals(std::move(normals));
}

Geometry Mesh::GetGeometry() const {
    // Normals and colours may be missing, but once set they must reach as far as the indices do.
    const auto fits = [this](auto optional) { return optional.empty() || optional.size() >= _verticesNeeded; };
    return Vertices().size() >= _verticesNeeded && fits(Normals()) && fits(Colors()) ? _geometry : Geometry{};
}

} // namespace Engine
