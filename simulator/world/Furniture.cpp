/*
 * Builds furniture from simple solids, with z = 0 as the floor and measures in the site's own
 * axes. Larger pieces reuse smaller ones by placing them on derived sites, and shared helpers
 * supply legs and pedestals. Parts are stacked by explicit heights, each starting about where the
 * one below ends, so a changed height has to be carried through to whatever rests on it.
 */
#include "simulator/world/Furniture.h"

namespace Simulator::Scenery {

namespace {

Material Steel() {
    return Plain(0xB9C0C8, 0.97f);
}

Material Graphite() {
    return Plain(0x454C56, 0.04f);
}

Material White() {
    return Plain(0xE2E0DB, 0.8f);
}

// The spread holds the distances between the centres of the legs in x and y, and the height of the
// legs in z.
void FourLegs(const Site& site, Vector spread, float thickness, const Material& material) {
    for (const float x : {-spread.x() / 2, spread.x() / 2}) {
        for (const float y : {-spread.y() / 2, spread.y() / 2})
            site.Box({x, y, 0}, {thickness, thickness, spread.z()}, material);
    }
}

// The height counts from the floor and includes the foot, so callers put the seat or top at that
// same value.
void Pedestal(const Site& site, float footRadius, float height) {
    site.Cylinder({}, footRadius, 0.04f, Graphite());
    site.Cylinder({}, 0.03f, height, Steel());
}

} // namespace

void Chair(const Site& site, QRgb colour) {
    const Material shell = Plain(colour, 0.84f);
    FourLegs(site, {0.38f, 0.38f, 0.43f}, 0.04f, Wood(0xC9A06A));
    site.Box({0, 0, 0.43f}, {0.45f, 0.45f, 0.05f}, shell);
    // The back stands at negative x, so that the chair faces along x, and starts at 0.48, the top
    // of the seat.
    site.Box({-0.21f, 0, 0.48f}, {0.04f, 0.45f, 0.42f}, shell);
}

void SwivelChair(const Site& site, QRgb colour) {
    Pedestal(site, 0.28f, 0.44f);
    site.Cylinder({0, 0, 0.44f}, 0.27f, 0.08f, Plain(colour, 0.88f));
    site.Ellipsoid({-0.25f, 0, 0.82f}, {0.05f, 0.24f, 0.3f}, Plain(colour, 0.88f));
}

void Stool(const Site& site, QRgb colour) {
    Pedestal(site, 0.2f, 0.7f);
    site.Cylinder({0, 0, 0.7f}, 0.2f, 0.08f, Plain(colour, 0.88f));
}

void Sofa(const Site& site, int seats, QRgb colour, QRgb cushionColour) {
    constexpr float SeatWidth = 0.68f;
    const float width = SeatWidth * static_cast<float>(seats);
    const Material cloth = Plain(colour, 0.76f);
    FourLegs(site, {0.7f, width + 0.2f, 0.12f}, 0.06f, Graphite());
    site.Box({0, 0, 0.12f}, {0.84f, width, 0.18f}, cloth);
    site.Box({-0.34f, 0, 0.3f}, {0.18f, width, 0.52f}, cloth);
    for (const float side : {-1.0f, 1.0f}) {
        // The arms lie outside the seats, their inner faces flush with them. Three seats take
        // 2.04, and the whole sofa is 2.4 wide.
        const float y = side * (width / 2 + 0.09f);
        site.Box({0, y, 0.12f}, {0.86f, 0.18f, 0.42f}, cloth);
        site.Rod({-0.43f, y, 0.54f}, {0.44f, y, 0.54f}, 0.1f, cloth);
    }
    for (int seat = 0; seat < seats; ++seat) {
        // Seats are centred about the middle: three of them lie at -0.68, 0 and 0.68. The 0.04
        // taken off the width below leaves a visible seam.
        const float y = (static_cast<float>(seat) + 0.5f) * SeatWidth - width / 2;
        site.Box({0.1f, y, 0.3f}, {0.68f, SeatWidth - 0.04f, 0.14f}, cloth);
        // Only the end seats get a cushion, and an armchair, whose one seat is both first and
        // last, gets just one.
        if (seat == 0 || seat == seats - 1)
            site.Ellipsoid({-0.16f, y, 0.63f}, {0.1f, 0.24f, 0.2f}, Fabric(cushionColour));
    }
}

void Bench(const Site& site) {
    const Material slat = Wood(0xB9793F);
    for (const float y : {-0.7f, 0.7f}) {
        site.Box({0, y, 0}, {0.44f, 0.06f, 0.42f}, Graphite());
        site.Box({-0.26f, y, 0}, {0.05f, 0.06f, 0.86f}, Graphite());
    }
    for (const float x : {-0.15f, 0.0f, 0.15f})
        site.Box({x, 0, 0.42f}, {0.12f, 1.7f, 0.04f}, slat);
    // The upper slat ends at 0.86, level with the back posts.
    for (const float z : {0.56f, 0.74f})
        site.Box({-0.22f, 0, z}, {0.04f, 1.7f, 0.12f}, slat);
}

void Table(const Site& site, Vector size, const Material& top) {
    // Leg centres stand 0.07 in from the edges, and the legs stop at the underside of the 0.05
    // thick top.
    FourLegs(site, size - Vector(0.14f, 0.14f, 0.05f), 0.06f, Graphite());
    site.Box({0, 0, size.z() - 0.05f}, {size.x(), size.y(), 0.05f}, top);
}

void CafeTable(const Site& site, QRgb chairColour) {
    Pedestal(site, 0.26f, 0.71f);
    site.Cylinder({0, 0, 0.71f}, 0.52f, 0.04f, Wood(0xD9AE74));
    site.Cylinder({0, 0, 0.75f}, 0.04f, 0.16f, White());
    site.Ball({0, 0, 0.97f}, 0.08f, Foliage(0xE8425A, 0.02f));
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // In each turned site the table's middle lies towards +x, which is the way a chair faces,
        // so all four chairs look at the table.
        const Site place = site.At(0, 0, degrees);
        place.Cylinder({-0.33f, 0, 0.75f}, 0.11f, 0.015f, White());
        Chair(place.At(-0.78f, 0), chairColour);
    }
}

