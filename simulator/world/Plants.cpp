/*
 * Assembles plants from simple solids placed through a Site, with sizes in metres. Stems and beds
 * come first, then a loop adds the leaves, whose position follows from the loop counter. Where a
 * plant varies, its random numbers come from the generator that the site supplies.
 */
#include "simulator/world/Plants.h"

#include <array>

namespace Simulator::Scenery {

namespace {

/// Growth that turns by this angle each time never lines up.
constexpr float GoldenAngle = 2.39996f;

Material Bark() {
    return Plain(0x6E4B30, 0.3f);
}

} // namespace

void PottedPalm(const Site& site, QRgb potColour) {
    constexpr int Fronds = 11;
    Random random = site.Variation();
    site.Cylinder({}, 0.24f, 0.46f, Plain(potColour, 0.55f));
    site.Cylinder({0, 0, 0.46f}, 0.2f, 0.01f, Bark());
    site.Cylinder({0, 0, 0.46f}, 0.035f, 0.85f, Bark());
    for (int frond = 0; frond < Fronds; ++frond) {
        // Runs from 0 to 10/11. Later fronds start higher on the trunk, reach less far and rise
        // more steeply.
        const float youth = static_cast<float>(frond) / Fronds;
        const float angle = GoldenAngle * static_cast<float>(frond) + random.Next();
        const Vector root(0, 0, 0.75f + 0.55f * youth);
        const Vector bend = root + Polar(0.4f - 0.2f * youth, angle, 0.3f + 0.25f * youth);
        Material green = Foliage(frond % 2 == 0 ? 0x3C9A45 : 0x5DB548, 0.005f);
        green.density *= 2;
        site.Leaf(root, bend, 0.09f, green);
        // The outer half starts at 85 percent of the inner one, so the two overlap at the bend.
        // Its tip drops by 0.22 on the first frond and rises by about 0.14 on the last.
        site.Leaf(Mix(root, bend, 0.85f), bend + Polar(0.42f, angle, 0.4f * youth - 0.22f), 0.22f, green);
    }
}

void Tree(const Site& site, float height, QRgb leafColour) {
    constexpr int Boughs = 16;
    Random random = site.Variation();
    const Vector fork(0, 0, height * 0.42f);
    site.Cylinder({}, 0.11f, fork.z() + 0.1f, Bark());
    for (int bough = 0; bough < Boughs; ++bough) {
        const float rise = static_cast<float>(bough) / Boughs;
        // The root makes the tips follow a dome: 0.27 of the height outwards at the lowest bough,
        // but only about 0.09 at the last.
        const Vector tip = Polar(height * 0.27f * std::sqrt(1 - rise * rise), GoldenAngle * static_cast<float>(bough),
                                 height * (0.6f + 0.33f * rise));
        const float radius = height * random.Between(0.09f, 0.13f);
        // Only the lowest five boughs get a visible branch.
        if (bough < 5)
            site.Rod(fork, tip, 0.04f, Bark());
        site.Ellipsoid(tip, {radius, radius, radius * 0.75f}, Foliage(leafColour, 0.13f));
    }
}

void Conifer(const Site& site, float height) {
    constexpr int Tiers = 7;
    site.Cylinder({}, 0.07f, height / 2, Bark());
    for (int tier = 0; tier < Tiers; ++tier) {
        const float rise = static_cast<float>(tier) / Tiers;
        // The tiers shrink evenly, from 0.22 of the height at the lowest to about 0.03 at the
        // last.
        const float radius = height * 0.22f * (1 - rise);
        site.Ellipsoid({0, 0, height * (0.2f + 0.84f * rise)}, {radius, radius, height * 0.1f},
                       Foliage(0x2C7A4B, 0.06f));
    }
}

void FlowerBed(const Site& site, float length) {
    static constexpr std::array<QRgb, 4> Blooms{0xE8425A, 0xFFD23F, 0xA66BE0, 0xFF8C42};
    constexpr float Spacing = 0.42f;
    // Each bush draws its offset and then its colour from one sequence, so an extra draw changes
    // the later bushes too.
    Random random = site.Variation();
    site.Box({}, {0.7f, length, 0.28f}, Plain(0xB8B1A3, 0.6f));
    site.Box({0, 0, 0.28f}, {0.58f, length - 0.12f, 0.01f}, Bark());
    // Bushes keep clear of both ends. A length of 2 gives four, at -0.7, -0.28, 0.14 and 0.56; a
    // length of 0.5 or less gives none.
    for (float y = 0.3f - length / 2; y < length / 2 - 0.2f; y += Spacing) {
        const float x = random.Between(-0.08f, 0.08f);
        site.Ball({x, y, 0.38f}, 0.24f, Foliage(0x3F8F3A, 0.04f));
        site.Ellipsoid({x, y, 0.6f}, {0.17f, 0.17f, 0.1f}, Foliage(Blooms[random.Below(Blooms.size())], 0.05f));
    }
}

} // namespace Simulator::Scenery
