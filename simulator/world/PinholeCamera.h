#pragma once

#include "simulator/world/Daylight.h"
#include "simulator/world/World.h"

namespace Simulator::Scenery {

/// Takes one picture along the x axis of a pose.
class PinholeCamera {
public:
    PinholeCamera(const ShapeTree& shapes, const Daylight& light, const Pose& pose, QSize size);

    QImage Expose();

private:
    struct Sample {
        const Shape* shape = nullptr;
        Colour colour;
        bool traced = false;
    };

    void FillBlock(int left, int top, int side);
    Sample& SampleAt(int x, int y);
    const Sample& Trace(int x, int y);

    const ShapeTree& _shapes;
    const Daylight& _light;
    Vector _origin;
    Axes _axes;
    QSize _size;
    /// One for each pixel, with a margin for the blocks that overhang the picture.
    std::vector<Sample> _samples;
};

} // namespace Simulator::Scenery