void Workplace(const Site& site, Motif onScreen, QRgb chairColour) {
    // The desk is 0.78 deep, so this shift puts its back edge 0.01 in front of the site.
    const Site desk = site.At(0.4f, 0);
    Table(desk, {0.78f, 1.55f, 0.74f}, White());
    desk.Box({0, 0.52f, 0}, {0.6f, 0.38f, 0.6f}, Plain(0x8D99A8, 0.5f));
    desk.Box({-0.24f, 0, 0.74f}, {0.04f, 0.08f, 0.14f}, Steel());
    desk.Box({-0.22f, 0, 0.84f}, {0.03f, 0.68f, 0.4f}, Graphite());
    // The picture stands 0.015 proud of the housing on the sitter's side, as it would be hidden
    // inside it otherwise.
    desk.Box({-0.2f, 0, 0.86f}, {0.02f, 0.64f, 0.36f}, Picture(onScreen, 0.64f, 0.36f));
    desk.Box({0.15f, 0, 0.74f}, {0.15f, 0.44f, 0.02f}, Graphite());
    desk.Cylinder({0.1f, -0.5f, 0.74f}, 0.045f, 0.1f, Fabric(chairColour));
    // Half a turn makes the chair face the screen, and the variation swings it up to 30 degrees
    // either way.
    SwivelChair(desk.At(0.78f, 0, site.Variation().Between(150, 210)), chairColour);
}

void Counter(const Site& site, float length, const Material& front) {
    site.Box({}, {0.6f, length - 0.1f, 0.1f}, Graphite());
    site.Box({0, 0, 0.1f}, {0.66f, length, 0.86f}, front);
    site.Box({0, 0, 0.96f}, {0.8f, length + 0.1f, 0.06f}, White());
}

void Bookcase(const Site& site, float width) {
    constexpr int Shelves = 5;
    constexpr float ShelfHeight = 0.42f;
    constexpr float Height = Shelves * ShelfHeight;
    const Material wood = Wood(0x9A6436);
    // The books are a single block that reaches x = 0.3, while the boards reach 0.36 and so stand
    // out as shelves. Books and boards share ShelfHeight, which has to stay common to both.
    site.Box({0.15f, 0, 0.04f}, {0.3f, width, Height}, Books(ShelfHeight));
    for (const float y : {-width / 2, width / 2})
        site.Box({0.18f, y, 0}, {0.37f, 0.05f, Height + 0.05f}, wood);
    // Five shelves need six boards, and the top one ends level with the sides at 2.15.
    for (int shelf = 0; shelf <= Shelves; ++shelf)
        site.Box({0.18f, 0, static_cast<float>(shelf) * ShelfHeight}, {0.36f, width, 0.05f}, wood);
}

void FloorLamp(const Site& site) {
    Pedestal(site, 0.18f, 1.45f);
    site.Cylinder({0, 0, 1.45f}, 0.24f, 0.32f, Plain(0xFFE9A8, 1));
}

void Parasol(const Site& site, QRgb colour) {
    // The number must be even, or two leaves of the same colour would meet where the circle
    // closes.
    constexpr int Panels = 14;
    site.Cylinder({}, 0.03f, 2.45f, Steel());
    for (int panel = 0; panel < Panels; ++panel) {
        site.Leaf({0, 0, 2.45f}, Polar(1.35f, 2 * Pi * static_cast<float>(panel) / Panels, 2.02f), 0.6f,
                  panel % 2 == 0 ? Plain(colour, 0.6f) : White());
    }
}

void FramedPicture(const Site& site, Motif motif, float width, float height) {
    // Pictures are centred at 1.6 whatever their size: one 0.8 high runs from 1.2 to 2.
    const float bottom = 1.6f - height / 2;
    site.Box({0.02f, 0, bottom - 0.06f}, {0.04f, width + 0.12f, height + 0.12f}, Graphite());
    site.Box({0.04f, 0, bottom}, {0.02f, width, height}, Picture(motif, width, height));
}

void Tripod(const Site& site) {
    const Material yellow = Plain(0xF7B500, 1);
    // The legs stand a third of a turn apart and lean in from 0.5 to 0.06, ending inside the plate
    // that starts at 1.24.
    for (const float angle : {0.0f, 2 * Pi / 3, -2 * Pi / 3})
        site.Rod(Polar(0.5f, angle), Polar(0.06f, angle, 1.25f), 0.03f, yellow);
    site.Cylinder({0, 0, 1.24f}, 0.11f, 0.06f, Graphite());
    site.Box({0, 0, 1.3f}, {0.15f, 0.2f, 0.28f}, yellow);
    // The tube is longer than the housing is deep, so it shows at the front and at the back.
    site.Rod({-0.12f, 0, 1.48f}, {0.15f, 0, 1.48f}, 0.045f, Graphite());
}

} // namespace Simulator::Scenery
