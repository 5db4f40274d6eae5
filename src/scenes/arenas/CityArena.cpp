// "City": a downtown square at sunset. Three streets each way with zebra crossings, a
// roundabout with a monument, buildings lining the edge, and in the middle a park, a
// building site with plank ramps, a petrol station and an office tower. The middle is
// kept open (blocks with room round them, no dead ends) so bots heading straight for a
// point find their way.
//
//   streets    look, asphalt and markings, sidewalks, the street-end roadblocks
//   buildings  the blocks of buildings and the tower
//   blocks     the park, the building site, the petrol station, the roundabout
//   furniture  lamps, traffic lights, trees, parked wrecks, the crashed bus
//   slots      start slots, health pads, limits
#include "scenes/arenas/ArenaScenes.h"

#include "scenes/arenas/ArenaKit.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/arenas/Props.h"
#include "scenes/cars/PartShapes.h"

#include <array>

namespace wa {

namespace {

constexpr float kHalf = 64;      // the playable square's half size
constexpr float kOuter = 92;     // where the buildings round the edge end
constexpr float kStreetHalf = 7; // half a street's width
constexpr float kCurb = 0.15f;   // sidewalk height
constexpr float kSidewalk = 3;   // sidewalk width
// Centre lines, used for both axes. With a half width of 7 the street at 40 covers 33 to 47, and
// kBlocks holds those edges as plain numbers, so a change to the streets has to be carried over
// there by hand.
constexpr std::array<float, 3> kStreets = {-40, 0, 40};
// Blocks between the streets along one axis: from, to.
constexpr float kBlocks[4][2] = {{-kOuter, -47}, {-33, -7}, {7, 33}, {47, kOuter}};
constexpr Vec4 kSidewalkColor = rgb(176, 172, 164);
constexpr Vec4 kWhite = rgb(236, 236, 230);

// The first and last block on an axis run from 47 out to 92, so they straddle the edge of the
// playable square at 64.
bool outer(int b) {
    return b == 0 || b == 3;
}
// True for the four blocks between the streets, centred on x and z of -20 or 20. buildings() skips
// them in its loop; the tower takes one and blocks() fills the other three.
bool central(int bx, int bz) {
    return !outer(bx) && !outer(bz);
}

void streets(Scene& s) {
    applyLook(s, {.skyTop = {0.2f, 0.3f, 0.56f},
                  .skyHorizon = {0.98f, 0.7f, 0.46f},
                  .skyBottom = {0.32f, 0.26f, 0.26f},
                  .ambientSky = {0.52f, 0.56f, 0.76f},
                  .ambientGround = {0.46f, 0.36f, 0.3f},
                  .ambientIntensity = 0.7f,
                  .fogColor = {0.86f, 0.64f, 0.52f},
                  .fogDensity = 0.0055f,
                  .sunColor = {1.f, 0.78f, 0.54f},
                  .sunIntensity = 1.35f,
                  .sunAngles = {30, 235},
                  .shadowStrength = 0.68f,
                  .sunDisc = true});
    ArenaKit k(s, "Streets");
    const int asphalt = k.look(
        "Road",
        {.texture = Surface::Asphalt, .textureScale = 0.35f, .specular = 0.1f, .shininess = 10});
    const int paint = k.look("Road Paint", {.specular = 0.05f, .castShadows = false});
    const int walk = k.look(
        "Sidewalks", {.texture = Surface::ConcreteSlabs, .textureScale = 0.5f, .specular = 0.08f});

    k.draw(asphalt, makePlane({kOuter * 2 + 40, kOuter * 2 + 40}, 12, rgb(74, 76, 80)));
    // The box is 2 m thick and centred at -1, which puts its top at y 0, level with the drawn
    // road. All heights in this scene count from there.
    k.collider(SurfaceTag::kStone, {0, -1, 0}, {kOuter * 2 + 40, 2, kOuter * 2 + 40});

    // Lane dashes between the crossings, zebras and stop lines at every crossing.
    for (float c : kStreets) {
        // Each step of 6 m is a 3 m dash and a 3 m gap. A dash is dropped when its middle is less
        // than 11 m from a crossing's centre: the one centred at -12.5 stays, the one at -6.5
        // goes.
        for (float t = -kOuter; t < kOuter; t += 6) {
            bool inCrossing = false;
            for (float x : kStreets)
                inCrossing |= std::abs(t + 1.5f - x) < kStreetHalf + 4;
            if (inCrossing) continue;
            // Centred at 0.012 and 0.02 thick, the paint has its underside 2 mm above the asphalt;
            // faces at the same height would flicker. The same dash is laid along z here and along
            // x in the next call.
            k.draw(paint, makeBox({0.2f, 0.02f, 3}, kWhite), pose({c, 0.012f, t + 1.5f}));
            k.draw(paint, makeBox({3, 0.02f, 0.2f}, kWhite), pose({t + 1.5f, 0.012f, c}));
        }
        // The first zebra of each pass lies on the z arms of the crossing (x, c), the second on
        // the x arms of its mirror image (c, x). Both loops run over the same streets, so every
        // crossing still ends up with four zebras.
        for (float x : kStreets)
            for (float side : {-1.f, 1.f}) {
                // Eight bars, from -5.5 to 4.3; the next would be at 5.7, past the limit.
                for (float off = -5.5f; off <= 5.6f; off += 1.4f) {
                    k.draw(paint, makeBox({0.7f, 0.02f, 2.6f}, kWhite),
                           pose({x + off, 0.012f, c + side * (kStreetHalf + 1.6f)}));
                    k.draw(paint, makeBox({2.6f, 0.02f, 0.7f}, kWhite),
                           pose({c + side * (kStreetHalf + 1.6f), 0.012f, x + off}));
                }
                // A stop line covers one half of the street, and the opposite half on the opposite
                // arm: for side 1 it runs from x + 0.25 to x + 6.75.
                k.draw(paint, makeBox({6.5f, 0.02f, 0.4f}, kWhite),
                       pose({x + side * 3.5f, 0.012f, c + side * (kStreetHalf + 3.4f)}));
            }
    }
    // Raised sidewalks round every block; the open blocks are raised to the same level.
    for (int bx = 0; bx < 4; ++bx)
        for (int bz = 0; bz < 4; ++bz) {
            const float x0 = kBlocks[bx][0], x1 = kBlocks[bx][1], z0 = kBlocks[bz][0],
                        z1 = kBlocks[bz][1];
            // The slab stands on the road, so its centre is at half the curb height and its top at
            // kCurb. For bx 1 the edges -33 and -7 give a centre of -20 and a width of 26, the
            // figures the block layouts below are built on.
            const Vec3 c((x0 + x1) * 0.5f, kCurb * 0.5f, (z0 + z1) * 0.5f);
            const Vec3 size(x1 - x0, kCurb, z1 - z0);
            k.box(walk, SurfaceTag::kStone, c, size, kSidewalkColor);
            k.draw(walk, makeBox({size.x + 0.3f, kCurb + 0.02f, size.z + 0.3f}, rgb(130, 128, 124)),
                   pose(c - Vec3(0, 0.01f, 0)));
        }
    // Roadblocks closing the streets at the edge of the arena.
    const int stone =
        k.look("Roadblocks", {.texture = Surface::ConcreteSlabs, .textureScale = 0.5f});
    for (float c : kStreets)
        for (float side : {-1.f, 1.f})
            for (float off = -6; off <= 6; off += 3) {
                barrier(k, stone, {c + off, 0, side * (kHalf - 1)}, 90, rgb(200, 60, 50));
                barrier(k, stone, {side * (kHalf - 1), 0, c + off}, 0, rgb(200, 60, 50));
            }
    k.finish();
}

// A building filling the footprint, with shop fronts, window facades and a roof.
void building(ArenaKit& k, int facade, int shop, int roof, const Vec3& c, const Vec2& size,
              float height, const Vec4& color, std::uint32_t seed) {
    // c is the middle of the footprint at ground level, not the middle of the building. The first
    // 4 m are the shop floor and the facade takes the rest, so height must be more than 4. The
    // seed alone picks the awning and the water tank, so the same arguments give the same
    // building.
    const Vec4 awnings[] = {rgb(190, 40, 40), rgb(40, 110, 70), rgb(40, 80, 150),
                            rgb(220, 150, 30)};
    k.draw(shop, makeBox({size.x, 4, size.y}, color * Vec4(0.8f, 0.8f, 0.8f, 1)),
           pose(c + Vec3(0, 2, 0)));
    // Only 0.05 m proud of the shop walls on each side, enough to show as a dark band of glass
    // from 0.5 to 3.1 m up.
    k.draw(shop, makeBox({size.x + 0.1f, 2.6f, size.y + 0.1f}, rgb(40, 56, 70)),
           pose(c + Vec3(0, 1.8f, 0)));
    k.draw(shop, makeBox({size.x + 1.2f, 0.25f, size.y + 1.2f}, awnings[seed % 4]),
           pose(c + Vec3(0, 3.5f, 0)));
    k.draw(facade, makeBox({size.x, height - 4, size.y}, color),
           pose(c + Vec3(0, 4 + (height - 4) * 0.5f, 0)));
    k.draw(roof, makeBox({size.x + 0.6f, 0.8f, size.y + 0.6f}, color * Vec4(0.7f, 0.7f, 0.7f, 1)),
           pose(c + Vec3(0, height + 0.4f, 0)));
    // The roof slab ends 0.8 m above height, and this block of 2.2 m, centred at 1.9, stands
    // exactly on it.
    k.draw(roof, makeBox({size.x * 0.3f, 2.2f, size.y * 0.3f}, rgb(120, 120, 124)),
           pose(c + Vec3(size.x * 0.15f, height + 1.9f, -size.y * 0.1f)));
    if (seed % 3 == 0) { // a water tank on legs
        const Vec3 t = c + Vec3(-size.x * 0.25f, height + 0.8f, size.y * 0.2f);
        k.draw(roof, makeCylinder(2, 3.5f, 12, rgb(120, 84, 60)), pose(t + Vec3(0, 3.6f, 0)));
        k.draw(roof, makeCone(2.2f, 1.2f, 12, rgb(90, 64, 48)), pose(t + Vec3(0, 5.9f, 0)));
        for (float sx : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f})
                k.draw(roof, makeBox({0.2f, 1.8f, 0.2f}, rgb(50, 50, 50)),
                       pose(t + Vec3(sx * 1.3f, 0.9f, sz * 1.3f)));
    }
    // One box for the plain footprint up to height. The awning, which juts out 0.6 m, and
    // everything on the roof are drawn without a collider.
    k.collider(SurfaceTag::kStone, c + Vec3(0, height * 0.5f, 0), {size.x, height, size.y});
}

void buildings(Scene& s) {
    ArenaKit k(s, "Buildings");
    const int facade = k.look(
        "Facades",
        {.texture = Surface::Windows, .textureScale = 1.f / 6, .specular = 0.25f, .shininess = 40});
    const int shop = k.look("Shop Fronts", {.specular = 0.5f, .shininess = 60});
    const int roof =
        k.look("Roofs", {.texture = Surface::Grain, .textureScale = 0.5f, .specular = 0.1f});
    const Vec4 colors[] = {rgb(170, 84, 62),   rgb(206, 190, 160), rgb(120, 138, 160),
                           rgb(226, 222, 210), rgb(150, 120, 96),  rgb(98, 110, 104)};
    // Runs on through all twelve outer blocks, two per block, giving 0 to 23. Changing the loop
    // order or skipping another block reshuffles the heights, colours and tanks of the buildings
    // after it.
    std::uint32_t seed = 0;
    for (int bx = 0; bx < 4; ++bx)
        for (int bz = 0; bz < 4; ++bz) {
            if (central(bx, bz)) continue;
            const float x0 = kBlocks[bx][0] + kSidewalk, x1 = kBlocks[bx][1] - kSidewalk;
            const float z0 = kBlocks[bz][0] + kSidewalk, z1 = kBlocks[bz][1] - kSidewalk;
            // Corner blocks are built up whole; along the edges only the part outside the
            // playable square is, so a wide sidewalk runs in front of the facades.
            const bool corner = outer(bx) && outer(bz);
            // Example: the edge block with bx 3 and bz 1 would start at x 50, but is moved out to
            // 66, leaving the ground from 47 to 66 free of buildings. Corner blocks keep 50 to 89.
            const float fx0 = !corner && bx == 3 ? kHalf + 2 : x0,
                        fx1 = !corner && bx == 0 ? -kHalf - 2 : x1;
            const float fz0 = !corner && bz == 3 ? kHalf + 2 : z0,
                        fz1 = !corner && bz == 0 ? -kHalf - 2 : z1;
            // Two buildings per block, split along its longer side.
            const bool splitX = fx1 - fx0 >= fz1 - fz0;
            for (int half = 0; half < 2; ++half, ++seed) {
                const float a0 = splitX ? fx0 : fz0, a1 = splitX ? fx1 : fz1;
                // Both halves work out mid from their own seed, which is even for the first and
                // odd for the second. The first therefore ends 2.5 m before the middle and the
                // second starts 2.5 m after it: 50 to 89 becomes 50 to 67 and 72 to 89.
                const float mid = (a0 + a1) * 0.5f + (seed % 2 ? 2.f : -2.f);
                const float from = half ? mid + 0.5f : a0, to = half ? a1 : mid - 0.5f;
                const Vec3 c = splitX ? Vec3((from + to) * 0.5f, kCurb, (fz0 + fz1) * 0.5f)
                                      : Vec3((fx0 + fx1) * 0.5f, kCurb, (from + to) * 0.5f);
                const Vec2 size = splitX ? Vec2(to - from, fz1 - fz0) : Vec2(fx1 - fx0, to - from);
                // Heights run from 14 to 38 in steps of 6: seed 0 gives 14, seed 1 gives 26 and
                // seed 2 gives 38.
                const float height = 14 + static_cast<float>((seed * 7) % 5) * 6;
                // 5 and 6 share no factor, so six buildings in a row use all six colours.
                building(k, facade, shop, roof, c, size, height, colors[(seed * 5) % 6], seed);
            }
        }
    // The office tower in the south-east block of the centre.
    const Vec3 t((kBlocks[2][0] + kBlocks[2][1]) * 0.5f, kCurb,
                 (kBlocks[1][0] + kBlocks[1][1]) * 0.5f);
    // Sixteen metres square in a block of 26, which leaves 5 m to drive on all round. Seed 4
    // selects the first awning colour and no water tank.
    building(k, facade, shop, roof, t, {16, 16}, 52, rgb(110, 130, 150), 4);
    k.draw(shop, makeBox({17, 1, 17}, rgb(60, 70, 80)), pose(t + Vec3(0, 30, 0)));
    k.finish();
}

void blocks(Scene& s) {
    ArenaKit k(s, "Blocks");
    const int grass =
        k.look("Grass", {.texture = Surface::Grain, .textureScale = 0.5f, .specular = 0.05f});
    const int stone =
        k.look("Stonework", {.texture = Surface::Grain, .textureScale = 0.5f, .specular = 0.15f});
    const int wood =
        k.look("Site", {.texture = Surface::Grain, .textureScale = 1, .specular = 0.1f});
    const int metal = k.look("Station", {.specular = 0.45f, .shininess = 40});
    const int glow =
        k.look("Station Lights", {.emission = {1.1f, 1.0f, 0.8f}, .castShadows = false});
    // Base height for the three block layouts, a centimetre above the sidewalk slab so that their
    // ground sheets lie over it.
    const float top = kCurb + 0.01f;

    // The park (north-east): lawn, paths, trees, a pond with a rim.
    const Vec3 park(20, top, 20);
    k.draw(grass, makeBox({24, 0.04f, 24}, rgb(84, 132, 62)), pose(park));
    // The path is 0.05 thick against the lawn's 0.04, so it shows on top. Scaling by 1.35
    // stretches it to 32.4 m, close to the lawn's diagonal of 33.9.
    k.draw(stone, makeBox({24, 0.05f, 3}, rgb(196, 180, 150)),
           pose(park, {0, 45, 0}, {1.35f, 1, 1}));
    k.draw(stone, makeCylinder(4.2f, 0.6f, 20, rgb(170, 166, 160)), pose(park + Vec3(4, 0.3f, -4)));
    // The water is 2 cm taller than the rim cylinder around it; any lower and the rim's closed top
    // would hide it.
    k.draw(grass, makeCylinder(3.6f, 0.62f, 20, rgb(50, 110, 140)),
           pose(park + Vec3(4, 0.31f, -4)));
    k.obstacle(SurfaceTag::kStone, park + Vec3(4, 0, -4), {7.6f, 7.6f}, 0.6f, 45);
    const Vec2 trees[] = {{-8, -8}, {-9, 6}, {7, 9}, {-2, 9}, {9, 1}, {-6, -1}};
    // The park's six trees use seeds 20 to 25 and furniture() counts up from 40, so no two trees
    // share one.
    std::uint32_t seed = 20;
    for (const Vec2& p : trees)
        tree(k, grass, park + Vec3(p.x, 0, p.y), 1.1f, seed++);

    // The building site (north-west): dirt, plank ramps, pipes, a site hut.
    const Vec3 site(-20, top, 20);
    k.draw(wood, makeBox({26, 0.05f, 26}, rgb(140, 106, 72)), pose(site));
    const Vec4 plank = rgb(176, 132, 80);
    // Ramp, deck and ramp join end to end along z: -7.5 to -0.5, -0.5 to 3.5 and 3.5 to 10.5, all
    // 1.8 high. Resizing one means moving its neighbours. A health pad in slots() sits on the deck
    // at a height written out there.
    k.ramp(wood, SurfaceTag::kStone, site + Vec3(-4, 0.9f, -4), {5, 1.8f, 7}, plank, 0);
    k.box(wood, SurfaceTag::kStone, site + Vec3(-4, 0.9f, 1.5f), {5, 1.8f, 4}, rgb(120, 110, 100));
    k.ramp(wood, SurfaceTag::kStone, site + Vec3(-4, 0.9f, 7), {5, 1.8f, 7}, plank, 180);
    // Three pipes lie on the ground and two rest in the hollows between them: p 3 and 4 restart at
    // the first pipe's z, shifted by half a spacing and raised 0.85.
    for (int p = 0; p < 5; ++p)
        k.draw(metal, makeTube(0.45f, 8, 10, rgb(150, 150, 156)),
               pose(site + Vec3(6, 0.45f + (p < 3 ? 0.f : 0.85f),
                                -6 + static_cast<float>(p % 3) * 0.95f + (p < 3 ? 0.f : 0.45f)),
                    {0, 90, 0}));
    // A single box round the whole stack, so there are no gaps between pipes to catch a wheel.
    k.collider(SurfaceTag::kMetal, site + Vec3(6, 0.9f, -5), {8, 1.8f, 3});
    k.box(metal, SurfaceTag::kMetal, site + Vec3(7, 1.3f, 7), {6, 2.6f, 3}, rgb(220, 200, 60));
    for (float x = -12.5f; x <= 12.5f; x += 2.5f) // site fence on the street sides
        k.draw(metal, makeBox({0.08f, 2, 0.08f}, rgb(200, 80, 30)), pose(site + Vec3(x, 1, 12.8f)));
    k.draw(metal, makeBox({25, 1.2f, 0.04f}, rgb(200, 80, 30)), pose(site + Vec3(0, 1.2f, 12.8f)));
    // One box spans the entire fence instead of one per post. It is the only collider in this step
    // that names its layer.
    k.collider(SurfaceTag::kMetal, site + Vec3(0, 1, 12.8f), {25, 2, 0.3f}, 0,
               Layers::kProjectilesPass);

    // The petrol station (south-west): canopy on pillars, pumps, a kiosk.
    const Vec3 gas(-20, top, -20);
    k.draw(stone, makeBox({26, 0.04f, 26}, rgb(150, 150, 148)), pose(gas));
    k.draw(metal, makeBox({16, 0.8f, 10}, rgb(230, 230, 226)), pose(gas + Vec3(0, 5.4f, 0)));
    k.draw(metal, makeBox({16.2f, 0.5f, 10.2f}, rgb(200, 40, 30)), pose(gas + Vec3(0, 5.0f, 0)));
    // The red band's underside is at 4.75 and this panel reaches down to 4.715, so the light shows
    // from below. The canopy has no collider; its four pillars do.
    k.draw(glow, makeBox({14, 0.05f, 8}, rgb(255, 250, 230)), pose(gas + Vec3(0, 4.74f, 0)));
    for (float sx : {-6.f, 6.f})
        for (float sz : {-3.5f, 3.5f}) {
            k.draw(metal, makeBox({0.5f, 5, 0.5f}, rgb(200, 200, 200)),
                   pose(gas + Vec3(sx, 2.5f, sz)));
            k.collider(SurfaceTag::kMetal, gas + Vec3(sx, 2.5f, sz), {0.5f, 5, 0.5f});
        }
    // The pumps leave 5 m between them, room for the health pad that slots() puts at the station's
    // centre.
    for (float sx : {-3.f, 3.f}) {
        k.draw(metal, makeBox({1, 1.8f, 0.7f}, rgb(200, 40, 30)), pose(gas + Vec3(sx, 0.9f, 0)));
        k.draw(metal, makeBox({0.8f, 0.4f, 0.72f}, rgb(30, 30, 30)), pose(gas + Vec3(sx, 1.4f, 0)));
        k.collider(SurfaceTag::kMetal, gas + Vec3(sx, 0.9f, 0), {1, 1.8f, 0.7f});
    }
    k.box(metal, SurfaceTag::kStone, gas + Vec3(-8, 1.6f, -9), {8, 3.2f, 5}, rgb(226, 222, 210));
    k.draw(metal, makeBox({6, 1.6f, 0.05f}, rgb(40, 60, 80)), pose(gas + Vec3(-8, 1.6f, -6.48f)));
    k.draw(metal, makeBox({0.3f, 7, 0.3f}, rgb(80, 80, 84)), pose(gas + Vec3(10, 3.5f, -10)));
    k.draw(metal, makeBox({2.6f, 2.6f, 0.3f}, rgb(200, 36, 30)), pose(gas + Vec3(10, 7.5f, -10)));
    // Turned to face along z and 0.34 thick against the board's 0.3, so the disc stands 2 cm out
    // on both faces.
    k.draw(glow, makeCylinder(0.85f, 0.34f, 16, rgb(255, 196, 40)),
           pose(gas + Vec3(10, 7.5f, -10), {90, 0, 0}));
    k.collider(SurfaceTag::kMetal, gas + Vec3(10, 3.5f, -10), {0.4f, 7, 0.4f});

    // The roundabout with a monument on a plinth.
    k.draw(stone, makeCylinder(5.5f, 0.3f, 24, rgb(160, 156, 150)), pose({0, 0.15f, 0}));
    k.draw(grass, makeCylinder(5.1f, 0.32f, 24, rgb(84, 132, 62)), pose({0, 0.16f, 0}));
    k.draw(stone, makeBox({3, 3, 3}, rgb(190, 184, 170)), pose({0, 1.8f, 0}));
    k.draw(stone, makeBox({3.6f, 0.5f, 3.6f}, rgb(170, 164, 150)), pose({0, 0.5f, 0}));
    k.draw(metal, makeCylinder(0.4f, 3, 8, rgb(70, 110, 90)), pose({0, 4.8f, 0}));
    k.draw(metal, makeSphere(0.9f, 10, rgb(70, 110, 90)), pose({0, 6.6f, 0}));
    k.draw(metal, makeBox({3, 0.3f, 0.3f}, rgb(70, 110, 90)), pose({0, 5.8f, 0}, {0, 30, 40}));
    // Two squares turned 45 degrees apart form an eight-pointed star, 2.75 m from the centre to
    // the flats and 3.9 m to the points. That is nearer to round than a single square.
    k.collider(SurfaceTag::kStone, {0, 1.5f, 0}, {5.5f, 3, 5.5f}, 45);
    k.collider(SurfaceTag::kStone, {0, 1.5f, 0}, {5.5f, 3, 5.5f});
    k.finish();
}

void furniture(Scene& s) {
    ArenaKit k(s, "Furniture");
    const int metal = k.look("Street Metal", {.specular = 0.4f, .shininess = 30});
    const int glow =
        k.look("Street Lights", {.emission = {1.3f, 1.1f, 0.75f}, .castShadows = false});
    const int green = k.look("Street Trees", {.specular = 0.08f});
    const int signals = k.look("Signals", {.emission = {0.8f, 0.1f, 0.05f}, .castShadows = false});

    // Lamps and trees along the sidewalks of the streets.
    std::uint32_t seed = 40;
    for (float c : kStreets)
        for (float t = -60; t <= 60; t += 20) {
            // Of the seven positions, -40, 0 and 40 fall on crossings and are skipped, which
            // leaves -60, -20, 20 and 60 on every street.
            bool nearCrossing = false;
            for (float x : kStreets)
                nearCrossing |= std::abs(t - x) < 12;
            if (nearCrossing) continue;
            lampPost(k, metal, glow, {c + kStreetHalf + 1, kCurb, t}, -90);
            // The second lamp and the tree are shifted by 5 and 8 m along their streets, so the
            // three don't line up at one t.
            lampPost(k, metal, glow, {t + 5, kCurb, c - kStreetHalf - 1}, 0);
            tree(k, green, {c - kStreetHalf - 1.5f, kCurb, t + 8}, 0.7f, seed++);
        }
    // Traffic lights at the corners of the central crossings.
    for (float x : {-40.f, 40.f})
        for (float z : {-40.f, 40.f}) {
            // One post for each of the four crossings of the outer streets, a metre in from the
            // block's corner on the +x, +z side.
            const Vec3 p(x + kStreetHalf + 1, kCurb, z + kStreetHalf + 1);
            k.draw(metal, makeCylinder(0.12f, 4.5f, 8, rgb(50, 54, 58)),
                   pose(p + Vec3(0, 2.25f, 0)));
            k.draw(metal, makeBox({0.5f, 1.4f, 0.5f}, rgb(30, 32, 34)), pose(p + Vec3(0, 4.6f, 0)));
            k.draw(signals, makeBox({0.3f, 0.3f, 0.05f}, rgb(255, 60, 40)),
                   pose(p + Vec3(0, 5.0f, -0.27f)));
            k.collider(SurfaceTag::kMetal, p + Vec3(0, 2.5f, 0), {0.4f, 5, 0.4f});
        }
    // Parked and wrecked cars along the curbs; the bus slewed across a street.
    wreck(k, metal, {-44.5f, 0, -60}, 0, rgb(200, 40, 30), false);
    wreck(k, metal, {44.5f, 0, 22}, 180, rgb(40, 80, 160), false);
    wreck(k, metal, {-20, 0, 43.5f}, 90, rgb(220, 220, 220), false);
    wreck(k, metal, {60, 0, -44}, 90, rgb(40, 140, 80), true);
    wreck(k, metal, {-3.5f, 0, 62}, 10, rgb(230, 180, 40), false);
    wreck(k, metal, {26, 0, -45.5f}, 92, rgb(120, 120, 130), false);
    const Vec3 bus(-54, 0, 2);
    const float yaw = 70;
    // The drawn parts take their place from this matrix, but the collider below gets position and
    // yaw separately, and the respawn zone in slots() repeats them as numbers. Move the bus in all
    // three places.
    const Mat4 at = pose(bus, {0, yaw, 0});
    k.draw(metal, makeBox({2.6f, 2.8f, 11}, rgb(232, 176, 30)), at * pose({0, 1.9f, 0}));
    k.draw(metal, makeBox({2.64f, 1.1f, 10.4f}, rgb(40, 56, 70)), at * pose({0, 2.5f, 0.2f}));
    k.draw(metal, makeBox({2.62f, 0.25f, 11.02f}, rgb(30, 30, 30)), at * pose({0, 0.6f, 0}));
    for (float sx : {-1.f, 1.f})
        for (float sz : {3.5f, -3.5f})
            k.draw(metal, makeCylinder(0.55f, 0.4f, 10, rgb(30, 30, 30)),
                   at * pose({sx * 1.2f, 0.55f, sz}, {0, 0, 90}));
    k.collider(SurfaceTag::kMetal, bus + Vec3(0, 1.8f, 0), {2.6f, 3.3f, 11}, yaw);
    // A bus stop shelter and hydrants.
    k.draw(metal, makeBox({4, 0.1f, 1.6f}, rgb(60, 64, 70)),
           pose({kStreetHalf + 2, 2.6f + kCurb, -20}, {0, 90, 0}));
    k.draw(metal, makeBox({3.8f, 2.4f, 0.05f}, rgb(150, 190, 210)),
           pose({kStreetHalf + 2.7f, 1.4f + kCurb, -20}, {0, 90, 0}));
    // Like the shelter, the hydrants are drawn only and add no collider.
    for (const Vec3& h : {Vec3(8.5f, kCurb, 12), Vec3(-8.5f, kCurb, -30), Vec3(30, kCurb, 8.5f)}) {
        k.draw(metal, makeCylinder(0.18f, 0.8f, 8, rgb(200, 30, 30)), pose(h + Vec3(0, 0.4f, 0)));
        k.draw(metal, makeSphere(0.2f, 8, rgb(200, 30, 30)), pose(h + Vec3(0, 0.8f, 0)));
    }
    k.finish();
}

void slots(Scene& s) {
    ArenaLayout l(s);
    // Five slots per side, the second five being the first turned half round the centre. All stand
    // on street centre lines and face inwards. Side -1 comes first, so "StartPosition 1" is at
    // (20, -40), facing -x.
    for (float side : {-1.f, 1.f}) {
        l.startSlot({-20 * side, 0, 40 * side}, 90 * side);
        l.startSlot({20 * side, 0, 40 * side}, -90 * side);
        l.startSlot({40 * side, 0, 20 * side}, side > 0 ? 180.f : 0.f);
        l.startSlot({-40 * side, 0, 20 * side}, side > 0 ? 180.f : 0.f);
        l.startSlot({0, 0, 54 * side}, side > 0 ? 180.f : 0.f);
    }
    l.healthSpot({20, kCurb, 14});
    l.healthSpot({-20, kCurb, -20});
    // On the deck between the plank ramps: 1.8 is the deck's height, and the position is the
    // deck's centre in world coordinates.
    l.healthSpot({-24, kCurb + 1.8f, 21.5f});
    l.healthSpot({55, kCurb, -20});
    l.healthSpot({-55, kCurb, 20});
    l.healthSpot({0, 0, -22});
    l.bounds({kHalf, kHalf}, -5, 60);
    // Bots thrown onto the bus or the monument go back.
    l.respawnZone({-54, 4.5f, 2}, {4, 2, 12}, 70);
    l.respawnZone({0, 7.5f, 0}, {5, 2, 5});
    l.finish();
}

} // namespace

SceneDef cityScene() {
    // The order counts: streets sets the look and lays the ground the rest stands on. The steps
    // pass nothing to each other; each makes its own kit or layout and finishes it, and they agree
    // only through the constants and repeated coordinates.
    return SceneDef{{streets, buildings, blocks, furniture, slots}};
}

} // namespace wa
