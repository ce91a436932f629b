/*
 * Renders a picture by casting rays into a grid of samples and then copying the grid into an
 * image. Expose clears the grid and covers it with square blocks; FillBlock traces the corners of
 * each and either blends the inside or divides the block further. Trace marks what it has
 * computed, so corners shared by neighbouring blocks cost one ray. The grid is a member that
 * Expose overwrites, so one camera cannot take two pictures at the same time.
 */
#include "simulator/world/PinholeCamera.h"

namespace Simulator::Scenery {

namespace {

/// In picture widths: a field of view of about 85 degrees.
constexpr float FocalLength = 0.55f;
constexpr int BlockSide = 4;
constexpr float UnnoticedColourStep = 0.07f;

// The colour deepens away from the horizon, and reaches its full tone at a z of -0.125 below it
// and about 0.56 above.
Colour Backdrop(Vector direction) {
    if (direction.z() < 0)
        return Mix(FromRgb(0xA9C4A0), FromRgb(0x5E9148), std::min(1.0f, -direction.z() * 8));
    return Mix(FromRgb(0xDDECF7), FromRgb(0x5C9FE3), std::min(1.0f, direction.z() * 1.8f));
}

} // namespace

PinholeCamera::PinholeCamera(const ShapeTree& shapes, const Daylight& light, const Pose& pose, QSize size)
    : _shapes(shapes), _light(light), _origin(pose.position), _axes(pose.orientation), _size(size) {}

QImage PinholeCamera::Expose() {
    QImage picture(_size, QImage::Format_RGB888);
    if (picture.isNull())
        return picture;

    // The far corners of the last blocks lie beyond the picture: for a width of 10 the last block
    // starts at 8 and reads column 12 of 14. Assigning also clears the traced marks of an earlier
    // picture.
    _samples.assign((_size.width() + BlockSide) * (_size.height() + BlockSide), {});
    for (int top = 0; top < _size.height(); top += BlockSide) {
        for (int left = 0; left < _size.width(); left += BlockSide)
            FillBlock(left, top, BlockSide);
    }
    for (int y = 0; y < _size.height(); ++y) {
        // Each row is fetched anew because QImage may pad its rows.
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < _size.width(); ++x) {
            for (int channel = 0; channel < 3; ++channel)
                *line++ = ToByte(SampleAt(x, y).colour[channel]);
        }
    }
    return picture;
}

/// Most of a picture is smooth: a block whose corners agree is blended from them, and only the others are divided.
void PinholeCamera::FillBlock(int left, int top, int side) {
    if (side == 1) {
        Trace(left, top);
        return;
    }

    const std::array corners{Trace(left, top), Trace(left + side, top), Trace(left, top + side),
                             Trace(left + side, top + side)};
    // Four corners that all miss share a null shape, so open sky is blended too.
    const bool smooth = std::ranges::all_of(corners, [&](const Sample& corner) {
        return corner.shape == corners[0].shape && Length(corner.colour - corners[0].colour) < UnnoticedColourStep;
    });
    if (!smooth) {
        const int half = side / 2;
        // Quarters 0 to 3 give the offsets (0, 0), (half, 0), (0, half) and (half, half). The side
        // must be a power of two to halve cleanly down to 1.
        for (int quarter = 0; quarter < 4; ++quarter)
            FillBlock(left + quarter % 2 * half, top + quarter / 2 * half, half);
        return;
    }

    const float step = 1 / static_cast<float>(side);
    for (int y = 0; y < side; ++y) {
        const Colour first = Mix(corners[0].colour, corners[2].colour, static_cast<float>(y) * step);
        const Colour last = Mix(corners[1].colour, corners[3].colour, static_cast<float>(y) * step);
        for (int x = 0; x < side; ++x) {
            // Traced samples keep their exact colour, since blending would replace a true value
            // with an estimate.
            if (Sample& sample = SampleAt(left + x, top + y); !sample.traced)
                sample.colour = Mix(first, last, static_cast<float>(x) * step);
        }
    }
}

PinholeCamera::Sample& PinholeCamera::SampleAt(int x, int y) {
    return _samples[y * (_size.width() + BlockSide) + x];
}

const PinholeCamera::Sample& PinholeCamera::Trace(int x, int y) {
    Sample& sample = SampleAt(x, y);
    if (sample.traced)
        return sample;

    // The camera looks along x with y to the left and z up. Centring on width - 1 keeps the view
    // symmetric: with a width of 4, y runs from 1.5 to -1.5.
    const Vector throughPixel(FocalLength * static_cast<float>(_size.width()),
                              static_cast<float>(_size.width() - 1 - 2 * x) / 2,
                              static_cast<float>(_size.height() - 1 - 2 * y) / 2);
    const Ray ray{_origin, Unit(_axes.ToWorld(throughPixel))};
    const auto [shape, distance] = _shapes.Cast(ray);
    if (!shape)
        return sample = {nullptr, Backdrop(ray.direction), true};
    const Vector point = ray.At(distance);
    return sample = {shape, shape->FinishAt(point).colour * _light.At(point, shape->NormalAt(point)), true};
}

} // namespace Simulator::Scenery
