// "hangar": an aircraft hangar hall of steel. Plate floor, corrugated walls, red girders
// and roof trusses with skylights the sun falls through, cargo crates, ramps, a parked jet.
//
//   hall        look, floor with its markings, walls, the big door
//   structure   girders, trusses, roof, lamps
//   props       crates, the platform and ramps, the jet, drums
//   slots       start slots, health pads, limits
#include "scenes/arenas/ArenaScenes.h"

#include "scenes/arenas/ArenaKit.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/cars/PartShapes.h"

namespace wa {

namespace {

constexpr float kHalfX = 55, kHalfZ = 40; // inside of the walls, metres
constexpr float kWallHeight = 14;
constexpr float kRoof = 17.2f;
constexpr Vec3 kStage(0, 0, -25); // the steel stage, 8 m square, 11 m off the south wall

constexpr Vec4 kGirder = rgb(150, 44, 32);
constexpr Vec4 kHazard = rgb(246, 190, 20);
constexpr Vec4 kBlack = rgb(26, 26, 26);

void hall(Scene& s) {
    applyLook(s, {.skyTop = {0.32f, 0.5f, 0.78f},
                  .skyHorizon = {0.7f, 0.78f, 0.86f},
                  .skyBottom = {0.3f, 0.3f, 0.3f},
                  .ambientSky = {0.62f, 0.66f, 0.74f},
                  .ambientGround = {0.42f, 0.38f, 0.34f},
                  .ambientIntensity = 0.75f,
                  .fogColor = {0.42f, 0.45f, 0.5f},
                  .fogDensity = 0.007f,
                  .sunColor = {1.f, 0.9f, 0.74f},
                  .sunIntensity = 1.35f,
                  .sunAngles = {62, 70},
                  .shadowStrength = 0.8f,
                  .sunDisc = true});
    ArenaKit k(s, "Hall");
    const int floor = k.look(
        "Floor",
        {.texture = Surface::SteelPlate, .textureScale = 0.5f, .specular = 0.35f, .shininess = 30});
    const int paint = k.look("Floor Paint", {.specular = 0.1f, .castShadows = false});
    const int walls = k.look(
        "Hall Walls",
        {.texture = Surface::Corrugated, .textureScale = 0.25f, .specular = 0.3f, .shininess = 20});
    const int glow = k.look("Windows", {.emission = {0.35f, 0.42f, 0.5f}});

    k.draw(floor, makePlane({kHalfX * 2, kHalfZ * 2}, 10, rgb(128, 132, 138)));
    k.collider(SurfaceTag::kMetal, {0, -1, 0}, {kHalfX * 2 + 4, 2, kHalfZ * 2 + 4});

    // Floor paint: hazard borders along the walls, a taxi line and a turning circle.
    for (float s2 : {-1.f, 1.f}) {
        k.draw(paint, makeBox({kHalfX * 2 - 4, 0.02f, 0.4f}, kHazard),
               pose({0, 0.012f, s2 * (kHalfZ - 2.5f)}));
        k.draw(paint, makeBox({0.4f, 0.02f, kHalfZ * 2 - 4}, kHazard),
               pose({s2 * (kHalfX - 2.5f), 0.012f, 0}));
    }
    for (float x = -48; x <= 48; x += 6)
        k.draw(paint, makeBox({3.2f, 0.02f, 0.35f}, rgb(240, 240, 232)), pose({x, 0.012f, 18}));
    for (int a = 0; a < 40; ++a) {
        const float t = 6.2831853f * static_cast<float>(a) / 40;
        k.draw(paint, makeBox({1.2f, 0.02f, 0.3f}, kHazard),
               pose({22 + std::sin(t) * 9, 0.012f, -14 + std::cos(t) * 9},
                    {0, glm::degrees(t) + 90, 0}));
    }

    // Walls: a dark lower band, a light upper sheet, a strip of high windows.
    const Vec4 lower = rgb(62, 68, 76), upper = rgb(152, 162, 172);
    for (float s2 : {-1.f, 1.f}) {
        const float x = s2 * (kHalfX + 0.25f), z = s2 * (kHalfZ + 0.25f);
        k.draw(walls, makeBox({0.5f, 3, kHalfZ * 2}, lower), pose({x, 1.5f, 0}));
        k.draw(walls, makeBox({0.5f, kWallHeight - 3, kHalfZ * 2}, upper),
               pose({x, 3 + (kWallHeight - 3) * 0.5f, 0}));
        k.collider(SurfaceTag::kMetal, {x, kWallHeight * 0.5f, 0}, {0.5f, kWallHeight, kHalfZ * 2});
        k.draw(walls, makeBox({kHalfX * 2 + 1, 3, 0.5f}, lower), pose({0, 1.5f, z}));
        k.draw(walls, makeBox({kHalfX * 2 + 1, kWallHeight - 3, 0.5f}, upper),
               pose({0, 3 + (kWallHeight - 3) * 0.5f, z}));
        k.collider(SurfaceTag::kMetal, {0, kWallHeight * 0.5f, z},
                   {kHalfX * 2 + 1, kWallHeight, 0.5f});
        for (float w = -30; w <= 30; w += 7.5f)
            k.draw(glow, makeBox({0.1f, 1.6f, 5.5f}, rgb(200, 220, 235)),
                   pose({x - s2 * 0.26f, 11.5f, w}));
        // Gable above the walls up to the roof.
        k.draw(walls, makeBox({kHalfX * 2 + 1, kRoof - kWallHeight, 0.5f}, upper),
               pose({0, kWallHeight + (kRoof - kWallHeight) * 0.5f, z}));
        k.draw(walls, makeBox({0.5f, kRoof - kWallHeight, kHalfZ * 2 + 1}, upper),
               pose({x, kWallHeight + (kRoof - kWallHeight) * 0.5f, 0}));
    }
    // The great door in the +Z wall: four leaves with hazard-striped feet.
    for (int leaf = 0; leaf < 4; ++leaf) {
        const float x = -21 + 14.f * static_cast<float>(leaf);
        k.draw(walls, makeBox({13.6f, 11, 0.3f}, rgb(196, 112, 40)),
               pose({x, 5.5f, kHalfZ - 0.1f}));
        for (int st = 0; st < 9; ++st)
            k.draw(paint, makeBox({0.7f, 1.1f, 0.05f}, st % 2 ? kBlack : kHazard),
                   pose({x - 6 + 1.5f * static_cast<float>(st), 0.6f, kHalfZ - 0.28f}, {0, 0, 35}));
        k.draw(walls, makeBox({0.25f, 11, 0.4f}, rgb(70, 70, 74)),
               pose({x + 6.9f, 5.5f, kHalfZ - 0.2f}));
    }
    k.finish();
}

// An I-beam column: two flanges and a web.
void column(ArenaKit& k, int look, const Vec3& base, float height, bool alongX) {
    const Vec3 flange = alongX ? Vec3(0.7f, height, 0.1f) : Vec3(0.1f, height, 0.7f);
    const Vec3 web = alongX ? Vec3(0.1f, height, 0.6f) : Vec3(0.6f, height, 0.1f);
    const Vec3 off = alongX ? Vec3(0, 0, 0.3f) : Vec3(0.3f, 0, 0);
    const Vec3 c = base + Vec3(0, height * 0.5f, 0);
    k.draw(look, makeBox(flange, kGirder), pose(c + off));
    k.draw(look, makeBox(flange, kGirder), pose(c - off));
    k.draw(look, makeBox(web, kGirder), pose(c));
}

void structure(Scene& s) {
    ArenaKit k(s, "Structure");
    const int steel = k.look("Girders", {.specular = 0.3f, .shininess = 24});
    const int roof = k.look("Roof", {.texture = Surface::Corrugated, .textureScale = 0.25f});
    const int lamps = k.look("Lamps", {.emission = {1.4f, 1.2f, 0.8f}, .castShadows = false});

    for (float z = -30; z <= 30; z += 10)
        for (float s2 : {-1.f, 1.f}) {
            column(k, steel, {s2 * (kHalfX - 0.35f), 0, z}, kRoof, false);
            k.collider(SurfaceTag::kMetal, {s2 * (kHalfX - 0.35f), kRoof * 0.5f, z},
                       {0.7f, kRoof, 0.7f});
        }
    // Roof trusses across the hall: chords, posts and diagonals.
    for (float z = -30; z <= 30; z += 10) {
        k.draw(steel, makeBox({kHalfX * 2, 0.4f, 0.4f}, kGirder), pose({0, kWallHeight, z}));
        k.draw(steel, makeBox({kHalfX * 2, 0.4f, 0.4f}, kGirder), pose({0, kRoof - 0.4f, z}));
        const float h = kRoof - 0.4f - kWallHeight;
        for (float x = -kHalfX + 5; x < kHalfX; x += 5) {
            k.draw(steel, makeBox({0.2f, h, 0.2f}, kGirder), pose({x, kWallHeight + h * 0.5f, z}));
            const float diag = std::sqrt(25 + h * h), angle = glm::degrees(std::atan2(h, 5.f));
            k.draw(steel, makeBox({diag, 0.18f, 0.18f}, kGirder),
                   pose({x - 2.5f, kWallHeight + h * 0.5f, z}, {0, 0, angle}));
        }
        for (float x = -40; x <= 40; x += 20)
            k.draw(lamps, makeBox({1.4f, 0.18f, 0.6f}, rgb(255, 240, 210)),
                   pose({x, kWallHeight - 0.45f, z}));
        for (float x = -40; x <= 40; x += 20)
            k.draw(steel, makeBox({1.6f, 0.3f, 0.8f}, rgb(50, 50, 54)),
                   pose({x, kWallHeight - 0.25f, z}));
    }
    // Roof sheets with three long skylights left open.
    const float sky[] = {-27, 0, 27};
    float x0 = -kHalfX - 0.5f;
    for (int i = 0; i <= 3; ++i) {
        const float x1 = i < 3 ? sky[i] - 3 : kHalfX + 0.5f;
        k.draw(roof, makeBox({x1 - x0, 0.3f, kHalfZ * 2 + 1}, rgb(120, 126, 134)),
               pose({(x0 + x1) * 0.5f, kRoof, 0}));
        if (i < 3) x0 = sky[i] + 3;
    }
    for (float x : sky)
        for (float z = -35; z <= 35; z += 5)
            k.draw(steel, makeBox({6, 0.15f, 0.15f}, rgb(70, 74, 80)), pose({x, kRoof, z}));
    k.finish();
}

// A metal cargo crate with a darker frame; solid.
void crate(ArenaKit& k, int look, const Vec3& base, const Vec3& size, const Vec4& color,
           float yaw = 0) {
    const Mat4 at = pose(base + Vec3(0, size.y * 0.5f, 0), {0, yaw, 0});
    k.draw(look, makeBox(size, color), at);
    const Vec4 frame = color * Vec4(0.6f, 0.6f, 0.6f, 1);
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            k.draw(look, makeBox({0.16f, size.y + 0.02f, 0.16f}, frame),
                   at * pose({sx * (size.x * 0.5f - 0.06f), 0, sz * (size.z * 0.5f - 0.06f)}));
    k.draw(look, makeBox({size.x + 0.02f, 0.12f, size.z + 0.02f}, frame),
           at * pose({0, size.y * 0.45f, 0}));
    k.draw(look, makeBox({size.x + 0.02f, 0.12f, size.z + 0.02f}, frame),
           at * pose({0, -size.y * 0.45f, 0}));
    k.collider(SurfaceTag::kMetal, base + Vec3(0, size.y * 0.5f, 0), size, yaw);
}

void jet(ArenaKit& k, int look, int glass, const Vec3& at, float yaw) {
    const Mat4 base = pose(at, {0, yaw, 0});
    const Vec4 body = rgb(112, 122, 134), dark = rgb(60, 64, 70);
    const auto part = [&](const Mesh& m, const Vec3& p, const Vec3& e = Vec3(0),
                          const Vec3& sc = Vec3(1)) { k.draw(look, m, base * pose(p, e, sc)); };
    part(makeTube(1.25f, 12, 12, body), {0, 2.4f, 0});
    part(makeCone(1.25f, 4, 12, body), {0, 2.4f, 8}, {90, 0, 0});
    part(makeTube(1.0f, 1.2f, 12, dark), {0, 2.4f, -6.4f});
    k.draw(glass, makeSphere(1, 12, rgb(40, 60, 80)),
           base * pose({0, 3.5f, 4.2f}, Vec3(0), {0.8f, 0.7f, 2.2f}));
    part(makeBox({14, 0.25f, 4.5f}, body), {0, 2.0f, -0.5f});
    part(makeBox({6, 0.2f, 2}, body), {0, 2.6f, -5.4f});
    part(makeBox({0.25f, 3.5f, 2.6f}, body), {0, 4.4f, -5.2f}, {-20, 0, 0});
    for (float sx : {-1.f, 1.f}) {
        part(makeTube(0.35f, 2.6f, 8, dark), {sx * 4.5f, 1.6f, 0.2f});     // wing pods
        part(makeBox({0.2f, 1.6f, 0.3f}, dark), {sx * 2.2f, 0.8f, -1.0f}); // gear legs
        part(makeCylinder(0.45f, 0.35f, 10, kBlack), {sx * 2.2f, 0.45f, -1.0f}, {0, 0, 90});
        part(makeBox({0.12f, 0.14f, 0.8f}, rgb(200, 40, 30)), {sx * 6.9f, 2.0f, -0.5f}); // tips
    }
    part(makeBox({0.2f, 1.6f, 0.3f}, dark), {0, 0.8f, 6.5f});
    part(makeCylinder(0.4f, 0.3f, 10, kBlack), {0, 0.4f, 6.5f}, {0, 0, 90});
    // Solid down to the floor: a car must never wedge itself under the wings or the belly.
    const Quat r = eulerToQuat({0, yaw, 0});
    k.collider(SurfaceTag::kMetal, at + r * Vec3(0, 1.85f, 1), {2.6f, 3.7f, 16}, yaw);
    k.collider(SurfaceTag::kMetal, at + r * Vec3(0, 1.07f, -0.5f), {14, 2.15f, 4.5f}, yaw);
    k.collider(SurfaceTag::kMetal, at + r * Vec3(0, 1.4f, -5.4f), {6, 2.8f, 2}, yaw);
}

void drums(ArenaKit& k, int look, const Vec3& at, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 p =
            at + Vec3(static_cast<float>(i % 3) * 0.95f, 0, static_cast<float>(i / 3) * 0.95f);
        const Vec4 c = i % 4 == 3 ? rgb(40, 90, 160) : rgb(190, 36, 28);
        k.draw(look, makeCylinder(0.45f, 1.2f, 12, c), pose(p + Vec3(0, 0.6f, 0)));
        k.draw(look, makeCylinder(0.46f, 0.06f, 12, rgb(40, 40, 40)), pose(p + Vec3(0, 0.9f, 0)));
        k.draw(look, makeCylinder(0.46f, 0.06f, 12, rgb(40, 40, 40)), pose(p + Vec3(0, 0.3f, 0)));
    }
    const int rows = (count + 2) / 3;
    const float w = static_cast<float>(std::min(count, 3)) * 0.95f,
                d = static_cast<float>(rows) * 0.95f;
    k.obstacle(SurfaceTag::kMetal, at + Vec3(w * 0.5f - 0.475f, 0, d * 0.5f - 0.475f), {w, d},
               1.2f);
}

void props(Scene& s) {
    ArenaKit k(s, "Props");
    const int crates =
        k.look("Crates", {.texture = Surface::Grain, .textureScale = 0.5f, .specular = 0.25f});
    const int ramps =
        k.look("Ramps", {.texture = Surface::SteelPlate, .textureScale = 0.5f, .specular = 0.3f});
    const int metal = k.look("Machines", {.specular = 0.45f, .shininess = 36});
    const int glass = k.look("Canopy", {.specular = 0.9f, .shininess = 90});

    const Vec4 olive = rgb(84, 98, 60), blue = rgb(52, 86, 130), orange = rgb(206, 110, 36),
               grey = rgb(120, 124, 128);
    // Crate stacks: cover in the corners and along the walls. A stack in a corner stands
    // flush against the walls: a lane between a stack and a wall, too narrow to turn in,
    // holds a car that drives into it.
    crate(k, crates, {-53.45f, 0, -38.45f}, {3, 2.4f, 3}, olive);
    crate(k, crates, {-53.45f, 2.4f, -38.45f}, {3, 2.4f, 3}, olive, 12);
    crate(k, crates, {-50.05f, 0, -38.45f}, {3, 2.4f, 3}, blue);
    crate(k, crates, {-53.45f, 0, -35.05f}, {3, 2.4f, 3}, grey);
    crate(k, crates, {47, 0, 31}, {6, 2.6f, 2.6f}, orange);
    crate(k, crates, {47, 2.6f, 31}, {6, 2.6f, 2.6f}, blue, 4);
    crate(k, crates, {47, 0, 27.8f}, {6, 2.6f, 2.6f}, olive);
    crate(k, crates, {-12, 0, 26}, {2.2f, 2, 2.2f}, olive, 20);
    crate(k, crates, {-9.4f, 0, 25.2f}, {2.2f, 2, 2.2f}, grey, -8);
    crate(k, crates, {-10.7f, 2, 25.6f}, {2.2f, 2, 2.2f}, blue, 35);
    crate(k, crates, {30, 0, -37.9f}, {2.4f, 2.2f, 4}, blue, 0);
    crate(k, crates, {33, 0, -38.6f}, {2.4f, 2.2f, 2.4f}, orange, 0);
    crate(k, crates, {34, 0, -5}, {2.2f, 2, 2.2f}, olive, 40);
    crate(k, crates, {-33, 0, -6}, {2.2f, 2, 2.2f}, orange, -25);
    crate(k, crates, {-32, 0, -2.5f}, {2.2f, 2, 2.2f}, grey, 10);
    crate(k, crates, {52.95f, 0, -37.95f}, {4, 3, 4}, grey);
    crate(k, crates, {49.4f, 0, -38.45f}, {3, 2, 3}, olive);

    // The steel stage by the south wall with a ramp up each end (kept out of the middle,
    // where a car heading straight across would have to find its way round it; far enough
    // from the wall for the longest car to turn behind it), and two kickers for jumps.
    const Vec3 stage = kStage;
    const Vec4 plate = rgb(110, 116, 122);
    k.draw(ramps, makeBox({8, 1.7f, 8}, plate), pose(stage + Vec3(0, 0.85f, 0)));
    k.collider(SurfaceTag::kMetal, stage + Vec3(0, 0.85f, 0), {8, 1.7f, 8});
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            k.draw(ramps, makeBox({0.3f, 1.72f, 0.3f}, kHazard),
                   pose(stage + Vec3(sx * 3.9f, 0.86f, sz * 3.9f)));
    k.stripedRamp(ramps, SurfaceTag::kMetal, stage + Vec3(7.5f, 0.85f, 0), {8, 1.7f, 7}, kHazard,
                  kBlack, 8, -90);
    k.stripedRamp(ramps, SurfaceTag::kMetal, stage + Vec3(-7.5f, 0.85f, 0), {8, 1.7f, 7}, kHazard,
                  kBlack, 8, 90);
    // Rails along the open sides: a car leaves the stage by a ramp, never over an edge
    // it would hang on.
    const float slope = glm::degrees(std::atan2(1.7f, 7.f));
    for (float sz : {-1.f, 1.f}) {
        const Mesh rail = makeBox({8, 0.9f, 0.25f}, kHazard);
        const Mat4 top = pose(stage + Vec3(0, 1.7f + 0.45f, sz * 3.9f));
        k.draw(ramps, rail, top);
        k.meshCollider(SurfaceTag::kMetal, rail, top);
        for (float sx : {-1.f, 1.f}) {
            const Mesh side = makeBox({7.2f, 0.9f, 0.25f}, kHazard);
            const Mat4 at =
                pose(stage + Vec3(sx * 7.6f, 0.85f + 0.45f, sz * 3.9f), {0, 0, -sx * slope});
            k.draw(ramps, side, at);
            k.meshCollider(SurfaceTag::kMetal, side, at);
        }
    }
    k.stripedRamp(ramps, SurfaceTag::kMetal, {-28, 0.85f, -20}, {5, 1.7f, 6}, kHazard, kBlack, 6,
                  90);
    k.stripedRamp(ramps, SurfaceTag::kMetal, {30, 0.85f, 12}, {5, 1.7f, 6}, kHazard, kBlack, 6,
                  -90);

    jet(k, metal, glass, {-36, 0, 24}, 115);
    drums(k, metal, {25, 0, 33}, 6);
    drums(k, metal, {-50, 0, 8}, 5);
    drums(k, metal, {-4, 0, 36}, 3);
    // Workbenches and tyre stacks along the walls.
    for (float z : {-20.f, -14.f}) {
        k.draw(metal, makeBox({1.2f, 1, 4}, rgb(70, 90, 120)), pose({53.8f, 0.5f, z}));
        k.draw(metal, makeBox({0.9f, 0.6f, 0.6f}, rgb(200, 40, 30)), pose({53.8f, 1.3f, z + 1}));
        k.obstacle(SurfaceTag::kMetal, {53.8f, 0, z}, {1.2f, 4}, 1);
    }
    for (int t = 0; t < 4; ++t)
        k.draw(metal, makeCylinder(0.5f, 0.3f, 14, kBlack),
               pose({-20, 0.15f + 0.3f * static_cast<float>(t), -37}));
    k.obstacle(SurfaceTag::kMetal, {-20, 0, -37}, {1, 1}, 1.2f);
    k.finish();
}

void slots(Scene& s) {
    ArenaLayout l(s);
    const Vec3 centre(0);
    l.startSlot({-44, 0, -10}, 90);
    l.startSlot({44, 0, 8}, -90);
    l.startSlot({-22, 0, -30}, 0);
    l.startSlot({22, 0, 30}, 180);
    l.startSlotFacing({24, 0, -30}, centre);
    l.startSlot({-18, 0, 32}, 160); // just clear of the crates ahead on its left
    l.startSlotFacing({44, 0, -22}, centre);
    l.startSlotFacing({-44, 0, 14}, centre);
    l.startSlotFacing({0, 0, 24}, centre);
    l.healthSpot(kStage + Vec3(0, 1.7f, 0));
    l.healthSpot({-30, 0, 10});
    l.healthSpot({32, 0, -12});
    l.healthSpot({8, 0, 30});
    l.healthSpot({-16, 0, 12});
    l.bounds({kHalfX + 0.5f, kHalfZ + 0.5f}, -5, 40);
    // Bots that end up on the crate stacks or on the jet are sent back to the floor.
    l.respawnZone({-53.45f, 6, -38.45f}, {4, 2, 4});
    l.respawnZone({47, 6.5f, 31}, {7, 2, 3.5f});
    l.respawnZone({-36, 5, 24}, {8, 2, 14}, 115);
    l.finish();
}

} // namespace

SceneDef hangarScene() {
    return SceneDef{{hall, structure, props, slots}};
}

} // namespace wa
