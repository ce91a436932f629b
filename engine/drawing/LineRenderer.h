#pragma once

#include "engine/drawing/Renderer.h"

namespace Engine {

/// A polyline in world space, drawn as a ribbon that faces the camera and is never too thin to be seen.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    const std::vector<QVector3D>& Positions() const { return _positions; }
    void SetPositions(std::vector<QVector3D> positions);
    void AddPosition(const QVector3D& position);

    void SetWidth(float start, float end);
    void SetColor(const QColor& start, const QColor& end);

    void Draw(DrawList& list) override;

protected:
    Bounds MeasureBounds() const override { return Bounds::Around(_positions); }

private:
    std::vector<QVector3D> _positions;
    /// Made when it is drawn, in pieces: a line that grows for hours rebuilds and uploads only its end.
    std::vector<Geometry> _ribbon;
};

} // namespace Engine
