/*
 * Builds materials whose paint function computes a finish from a spot in the shape's own frame, so
 * a pattern moves and turns with its shape. Patterns come from position alone: coordinates are
 * divided into cells, Fraction and IsOdd place joints and stripes, and CellNoise gives each cell
 * its own shade. The same spot therefore looks the same on each call, to camera and laser alike.
 * The paint functions run long after their makers return, so they capture parameters by value.
 */
#include "simulator/world/Materials.h"

#include "simulator/world/Random.h"

#include <array>

namespace Simulator::Scenery {

namespace {

constexpr float FloorDensity = 1;
constexpr float RugDensity = 1.4f;
constexpr float WallDensity = 0.6f;

float Fraction(float value) {
    return value - std::floor(value);
}

// Stripes keep alternating across zero because Fraction rounds down: 3.2 gives 0.6 and is odd, and
// -0.5 gives 0.75 and is odd too, while 0.5 gives 0.25 and is even.
bool IsOdd(float value) {
    return Fraction(value / 2) >= 0.5f;
}

/// A fixed number from 0 to 1 for each unit cell.
float CellNoise(float u, float v, float w = 0) {
    // Rounding down must come before the cast, which cuts towards zero and would merge the cells
    // on both sides of it: -0.5 belongs to cell -1, not 0.
    const auto cell = [](float value) { return static_cast<std::uint64_t>(static_cast<int>(std::floor(value))); };
    // A fresh generator seeded by the cell replaces any stored table, so the result does not
    // depend on the order in which spots are painted.
    return Random((cell(u) * 7919 + cell(v)) * 7919 + cell(w)).Next();
}

float CellNoise(Vector place) {
    return CellNoise(place.x(), place.y(), place.z());
}

/// Lighter or darker by up to `spread`, as `noise` goes from 0 to 1.
Finish Varied(QRgb colour, float reflectivity, float noise, float spread) {
    const float factor = 1 + spread * (2 * noise - 1);
    return {FromRgb(colour) * factor, reflectivity * factor};
}

/// A picture's colour at u to the right and v upwards, both from -1 to 1.
QRgb PaintMotif(Motif motif, float u, float v, float aspect) {
    static constexpr std::array<QRgb, 6> Bold{0xE23D28, 0xF6F1E4, 0x1459B8, 0xF7C325, 0x1E2430, 0x2BA58B};
    // The sign goes first because a negative float has no defined conversion to an unsigned type.
    // The remainder then keeps any index within the palette.
    const auto bold = [](float index) { return Bold[static_cast<std::size_t>(std::abs(index)) % Bold.size()]; };
    const auto blend = [](QRgb from, QRgb to, float share) { return ToRgb(Mix(FromRgb(from), FromRgb(to), share)); };
    // A zigzag between 0 and 0.5 that repeats `peaks` times for each unit of u.
    const auto ridge = [u](float peaks, float shift) { return std::abs(Fraction(u * peaks + shift) - 0.5f); };
    switch (motif) {
    case Motif::Sunset:
        if (v < -0.25f)
            return std::abs(u) < 0.2f && IsOdd(v * 12) ? 0xFFC857 : 0x1B3A6B;
        return Length({u * aspect, v + 0.1f, 0}) < 0.5f ? 0xFFE27A : blend(0xFF7A3D, 0x8A2C7E, v);
    case Motif::Mountains:
        // The foothills end between -0.7 and -0.2. They are tested first, so they cover the foot
        // of the higher range behind.
        if (v < ridge(0.7f, 0.2f) - 0.7f)
            return 0x2E7D4F;
        // The far range tops out between -0.3 and 0.7, and what rises above 0.35 is white.
        return v > 2 * ridge(1, 0.3f) - 0.3f ? 0x7CC1F2 : v > 0.35f ? 0xFFFFFF : 0x4B5B7C;
    case Motif::Blocks: return bold(CellNoise(u * 2 + 7, v * 1.5f + 3.5f) * 6);
    case Motif::Waves: return blend(0x0B3C8C, 0x8FE8E0, Fraction(v * 1.6f + 0.35f * std::sin(u * 6)));
    // Scaling u by the aspect keeps the rings round in a wide picture. A distance of 0.6 gives 2.4
    // and so the third colour.
    case Motif::Target: return bold(Length({u * aspect, v, 0}) * 4);
    case Motif::Chart:
        // The limit on u leaves six columns, numbered -3 to 2, each with a gap in its first 30
        // percent. Their tops climb in steps of 0.25, from -0.6 to 0.65.
        if (std::abs(u) < 0.8f && v > -0.75f && Fraction(u * 3.75f) > 0.3f && v < 0.15f + std::floor(u * 3.75f) * 0.25f)
            return 0x096DD9;
        return 0xF4F7FA;
    }
    Q_UNREACHABLE();
}

} // namespace

Material Plain(QRgb colour, float reflectivity) {
    return {[finish = Finish{FromRgb(colour), reflectivity}](Vector) { return finish; }};
}

Material Fabric(QRgb colour) {
    // Brighter cloth reflects more: from 0.08 for black to 0.38 for white.
    return Plain(colour, 0.08f + 0.3f * static_cast<float>(qGray(colour)) / 255);
}

Material Wood(QRgb colour) {
    // The uneven scale stretches the cells into a grain along x: 1.25 m long, but only about 7 cm
    // across y and 11 cm across z.
    return {[=](Vector at) { return Varied(colour, 0.66f, CellNoise(at * Vector(0.8f, 14, 9)), 0.05f); }};
}

Material Foliage(QRgb colour, float roughness) {
    return {[=](Vector at) { return Varied(colour, 0.86f, CellNoise(at * 11), 0.18f); }, 2, roughness};
}

Material Plaster(QRgb colour) {
    Material plaster = Plain(colour, 0.2f + 0.4f * static_cast<float>(qGray(colour)) / 255);
    plaster.density = WallDensity;
    return plaster;
}

Material Brickwork() {
    const auto paint = [](Vector at) {
        const float course = at.z() / 0.15f;
        // Adding x and y lets one pattern serve walls along either axis, since one of the two is
        // constant on such a face. Odd courses shift by half a brick to break the upright joints.
        const float brick = (at.x() + at.y()) / 0.4f + (IsOdd(course) ? 0.5f : 0);
        // Both joints come out about 2 cm wide: 0.14 of a 0.15 m course and 0.05 of a 0.4 m brick.
        if (Fraction(course) < 0.14f || Fraction(brick) < 0.05f)
            return Finish{FromRgb(0xC79A80), 0.55f};
        return Varied(0xB55A3C, 0.72f, CellNoise(brick, course), 0.12f);
    };
    return {paint, WallDensity};
}

Material Books(float shelfHeight) {
    return {[=](Vector at) {
        static constexpr std::array<QRgb, 7> Spines{0xC0392B, 0xE8B63A, 0x2E6FB7, 0x2F8F6B,
                                                    0xEFE6D2, 0x7A4B9C, 0xE67E3A};
        const float book = at.y() / 0.09f;
        // The half puts the shape's centre in the middle of a shelf rather than on the edge
        // between two.
        const float shelf = at.z() / shelfHeight + 0.5f;
        // Books fill 62 to 90 percent of the shelf height, with the dark gap above. The third
        // coordinate makes this noise independent of the one that picks the colour below.
        if (Fraction(shelf) > 0.62f + 0.28f * CellNoise(book, shelf, 1))
            return Finish{FromRgb(0x2A1E16), 0.03f};
        const float pick = CellNoise(book, shelf);
        return Finish{FromRgb(Spines[static_cast<std::size_t>(pick * Spines.size())]), 0.25f + 0.7f * pick};
    }};
}

Material Chequer(QRgb light, QRgb dark, float side) {
    const auto paint = [=](Vector at) {
        // The stripes run along both diagonals, so the squares stand on their corners and `side`
        // is their diagonal. For a side of 1, (0.5, 0) is even in both and light, while (0, 0.5)
        // is even and odd and so dark.
        const bool isDark = IsOdd((at.x() + at.y()) / side) != IsOdd((at.x() - at.y()) / side);
        return isDark ? Finish{FromRgb(dark), 0.14f} : Finish{FromRgb(light), 0.36f};
    };
    return {paint, FloorDensity};
}

Material Planks(QRgb colour, float reflectivity) {
    const auto paint = [=](Vector at) {
        const float row = at.y() / 0.22f;
        // Each row is shifted by its own part of a plank length, so the ends of neighbouring
        // planks do not line up.
        return Varied(colour, reflectivity, CellNoise(at.x() / 1.8f + CellNoise(row, 0), row), 0.11f);
    };
    return {paint, FloorDensity};
}

Material Paving(QRgb colour, float side, float reflectivity) {
    const auto paint = [=](Vector at) {
        const Vector slab = at / side;
        // Multiplying by `side` again turns the fraction back into metres, so the joint stays 3.5
        // cm wide for any slab size.
        if (std::min(Fraction(slab.x()), Fraction(slab.y())) * side < 0.035f)
            return Finish{FromRgb(colour) * 0.72f, reflectivity * 0.5f};
        return Varied(colour, reflectivity, CellNoise(slab.x(), slab.y()), 0.07f);
    };
    return {paint, FloorDensity};
}

Material Lawn() {
    const auto paint = [](Vector at) {
        return Varied(IsOdd(at.x() / 0.7f) ? 0x4F9138 : 0x5CA142, 0.44f, CellNoise(at.x() * 12, at.y() * 12), 0.05f);
    };
    return {paint, FloorDensity, 0.012f};
}

Material Water() {
    const auto paint = [](Vector at) {
        return Finish{Mix(FromRgb(0x1C86C8), FromRgb(0x6FD3EE), 0.5f + 0.5f * std::sin(Length(at) * 22)), 0.01f};
    };
    return {paint, RugDensity};
}

Material Rings(QRgb first, QRgb second, float width) {
    const auto paint = [=](Vector at) {
        return IsOdd(Length(at) / width) ? Finish{FromRgb(second), 0.42f} : Finish{FromRgb(first), 0.1f};
    };
    return {paint, RugDensity};
}

Material Kilim(QRgb ground, QRgb figure) {
    const auto paint = [=](Vector at) {
        // This is 0 in the middle of each 0.9 m tile and 1 at its corners, and lines of equal
        // value are diamonds. The figure takes a small one in the middle and an outline from 0.34
        // to 0.46.
        const float fromMiddle = std::abs(Fraction(at.x() / 0.9f) - 0.5f) + std::abs(Fraction(at.y() / 0.9f) - 0.5f);
        const bool inFigure = fromMiddle < 0.14f || std::abs(fromMiddle - 0.4f) < 0.06f;
        return inFigure ? Finish{FromRgb(figure), 0.48f} : Finish{FromRgb(ground), 0.08f};
    };
    return {paint, RugDensity};
}

Material CompassRose(float radius) {
    const auto paint = [=](Vector at) {
        const Vector place = at / radius;
        const float along = std::max(std::abs(place.x()), std::abs(place.y()));
        const float across = std::min(std::abs(place.x()), std::abs(place.y()));
        // Sorting the coordinates by size folds the four points into one, which narrows to its tip
        // at 0.88 of the radius.
        if (across < (0.88f - along) * 0.25f) {
            // Picks the anticlockwise half of each point, so that every point has a light and a
            // dark side.
            const bool sunnySide = (place.x() * place.y() > 0) == (along == std::abs(place.x()));
            // `along` is an absolute value, so x equals it only on the point towards +x.
            const QRgb colour = place.x() == along ? 0xF2B632 : 0xF4F1E8;
            return sunnySide ? Finish{FromRgb(colour), 0.92f} : Finish{FromRgb(colour) * 0.72f, 0.68f};
        }
        const bool inRing = std::abs(Length(place) - 0.91f) < 0.03f;
        return inRing ? Finish{FromRgb(0xF4F1E8), 0.92f} : Finish{FromRgb(0x1F5F66), 0.1f};
    };
    return {paint, RugDensity};
}

Material Picture(Motif motif, float width, float height) {
    const auto paint = [=](Vector at) {
        // Doubling turns the distance from the centre into the range from -1 to 1 that PaintMotif
        // expects.
        const QRgb colour = PaintMotif(motif, 2 * at.y() / width, 2 * at.z() / height, width / height);
        return Finish{FromRgb(colour), static_cast<float>(qGray(colour)) / 255};
    };
    return {paint, 3};
}

} // namespace Simulator::Scenery
