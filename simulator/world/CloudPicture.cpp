/*
 * Renders a point cloud by parallel projection. Each point is turned into view axes, the bounds of
 * the results fix scale and centre, and a second pass over the points draws each as a square into
 * a depth-buffered canvas larger than the picture. Developing the canvas fills untouched pixels
 * with a gradient and darkens depth edges, and shrinking it smooths the result. Depth grows away
 * from the viewer, so the smaller depth wins.
 */
#include "simulator/world/CloudPicture.h"

#include "simulator/world/Vectors.h"

namespace Simulator::Scenery {

namespace {

constexpr float BearingDegrees = 68;
constexpr float DownwardDegrees = 48;
constexpr float FilledShare = 0.94f;
constexpr int Oversampling = 2;
constexpr float Nothing = 1e9f;

/// Colour and depth for each pixel.
class Canvas {
public:
    explicit Canvas(QSize size) : _size(size), _pixels(static_cast<std::size_t>(size.width() * size.height())) {}

    void Splat(QPoint centre, int side, float depth, Colour colour) {
        // The intersection cuts off dots that overlap the border, so the loops stay inside the
        // canvas. Around x = 10, a side of 5 covers 8 to 12 and a side of 4 covers 8 to 11.
        const QRect area = QRect(centre - QPoint(side / 2, side / 2), QSize(side, side)) & QRect({}, _size);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (Pixel& pixel = _pixels[IndexOf(x, y)]; depth < pixel.depth)
                    pixel = {colour, depth};
            }
        }
    }

    QImage Develop() const {
        QImage picture(_size, QImage::Format_RGB32);
        for (int y = 0; y < _size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < _size.width(); ++x)
                line[x] = ToRgb(ColourAt(x, y));
        }
        return picture;
    }

private:
    struct Pixel {
        Colour colour;
        float depth = Nothing;
    };

    std::size_t IndexOf(int x, int y) const {
        // Clamping lets ColourAt look two pixels past the border, where it gets the border pixel
        // instead.
        return static_cast<std::size_t>(std::clamp(y, 0, _size.height() - 1) * _size.width() +
                                        std::clamp(x, 0, _size.width() - 1));
    }

    Colour ColourAt(int x, int y) const {
        const Pixel& pixel = _pixels[IndexOf(x, y)];
        if (pixel.depth == Nothing)
            return Mix(FromRgb(0x222E40), FromRgb(0x0D121B),
                       static_cast<float>(y) / static_cast<float>(_size.height()));

        // Darkening what lies just behind something nearer outlines the shapes.
        float behind = 0;
        // Each neighbour adds at most 0.5, so the factor below runs from 1.05 down to 0.65. An
        // untouched neighbour has a huge depth and adds nothing.
        for (const QPoint step : {QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2)})
            behind += std::clamp(pixel.depth - _pixels[IndexOf(x + step.x(), y + step.y())].depth - 0.1f, 0.0f, 0.5f);
        return pixel.colour * (1.05f - 0.2f * behind);
    }

    QSize _size;
    std::vector<Pixel> _pixels;
};

} // namespace

QImage DrawCloudPicture(std::span<const ScanPoint> points, QSize size) {
    if (size.isEmpty())
        return {};

    // In these axes x is depth, y is to the left and z is up the picture.
    const Axes view(Yaw(BearingDegrees) * QQuaternion::fromAxisAndAngle(0, 1, 0, DownwardDegrees));
    const auto project = [&](const ScanPoint& point) { return view.ToLocal({point.x, point.y, point.z}); };
    Bounds bounds;
    for (const ScanPoint& point : points)
        bounds.Add(project(point));

    const QSize fine = size * Oversampling;
    const auto width = static_cast<float>(fine.width());
    const auto height = static_cast<float>(fine.height());
    // The minimum of 1 keeps a single point or a flat cloud from dividing by zero.
    const Vector extent = Max(bounds.Size(), {1, 1, 1});
    const float scale = FilledShare * std::min(width / extent.y(), height / extent.z());
    // A thin cloud gets larger dots, so that its surfaces still close.
    const float spacing = scale * std::sqrt(extent.y() * extent.z() / static_cast<float>(points.size() + 1));
    const int dotSide = std::clamp(qRound(spacing * 2.2f), 1, 7);

    Canvas canvas(fine);
    for (const ScanPoint& point : points) {
        // Both picture axes are subtracted because pixels count to the right and downwards, while
        // y points left and z up.
        const Vector place = project(point) - bounds.Centre();
        canvas.Splat({qRound(width / 2 - place.y() * scale), qRound(height / 2 - place.z() * scale)}, dotSide,
                     place.x(), FromRgb(qRgb(point.r, point.g, point.b)));
    }
    return canvas.Develop()
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace Simulator::Scenery
