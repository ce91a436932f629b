/*
 * Models a one-storey building as a list of shapes and gives the closed route on which the scanner
 * walks through it. ModelBuilding() hands one site to a function for the walls and to one for each
 * room, and these add their shapes through it. They share a ground plan with x to the east, y to
 * the north and heights counted from the floor. The route uses the same x and y but its own
 * height, so walls, doors, furniture and waypoints must be moved together.
 */
#include "simulator/world/Building.h"

#include "simulator/world/Fixtures.h"
#include "simulator/world/Furniture.h"
#include "simulator/world/Plants.h"

namespace Simulator::Scenery {

namespace {

// The route runs at height 0, so the scanner is carried 1.3 above the floor.
constexpr float FloorLevel = -1.3f;
// Centre lines of the outer walls and of the wall between the two rows of rooms. Both rows are 9
// deep; the inner walls at x = 5, 8 and 16 are written as numbers below.
constexpr float West = -4;
constexpr float East = 25;
constexpr float South = -4.5f;
constexpr float Middle = 4.5f;
constexpr float North = 13.5f;
/// From a wall's centre line to its face.
constexpr float Face = WallThickness / 2;

constexpr QRgb Blue = 0x2B74D1;
constexpr QRgb Coral = 0xE8563F;
constexpr QRgb Cream = 0xF0E6D0;
constexpr QRgb Mustard = 0xF0B429;
constexpr QRgb Teal = 0x1F9E94;
constexpr QRgb Terracotta = 0xC4683F;

void Floor(const Site& plan, float west, float east, float south, const Material& material) {
    // Serves the northern row as well, which is equally deep. A box's position is the centre of
    // its base, so this slab, 0.1 thick from -0.1 up, has its top at height 0. For the lobby, from
    // -4 to 8, the centre is at x = 2 and the width 12.
    constexpr float Depth = Middle - South;
    plan.Box({(west + east) / 2, south + Depth / 2, -0.1f}, {east - west, Depth, 0.1f}, material);
}

// A wall starts at its site and runs along the site's heading, and an opening's centre is measured
// from that start. A wall between two rooms is built once and serves both. The route passes
// through all six doors, so moving a wall's start or a door's centre means moving waypoints too.
void Walls(const Site& plan) {
    const auto door = [](float centre) { return Opening{Opening::Door, centre, 1.7f}; };
    const auto window = [](float centre) { return Opening{Opening::Window, centre, 1.8f}; };
    const Material sand = Plaster(0xE2D5BD);
    const Material chalk = Plaster(0xE4E6E8);
    const Material sage = Plaster(0x7FA793);
    const Material sky = Plaster(0xA9C4DC);

    // Without a heading, a wall runs east.
    Wall(plan.At(West, South), 12, sand, {window(2.2f), window(5.4f), window(8.6f)});
    Wall(plan.At(8, South), 8, chalk);
    Wall(plan.At(16, South), 9, Plaster(0xE9B872), {window(1.8f), window(4.5f), window(7.2f)});
    Wall(plan.At(West, Middle), 9, sand, {door(1.8f)});
    Wall(plan.At(5, Middle), 3, sand);
    Wall(plan.At(8, Middle), 8, chalk, {window(4)});
    Wall(plan.At(16, Middle), 9, sky, {window(1.8f), door(5)});
    Wall(plan.At(West, North), 9, sage);
    Wall(plan.At(5, North), 11, Brickwork());
    Wall(plan.At(16, North), 9, sky, {window(1.8f), window(4.5f), window(7.2f)});

    // A heading of 90 turns a wall to run north.
    Wall(plan.At(West, South, 90), 9, sand, {window(2), window(5.5f)});
    Wall(plan.At(West, Middle, 90), 9, sage, {window(2)});
    Wall(plan.At(8, South, 90), 9, Plaster(0x56657A), {door(1.7f)});
    Wall(plan.At(5, Middle, 90), 9, Brickwork(), {window(1.6f), door(5), window(7.5f)});
    Wall(plan.At(16, South, 90), 9, Plaster(0xB5483E), {door(5.7f)});
    Wall(plan.At(16, Middle, 90), 9, Brickwork(), {window(1.4f), door(4.5f), window(7.3f)});
    Wall(plan.At(East, South, 90), 9, Brickwork());
    Wall(plan.At(East, Middle, 90), 9, sky, {window(2)});
}

// Headings turn a piece's front: 0 faces east, 90 north, 180 west and -90 south. Pieces hung on a
// wall are placed `Face` away from its centre line, as they would otherwise be sunk in it.
void Lobby(const Site& plan) {
    Floor(plan, West, 8, South, Paving(0xB3AA9A, 1, 0.27f));
    // A thin disc on the floor, its top slightly higher so that the two surfaces do not coincide.
    // The rugs do the same.
    plan.Cylinder({2.6f, 0, 0}, 1.45f, 0.006f, CompassRose(1.45f));
    NameSign(plan.At(8 - Face, 1.2f, 180));
    Counter(plan.At(6.1f, 1.2f, 180), 3, Wood(0xB9793F));
    SwivelChair(plan.At(7.1f, 1.6f, 170), Coral);
    plan.Ball({6.1f, 0.2f, 1.1f}, 0.12f, Foliage(0xFFD23F, 0.03f));
    Staircase(plan.At(0.6f, Middle - Face - 0.68f), 7);
    FramedPicture(plan.At(0.9f, Middle - Face, -90), Motif::Mountains, 1.5f, 1);

    plan.Box({0.8f, -3, 0}, {4.5f, 2.6f, 0.012f}, Kilim(0x27456E, 0x9DB9D6));
    Sofa(plan.At(0.8f, -3.8f, 90), 3, Coral, Cream);
    Sofa(plan.At(-1.1f, -2.6f, 10), 1, Mustard, Teal);
    Sofa(plan.At(2.7f, -2.6f, 170), 1, Mustard, Teal);
    Table(plan.At(0.8f, -2.5f), {1.3f, 0.65f, 0.42f}, Wood(0xD9AE74));
    FloorLamp(plan.At(-1, -3.9f));
    Tripod(plan.At(4.7f, 2.6f, 200));
    PottedPalm(plan.At(-3.1f, -3.6f), Terracotta);
    PottedPalm(plan.At(-0.5f, 3.6f), Cream);
    PottedPalm(plan.At(4.4f, -3.7f), Cream);
}

void Gallery(const Site& plan) {
    Floor(plan, 8, 16, South, Planks(0xC49A62, 0.36f));
    FramedPicture(plan.At(10.6f, South + Face, 90), Motif::Waves, 1.9f, 1.3f);
    FramedPicture(plan.At(13.6f, South + Face, 90), Motif::Target, 1.4f, 1.4f);
    FramedPicture(plan.At(16 - Face, -2.2f, 180), Motif::Mountains, 2.6f, 1.4f);
    FramedPicture(plan.At(14.5f, Middle - Face, -90), Motif::Blocks, 1.7f, 1.3f);
    FramedPicture(plan.At(9.5f, Middle - Face, -90), Motif::Target, 1.2f, 1.2f);
    FramedPicture(plan.At(8 + Face, 1.8f), Motif::Sunset, 2.8f, 1.5f);
    Bench(plan.At(12, 3.7f, -90));

    const Material plinth = Plain(0xF1EFEA, 0.55f);
    const Site helix = plan.At(10.6f, 1.3f);
    helix.Cylinder({}, 0.85f, 0.2f, plinth);
    // Dividing by 21 makes `rise` run from exactly 0 to 1 over the 22 beads. Meanwhile they climb
    // from 0.4 to 2.2 in two full turns, the radius shrinks from 0.6 to 0.3 and the beads from
    // 0.16 to 0.10.
    for (int bead = 0; bead < 22; ++bead) {
        const float rise = static_cast<float>(bead) / 21;
        const Vector tip = Polar(0.6f - 0.3f * rise, rise * 4 * Pi, 0.4f + 1.8f * rise);
        helix.Ball(tip, 0.16f - 0.06f * rise, Plain(ToRgb(Mix(FromRgb(Coral), FromRgb(0xFFD23F), rise)), 0.95f));
    }
    // The post ends level with the top of the last bead, 2.2 + 0.1.
    helix.Cylinder({}, 0.04f, 2.3f, Plain(0xB9C0C8, 0.97f));

    const Site stack = plan.At(14.1f, -2.5f);
    stack.Box({}, {0.8f, 0.8f, 0.6f}, plinth);
    // The inner site turns the cube by 35 degrees on its plinth without moving it.
    stack.At(0, 0, 35).Box({0, 0, 0.6f}, {0.5f, 0.5f, 0.5f}, Plain(Blue, 0.12f));
    // Balls are placed by their centre: this one reaches down to 1.08, just into the cube, whose
    // top is at 1.1, so no gap shows.
    stack.Ball({0, 0, 1.38f}, 0.3f, Plain(Mustard, 0.95f));

    const Site urn = plan.At(14.7f, 3.2f);
    urn.Box({}, {0.6f, 0.6f, 0.7f}, plinth);
    // The body reaches down to 0.68, slightly into the plinth, and the neck starts at 1.25, below
    // the body's top at 1.32.
    urn.Ellipsoid({0, 0, 1}, {0.26f, 0.26f, 0.32f}, Plain(Teal, 0.85f));
    urn.Cylinder({0, 0, 1.25f}, 0.09f, 0.25f, Plain(Teal, 0.85f));
}

void Cafe(const Site& plan) {
    Floor(plan, 16, East, South, Chequer(0xD8D2C4, 0x4A5563, 0.9f));
    CafeTable(plan.At(17.9f, -2.7f, 30), Coral);
    CafeTable(plan.At(20.8f, -2.6f, 55), Mustard);
    CafeTable(plan.At(18.2f, 3, 45), Teal);
    Counter(plan.At(23.2f, 0, 180), 5, Plain(Teal, 0.5f));
    for (const float y : {-1.6f, -0.6f, 0.4f, 1.4f})
        Stool(plan.At(22.4f, y), Coral);
    plan.Box({23.25f, -1.7f, 1.02f}, {0.45f, 0.7f, 0.42f}, Plain(0xB9C0C8, 0.97f));
    plan.Ellipsoid({23.2f, 1.2f, 1.05f}, {0.2f, 0.2f, 0.14f}, Plain(0xF08A24, 0.7f));

    // Turned by 180 degrees, so that x measures from the wall into the room and y along it.
    const Site shelves = plan.At(East - Face, 0, 180);
    Random random = shelves.Variation();
    for (const float height : {1.35f, 1.9f}) {
        shelves.Box({0.15f, 0, height}, {0.3f, 4, 0.05f}, Wood(0xD9AE74));
        // Eleven jars 0.35 apart span 3.5 of the shelf's 4. The tallest on the lower shelf reaches
        // 1.35 + 0.05 + 0.36 = 1.76, clear of the upper one at 1.9. Odd negative numbers leave a
        // remainder of -1, so the colours alternate across zero too.
        for (int jar = -5; jar <= 5; ++jar) {
            shelves.Cylinder({0.18f, 0.35f * static_cast<float>(jar), height + 0.05f}, 0.07f,
                             random.Between(0.18f, 0.36f), Plain(jar % 2 == 0 ? Cream : Teal, 0.15f));
        }
    }
    PottedPalm(plan.At(24.1f, -3.6f), Cream);
    PottedPalm(plan.At(24.1f, 3.6f), Terracotta);
}

void Office(const Site& plan) {
    Floor(plan, 16, East, Middle, Paving(0x5B6B82, 0.75f, 0.16f));
    // The exact comparison works because `x` is a copy of that very literal. Change both together,
    // or no desk shows the chart.
    for (const float x : {17.8f, 19.5f, 21.2f})
        Workplace(plan.At(x, North - 0.4f, -90), x == 19.5f ? Motif::Chart : Motif::Waves, Coral);
    Workplace(plan.At(17.6f, Middle + 0.4f, 90), Motif::Sunset, Mustard);
    Workplace(plan.At(19.2f, Middle + 0.4f, 90), Motif::Chart, Mustard);

    // The table, the sheet on it and the chairs are placed relative to this site, so the group
    // moves as one.
    const Site meeting = plan.At(23.2f, 9);
    Table(meeting, {1.2f, 3, 0.75f}, Wood(0xD9AE74));
    meeting.At(0, 0.4f, 15).Box({0, 0, 0.75f}, {0.6f, 0.85f, 0.01f}, Paving(0x8FB8E8, 0.2f, 0.2f));
    for (const float y : {-1.0f, 0.0f, 1.0f}) {
        Chair(meeting.At(-0.85f, y), Teal);
        Chair(meeting.At(0.85f, y, 180), Teal);
    }
    FramedPicture(plan.At(East - Face, 10.4f, 180), Motif::Chart, 2.4f, 1.25f);
    Bookcase(plan.At(23.8f, Middle + Face, 90), 1.6f);
    PottedPalm(plan.At(24.1f, 12.6f), Cream);
}

void Garden(const Site& plan) {
    Floor(plan, 5, 16, Middle, Lawn());
    const Material flagstones = Paving(0xC4B69C, 0.55f, 0.24f);
    // The round terrace is 0.03 high and the paths 0.025, because they overlap: the eastern path
    // begins at x = 13, while the terrace reaches 13.4. The paths lead to the doors at x = 16 and
    // x = 5.
    plan.Cylinder({10.5f, 9, 0}, 2.9f, 0.03f, flagstones);
    plan.Box({14.5f, 9, 0}, {3, 1.7f, 0.025f}, flagstones);
    plan.Box({6.6f, 9.4f, 0}, {3.2f, 1.7f, 0.025f}, flagstones);
    Fountain(plan.At(10.5f, 9));
    Bench(plan.At(10.5f, 12.1f, -90));
    Tree(plan.At(14.2f, 11.9f), 3.6f, 0xF29BB8);
    Tree(plan.At(6.6f, 6.3f), 3.2f, 0x63B043);
    Conifer(plan.At(15, 5.5f), 2.9f);
    Conifer(plan.At(13.8f, 5.3f), 2);
    CafeTable(plan.At(7, 11.9f, 40), Cream);
    Parasol(plan.At(7, 11.9f), Coral);
    FlowerBed(plan.At(10.7f, North - 0.5f, 90), 4);
    FlowerBed(plan.At(10.6f, Middle + 0.55f, 90), 4);
}

void Library(const Site& plan) {
    Floor(plan, West, 5, Middle, Planks(0x94603A, 0.3f));
    for (const float x : {-2.6f, -0.9f, 0.8f, 2.5f})
        Bookcase(plan.At(x, North - Face, -90), 1.65f);
    for (const float y : {9.2f, 10.9f})
        Bookcase(plan.At(West + Face, y), 1.65f);
    Table(plan.At(0, 11.4f), {2.6f, 0.9f, 0.75f}, Wood(0xD9AE74));
    for (const float x : {-0.7f, 0.7f}) {
        Chair(plan.At(x, 10.75f, 90), Mustard);
        Chair(plan.At(x, 12.05f, -90), Mustard);
        // The books lie on the table's top at 0.75, turned by 14 degrees in opposite directions.
        plan.At(x, 11.3f, 20 * x).Box({0, 0, 0.75f}, {0.4f, 0.28f, 0.04f}, Fabric(x < 0 ? Blue : Coral));
    }
    plan.Cylinder({3.9f, 11.9f, 0}, 0.06f, 0.8f, Wood(0x9A6436));
    // The globe's lowest point, at 0.76, sits just inside its stand, which is 0.8 high. The
    // picture's sides equal the diameter, 0.68.
    plan.Ball({3.9f, 11.9f, 1.1f}, 0.34f, Picture(Motif::Waves, 0.68f, 0.68f));

    plan.Cylinder({1.7f, 6.7f, 0}, 1.85f, 0.012f, Rings(0xA8322D, 0xE5C48F, 0.27f));
    Sofa(plan.At(1.7f, 5.2f, 90), 3, Teal, Mustard);
    Sofa(plan.At(3.6f, 7, 190), 1, Blue, Cream);
    Sofa(plan.At(-0.1f, 6.7f, -5), 1, Blue, Cream);
    Table(plan.At(1.7f, 6.7f), {1.1f, 0.6f, 0.42f}, Wood(0x9A6436));
    FloorLamp(plan.At(3.4f, 5.1f));
    PottedPalm(plan.At(4.2f, 5.4f), Terracotta);
    FramedPicture(plan.At(1.7f, Middle + Face, 90), Motif::Sunset, 1.8f, 1);
}

} // namespace

// A room appears only if its function is in this list. The site refers to heights above
// FloorLevel, so no part needs to add it.
std::vector<Shape> ModelBuilding() {
    std::vector<Shape> shapes;
    const Site plan(shapes, {0, 0, FloorLevel});
    for (const auto part : {Walls, Lobby, Gallery, Cafe, Office, Garden, Library})
        part(plan);
    return shapes;
}

// Leads from the lobby through the gallery, cafe, office, garden and library and back to the
// start. Each door is crossed between a waypoint on either side of it: (14.6, 1.2) and (17.2, 1.2)
// pass the wall at x = 16 at y = 1.2, where its door is centred, at -4.5 + 5.7.
std::vector<Vector> RouteThroughBuilding() {
    // The first waypoint lies midway between its neighbours, so the curve passes through it, heading along x.
    return {{0, 0, 0},       {1.8f, 0, 0},     {3.8f, -0.2f, 0}, {5.2f, -1.8f, 0}, {6.6f, -2.8f, 0}, {9.2f, -2.8f, 0},
            {11.6f, -2, 0},  {12.8f, 0.2f, 0}, {14.6f, 1.2f, 0}, {17.2f, 1.2f, 0}, {19, 0, 0},       {21, 0.6f, 0},
            {21, 3.2f, 0},   {21, 5.8f, 0},    {21, 8.4f, 0},    {19, 9.8f, 0},    {17.2f, 9, 0},    {14.6f, 9, 0},
            {13, 8.4f, 0},   {11.8f, 6.6f, 0}, {9.2f, 6.6f, 0},  {7.9f, 8.6f, 0},  {6.4f, 9.5f, 0},  {3.6f, 9.5f, 0},
            {0.8f, 9.4f, 0}, {-2, 8.8f, 0},    {-2.2f, 6, 0},    {-2.2f, 3.4f, 0}, {-3, 1.4f, 0},    {-1.8f, 0, 0}};
}

} // namespace Simulator::Scenery
