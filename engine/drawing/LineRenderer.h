#pragma once

#include "engine/drawing/Renderer.h"

namespace Engine {

/// A polyline in world space, drawn as a band of steady width on screen, with round joins and ends.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    const std::vector<QVector3D>& Positions() const { return _positions; }
    void SetPositions(std::vector<QVector3D> positions);
    void AddPosition(const QVector3D& position);

    /// In dp, along the whole line. The band is never thinner than 2.5 dp, so that it can be seen.
    void SetWidth(float width);
    void SetColor(const QColor& start, const QColor& end);

    void Draw(DrawList& list) override;

protected:
    Bounds MeasureBounds() const override { return Bounds::Around(_positions); }

private:
    std::vector<QVector3D> _positions;
    /// Made when it is drawn, in pieces: a line that grows for hours rebuilds and uploads only its end.
    std::vector<TexelRow> _pieces;
};

} // namespace Engine
