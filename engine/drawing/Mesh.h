#pragma once

#include "engine/drawing/Bounds.h"
#include "engine/drawing/Color32.h"
#include "engine/drawing/Geometry.h"

#include <QString>
#include <QVector2D>

namespace Engine {

/// Vertices and the primitives over them. Each array that is set goes to the GPU with the next picture; the others
/// stay there.
class Mesh {
public:
    explicit Mesh(QString name = {}, IndexFormat indexFormat = IndexFormat::UInt32);

    const QString& Name() const { return _name; }

    std::span<const QVector3D> Vertices() const { return _geometry.positions.Items<QVector3D>(); }
    void SetVertices(std::vector<QVector3D> vertices) { _geometry.positions = GpuData(std::move(vertices)); }

    std::span<const QVector3D> Normals() const { return _geometry.normals.Items<QVector3D>(); }
    void SetNormals(std::vector<QVector3D> normals) { _geometry.normals = GpuData(std::move(normals)); }

    std::span<const QVector2D> UV() const { return _uv; }
    void SetUV(std::vector<QVector2D> uv) { _uv = std::move(uv); }

    std::span<const Color32> Colors() const { return _geometry.colors.Items<Color32>(); }
    void SetColors(std::span<const QVector4D> colors) { _geometry.colors = GpuData(ToColors32(colors)); }

    std::vector<std::uint32_t> Indices() const;
    IndexFormat GetIndexFormat() const { return _geometry.indexFormat; }
    Topology GetTopology() const { return _geometry.topology; }

    /// After the vertices: throws for an index that has none, or that the index format cannot hold.
    void SetIndices(std::vector<std::uint32_t> indices, Topology topology = Topology::Triangles);

    /// After the vertices: the indices 0, 1, 2 and so on for all of them, which take no memory and draw fastest.
    void SetIndicesInOrder(Topology topology);

    /// Each vertex faces the way of its triangles, which are seen from the front where they run clockwise.
    void RecalculateNormals();

    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds() { _bounds = Bounds::Around(Vertices()); }

    /// Nothing while an array is too short for the indices.
    Geometry GetGeometry() const;

private:
    QString _name;
    Geometry _geometry;
    std::vector<QVector2D> _uv;
    std::size_t _verticesNeeded = 0;
    Bounds _bounds;
};

} // namespace Engine
