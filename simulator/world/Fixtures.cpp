/*
 * Assembles walls, stairs, a fountain and a lettered sign from simple solids placed in a site's
 * own coordinates. Walls are laid in one pass from start to end, with the gaps trimmed as they are
 * passed. Curves, such as round letters and water jets, are chains of short straight pieces. Many
 * parts overlap slightly on purpose, so their sizes depend on one another.
 */
#include "simulator/world/Fixtures.h"

#include <QVector2D>

namespace Simulator::Scenery {

namespace {

constexpr float WallHeight = 2.7f;
constexpr float HeadHeight = 2.25f;
constexpr float SillHeight = 0.85f;

// The box is placed by the middle of its base, so the range along the wall becomes a centre and a
// length. Its thickness is split evenly over both faces of the wall.
void Panel(const Site& wall, float from, float to, float bottom, float top, const Material& material,
           float thickness = WallThickness) {
    wall.Box({(from + to) / 2, 0, bottom}, {to - from, thickness, top - bottom}, material);
}

void Frame(const Site& wall, const Opening& opening) {
    // The trim stands out 0.03 from each face of the wall, as it would otherwise be buried in it.
    constexpr float Depth = WallThickness + 0.06f;
    const bool isDoor = opening.kind == Opening::Door;
    const Material trim = isDoor ? Wood(0x8A5A32) : Plain(0xF7F7F4, 0.9f);
    const float from = opening.centre - opening.width / 2;
    const float to = from + opening.width;
    const float bottom = isDoor ? 0 : SillHeight;
    for (const float jamb : {from, to})
        Panel(wall, jamb - 0.05f, jamb + 0.05f, bottom, HeadHeight, trim, Depth);
    // The head piece overlaps the tops of the jambs by 0.04 and is 0.01 deeper, so that their
    // faces do not coincide.
    Panel(wall, from - 0.05f, to + 0.05f, HeadHeight - 0.04f, HeadHeight + 0.06f, trim, Depth + 0.01f);
    if (isDoor) {
        // The leaf hangs at the start of the opening, just off the wall, and is turned 155 degrees
        // so that the doorway stays clear. Its width is fixed at 0.85, whatever the width of the
        // opening.
        const Site leaf = wall.At(from, WallThickness, 155);
        Panel(leaf, 0, 0.85f, 0.02f, HeadHeight - 0.05f, Wood(0xB98249), 0.05f);
        leaf.Rod({0.75f, -0.08f, 1.05f}, {0.75f, 0.08f, 1.05f}, 0.03f, Plain(0xD9DDE2, 1));
        return;
    }
    Panel(wall, from - 0.08f, to + 0.08f, SillHeight - 0.03f, SillHeight + 0.04f, trim, Depth + 0.1f);
    Panel(wall, opening.centre - 0.025f, opening.centre + 0.025f, SillHeight, HeadHeight, trim, 0.05f);
    Panel(wall, from, to, 1.75f, 1.8f, trim, 0.04f);
}

using Stroke = std::vector<QVector2D>;

// Angles are in turns, and a falling range runs the other way round. Half a turn gives 7 pieces
// and 8 points. The span must be at least 1/28 of a turn, because the number of pieces is a
// divisor.
Stroke Arc(QVector2D centre, QVector2D radii, float fromTurns, float toTurns) {
    const int pieces = qRound(std::abs(toTurns - fromTurns) * 14);
    Stroke stroke;
    for (int piece = 0; piece <= pieces; ++piece) {
        const float turns = std::lerp(fromTurns, toTurns, static_cast<float>(piece) / static_cast<float>(pieces));
        stroke.push_back(centre + radii * Polar(1, 2 * Pi * turns).toVector2D());
    }
    return stroke;
}

/// The strokes of Q, U, O, R, V, E and L, each in a unit square with x to the right and y upwards.
std::vector<std::vector<Stroke>> NameLetters() {
    const Stroke oval = Arc({0.5f, 0.5f}, {0.56f, 0.5f}, 0, 1);
    // Strokes that belong together share end points. The bowl of the R starts at (0.5, 1), where
    // the stem's stroke ends, and arrives at (0.5, 0.44) on the middle bar.
    return {
        {oval, {{0.6f, 0.28f}, {1.08f, -0.08f}}},
        {{{0, 1}, {0, 0.35f}}, Arc({0.5f, 0.35f}, {0.5f, 0.35f}, 0.5f, 1), {{1, 0.35f}, {1, 1}}},
        {oval},
        {{{0.05f, 0}, {0.05f, 1}, {0.5f, 1}},
         Arc({0.5f, 0.72f}, {0.45f, 0.28f}, 0.25f, -0.25f),
         {{0.05f, 0.44f}, {0.5f, 0.44f}, {0.98f, 0}}},
        {{{-0.05f, 1}, {0.5f, 0}, {1.05f, 1}}},
        {{{0.95f, 1}, {0.08f, 1}, {0.08f, 0}, {0.95f, 0}}, {{0.08f, 0.52f}, {0.8f, 0.52f}}},
        {{{0.08f, 1}, {0.08f, 0}, {0.95f, 0}}},
    };
}

} // namespace

// The wall is complete up to built, so openings must be sorted and must not overlap. A door of
// width 1 at 2 in a wall of length 6 gives full panels from 0 to 1.5 and from 2.5 to 6, with only
// the strip above the head between them.
void Wall(const Site& site, float length, const Material& material, std::initializer_list<Opening> openings) {
    float built = 0;
    for (const Opening& opening : openings) {
        const float from = opening.centre - opening.width / 2;
        Panel(site, built, from, 0, WallHeight, material);
        built = from + opening.width;
        Panel(site, from, built, HeadHeight, WallHeight, material);
        if (opening.kind == Opening::Window)
            Panel(site, from, built, 0, SillHeight, material);
        Frame(site, opening);
    }
    Panel(site, built, length, 0, WallHeight, material);
    // A cornice gets many more points than the wall, and so draws the floor plan when seen from above.
    Panel(site, 0, length, WallHeight, WallHeight + 0.07f, Plain(0xF7F7F4, 0.7f), WallThickness + 0.06f);
}

void Staircase(const Site& site, int steps) {
    constexpr Vector Step{0.3f, 0, 0.17f};
    constexpr float Width = 1.3f;
    constexpr float Landing = 1.4f;
    const Material tread = Wood(0xB9793F);
    const Material riser = Plain(0xF1EFEA, 0.3f);
    const Material rail = Plain(0x3A4048, 0.98f);
    const Vector edge(0, 0.05f - Width / 2, 0);

    Vector foot;
    for (int step = 1; step <= steps; ++step, foot += Step) {
        // The last step is stretched into the landing. With 10 steps it runs from x = 2.7 to 4.1,
        // and its top is at 1.7.
        const float depth = step < steps ? Step.x() : Landing;
        site.Box({foot.x() + depth / 2, 0, 0}, {depth, Width, foot.z() + Step.z() - 0.05f}, riser);
        site.Box({foot.x() + depth / 2, 0, foot.z() + Step.z() - 0.05f}, {depth + 0.06f, Width + 0.06f, 0.05f}, tread);
        site.Cylinder(foot + edge + Vector(0.15f, 0, Step.z()), 0.02f, 0.9f, rail);
    }
    // The rail joins the tops of the balusters. After the loop foot is one step too far, which is
    // why Step is taken off again for the upper end.
    const Vector railStart = edge + Vector(0.15f, 0, Step.z() + 0.9f);
    const Vector railTop = railStart + foot - Step;
    site.Rod(railStart, railTop, 0.035f, tread);
    site.Rod(railTop, railTop + Vector(Landing - 0.2f, 0, 0), 0.035f, tread);
    for (int post = 1; post <= 4; ++post)
        site.Cylinder(railTop + Vector(0.3f * static_cast<float>(post), 0, -0.9f), 0.02f, 0.9f, rail);
}

void Fountain(const Site& site) {
    const Material stone = Plain(0xD8D2C4, 0.72f);
    for (int side = 0; side < 8; ++side)
        site.At(0, 0, 45 * static_cast<float>(side)).Box({1.25f, 0, 0}, {0.22f, 1.12f, 0.4f}, stone);
    // The water's radius of 1.25 exceeds the 1.23 at which the inner corners of the stone ring
    // lie, so no gap shows there.
    site.Cylinder({}, 1.25f, 0.3f, Water());
    site.Cylinder({}, 0.14f, 1.2f, stone);
    site.Ellipsoid({0, 0, 0.85f}, {0.55f, 0.55f, 0.12f}, stone);
    site.Cylinder({0, 0, 0.93f}, 0.42f, 0.05f, Water());

    Material spray = Plain(0xCDEFFF, 0.2f);
    spray.roughness = 0.025f;
    for (int jet = 0; jet < 6; ++jet) {
        // A jet leaves the column's top at 1.2, peaks near 1.75 and comes down at 0.3, the level
        // of the water, 0.95 from the middle.
        const auto along = [&](int piece) {
            const float time = static_cast<float>(piece) / 5;
            return Polar(0.95f * time, Pi * static_cast<float>(jet) / 3, 1.2f + time * (2.9f - 3.8f * time));
        };
        for (int piece = 0; piece < 5; ++piece)
            site.Rod(along(piece), along(piece + 1), 0.018f, spray);
    }
}

void NameSign(const Site& site) {
    constexpr float Pitch = 0.72f;
    constexpr float StrokeRadius = 0.058f;
    constexpr QVector2D LetterSize{0.46f, 0.7f};
    Material board = Plain(0x096DD9, 0.06f);
    board.density = 2;
    Material white = Plain(0xFFFFFF, 1);
    white.density = 7;
    site.Box({0.03f, 0, 1.25f}, {0.06f, 5.5f, 1.3f}, board);

    // Whoever faces the board has its +y on their right.
    float left = -3 * Pitch - LetterSize.x() / 2;
    // The strokes reach back to x = 0.042, behind the board's face at 0.06, so the letters stay
    // attached. The lambda reads left by reference and so follows it from letter to letter. The
    // fourth letter is centred on y = 0.
    const auto place = [&](QVector2D point) {
        return Vector(0.1f, left + point.x() * LetterSize.x(), 1.55f + point.y() * LetterSize.y());
    };
    for (const auto& letter : NameLetters()) {
        for (const Stroke& stroke : letter) {
            for (std::size_t index = 0; index < stroke.size(); ++index) {
                // A ball at each point rounds the stroke's ends and fills the joints between rods.
                site.Ball(place(stroke[index]), StrokeRadius, white);
                if (index > 0)
                    site.Rod(place(stroke[index - 1]), place(stroke[index]), StrokeRadius, white);
            }
        }
        left += Pitch;
    }
}

} // namespace Simulator::Scenery
