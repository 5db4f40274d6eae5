// "Parking": the open-air car park of a shopping mall in the late afternoon. Painted bays,
// concrete barriers, islands with trees, burnt wrecks, and a two-level parking deck on
// pillars with a long ramp up to its roof.
//
//   lot        look, asphalt with its markings, curbs, the boundary wall, the mall
//   deck       the parking deck: pillars, slab, ramp, parapets
//   props      barriers, islands and trees, wrecks, lamps, the kiosk
//   slots      start slots, health pads, limits
#include "scenes/arenas/ArenaScenes.h"

#include "scenes/arenas/ArenaKit.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/arenas/Props.h"
#include "scenes/cars/PartShapes.h"

namespace wa {

namespace {

constexpr float kHalfX = 75, kHalfZ = 60;
constexpr Vec4 kConcrete = rgb(168, 166, 160);
constexpr Vec4 kLine = rgb(236, 236, 230);
constexpr Vec4 kYellow = rgb(240, 190, 30);

// The parking deck: x 20..70, z -55..-15, roof at 5 m; the ramp climbs along z -15..-9.
constexpr float kDeckTop = 5;

// Start slots: ground point and facing (degrees); the props keep clear of them.
struct Slot {
    Vec3 at;
    float yaw;
};
constexpr Slot kSlots[] = {
    {{-60, 0, -33}, 90}, {{-60, 0, 33}, 90},         {{-6, 0, -33}, -90}, {{-6, 0, 32}, -90},
    {{30, 0, 0}, -100},  {{48, 0, 38}, -121},        {{10, 0, -50}, -22}, {{-36, 0, -52}, 27},
    {{-40, 0, 8}, 90},   {{64, kDeckTop, -28}, -90},
};

// A parked car keeps out of a slot's surroundings and of the lane ahead of it, so a car
// starting there looks down open tarmac rather than at a bumper.
bool clearOfSlot(const Vec3& bay, const Slot& slot) {
    constexpr float kRoom = 8;     // metres round the slot
    constexpr float kLane = 22;    // metres ahead of it
    constexpr float kLaneHalf = 4; // metres: a car's flank plus half a parked car's length
    const Vec3 d = bay - slot.at;
    const float yaw = glm::radians(slot.yaw);
    const float along = d.x * std::sin(yaw) + d.z * std::cos(yaw);
    const float across = d.x * std::cos(yaw) - d.z * std::sin(yaw);
    return glm::length(d) > kRoom && !(along > 0 && along < kLane && std::abs(across) < kLaneHalf);
}

void lot(Scene& s) {
    applyLook(s, {.skyTop = {0.28f, 0.42f, 0.7f},
                  .skyHorizon = {0.86f, 0.78f, 0.7f},
                  .skyBottom = {0.4f, 0.38f, 0.36f},
                  .ambientSky = {0.56f, 0.62f, 0.76f},
                  .ambientGround = {0.4f, 0.36f, 0.32f},
                  .ambientIntensity = 0.62f,
                  .fogColor = {0.82f, 0.76f, 0.7f},
                  .fogDensity = 0.0038f,
                  .sunColor = {1.f, 0.86f, 0.66f},
                  .sunIntensity = 1.25f,
                  .sunAngles = {34, 130},
                  .shadowStrength = 0.72f,
                  .sunDisc = true});
    ArenaKit k(s, "Lot");
    const int asphalt = k.look(
        "Asphalt",
        {.texture = Surface::Asphalt, .textureScale = 0.35f, .specular = 0.08f, .shininess = 8});
    const int paint = k.look("Lot Paint", {.specular = 0.05f, .castShadows = false});
    const int concrete = k.look(
        "Concrete", {.texture = Surface::ConcreteSlabs, .textureScale = 0.25f, .specular = 0.1f});
    const int mall = k.look("Mall", {.specular = 0.3f, .shininess = 40});
    const int glow = k.look("Mall Signs", {.emission = {0.9f, 0.35f, 0.1f}});

    k.draw(asphalt, makePlane({kHalfX * 2, kHalfZ * 2}, 12, rgb(86, 88, 92)));
    k.collider(SurfaceTag::kStone, {0, -1, 0}, {kHalfX * 2 + 20, 2, kHalfZ * 2 + 20});

    // Rows of bays west of the deck: lines, and an arrow down each lane.
    for (float rowZ : {-40.f, -14.f, 12.f, 38.f})
        for (float x = -66; x <= 8; x += 3.f) {
            k.draw(paint, makeBox({0.14f, 0.02f, 5}, kLine), pose({x, 0.012f, rowZ + 2.6f}));
            k.draw(paint, makeBox({0.14f, 0.02f, 5}, kLine), pose({x, 0.012f, rowZ - 2.6f}));
        }
    for (float laneZ : {-27.f, -1.f, 25.f})
        for (float x = -60; x <= 0; x += 20) {
            k.draw(paint, makeBox({3, 0.02f, 0.35f}, kLine), pose({x, 0.012f, laneZ}));
            k.draw(paint, makeBox({1.3f, 0.02f, 0.35f}, kLine),
                   pose({x + 0.97f, 0.012f, laneZ + 0.37f}, {0, 35, 0}));
            k.draw(paint, makeBox({1.3f, 0.02f, 0.35f}, kLine),
                   pose({x + 0.97f, 0.012f, laneZ - 0.37f}, {0, -35, 0}));
        }
    // Yellow hatched no-parking zone east of the bays.
    for (float z = 20; z <= 52; z += 2.5f)
        k.draw(paint, makeBox({10, 0.02f, 0.4f}, kYellow), pose({32, 0.012f, z}, {0, 45, 0}));

    // The boundary: a low concrete wall with a fence, and the mall facade to the north.
    for (float sx : {-1.f, 1.f}) {
        k.draw(concrete, makeBox({1, 1.4f, kHalfZ * 2 + 2}, kConcrete),
               pose({sx * (kHalfX + 0.5f), 0.7f, 0}));
        k.collider(SurfaceTag::kStone, {sx * (kHalfX + 0.5f), 2.5f, 0}, {1, 5, kHalfZ * 2 + 2});
        k.draw(concrete, makeBox({kHalfX * 2, 1.4f, 1}, kConcrete),
               pose({0, 0.7f, sx * (kHalfZ + 0.5f)}));
        k.collider(SurfaceTag::kStone, {0, 2.5f, sx * (kHalfZ + 0.5f)}, {kHalfX * 2, 5, 1});
        for (float t = -kHalfZ; t <= kHalfZ; t += 3)
            k.draw(mall, makeBox({0.08f, 1.6f, 0.08f}, rgb(60, 64, 70)),
                   pose({sx * (kHalfX + 0.5f), 2.2f, t}));
        k.draw(mall, makeBox({0.06f, 0.08f, kHalfZ * 2}, rgb(60, 64, 70)),
               pose({sx * (kHalfX + 0.5f), 2.95f, 0}));
    }
    const float mallZ = kHalfZ + 22;
    k.draw(mall, makeBox({170, 16, 30}, rgb(196, 188, 174)), pose({0, 8, mallZ}));
    k.draw(mall, makeBox({171, 1.2f, 31}, rgb(150, 60, 50)), pose({0, 16.3f, mallZ}));
    for (float x = -70; x <= 70; x += 14) {
        k.draw(mall, makeBox({10, 6, 0.3f}, rgb(50, 70, 90)), pose({x, 3.5f, mallZ - 15.1f}));
        k.draw(mall, makeBox({11, 0.5f, 2.2f}, rgb(230, 230, 226)), pose({x, 6.8f, mallZ - 16}));
    }
    k.draw(glow, makeBox({40, 3, 0.4f}, rgb(255, 150, 60)), pose({0, 12, mallZ - 15.3f}));
    k.draw(mall, makeBox({42, 3.6f, 0.3f}, rgb(40, 40, 44)), pose({0, 12, mallZ - 15.05f}));
    k.finish();
}

void deck(Scene& s) {
    ArenaKit k(s, "Deck");
    const int concrete =
        k.look("Deck Concrete",
               {.texture = Surface::ConcreteSlabs, .textureScale = 0.2f, .specular = 0.1f});
    const int paint = k.look("Deck Paint", {.specular = 0.05f, .castShadows = false});
    const Vec4 deckColor = rgb(150, 150, 146);

    // Pillars with hazard feet.
    for (float x = 24; x <= 68; x += 8.8f)
        for (float z = -51; z <= -19; z += 8) {
            k.draw(concrete, makeBox({0.9f, kDeckTop, 0.9f}, kConcrete),
                   pose({x, kDeckTop * 0.5f, z}));
            for (int b = 0; b < 3; ++b)
                k.draw(paint, makeBox({0.94f, 0.25f, 0.94f}, b % 2 ? rgb(26, 26, 26) : kYellow),
                       pose({x, 0.125f + 0.25f * static_cast<float>(b), z}));
            k.collider(SurfaceTag::kStone, {x, kDeckTop * 0.5f, z}, {0.9f, kDeckTop, 0.9f});
        }
    // The slab and the landing at the top of the ramp.
    k.box(concrete, SurfaceTag::kStone, {45, kDeckTop - 0.3f, -35}, {50, 0.6f, 40}, deckColor);
    k.box(concrete, SurfaceTag::kStone, {65, kDeckTop - 0.3f, -12}, {10, 0.6f, 6}, deckColor);
    // The ramp: 35 m rising east to the landing.
    k.ramp(concrete, SurfaceTag::kStone, {42.5f, kDeckTop * 0.5f, -12}, {6, kDeckTop, 35},
           deckColor, 90);
    for (float x = 27; x <= 57; x += 5)
        k.draw(paint, makeBox({0.3f, 0.02f, 5.5f}, kYellow),
               pose({x, kDeckTop * (x - 25) / 35 + 0.03f, -12},
                    {0, 0, glm::degrees(std::atan2(kDeckTop, 35.f))}));
    // Parapets round the roof, open where the landing joins it: a wall with a rail on top,
    // as tall as kBumpHeight so no wheel climbs it.
    const auto parapet = [&](const Vec3& c, const Vec3& size) {
        k.draw(concrete, makeBox({size.x, 1.1f, size.z}, kConcrete),
               pose({c.x, kDeckTop + 0.55f, c.z}));
        k.draw(concrete, makeBox({size.x + 0.1f, 0.1f, size.z + 0.1f}, kYellow),
               pose({c.x, kDeckTop + kBumpHeight - 0.05f, c.z}));
        k.collider(SurfaceTag::kStone, {c.x, kDeckTop + kBumpHeight * 0.5f, c.z},
                   {size.x, kBumpHeight, size.z});
    };
    parapet({45, kDeckTop + 0.5f, -55}, {50, 1, 0.4f});
    parapet({20, kDeckTop + 0.5f, -35}, {0.4f, 1, 40});
    parapet({70, kDeckTop + 0.5f, -32}, {0.4f, 1, 46});
    parapet({40, kDeckTop + 0.5f, -15}, {40, 1, 0.4f});
    parapet({65, kDeckTop + 0.5f, -9}, {10, 1, 0.4f});
    // A rail along the open side of the ramp.
    for (float x = 26; x <= 60; x += 2.5f) {
        const float y = kDeckTop * (x - 25) / 35;
        k.draw(concrete, makeBox({0.1f, 1, 0.1f}, rgb(80, 84, 90)), pose({x, y + 0.5f, -9.2f}));
    }
    k.collider(SurfaceTag::kMetal, {42.5f, kDeckTop * 0.5f + 0.6f, -9.1f},
               {35, kDeckTop + 1.2f, 0.3f});
    // Painted bays on the roof.
    for (float x = 24; x <= 66; x += 3)
        k.draw(paint, makeBox({0.14f, 0.02f, 5}, kLine), pose({x, kDeckTop + 0.012f, -52}));
    k.finish();
}

void props(Scene& s) {
    ArenaKit k(s, "Props");
    const int concrete = k.look(
        "Barriers", {.texture = Surface::ConcreteSlabs, .textureScale = 0.5f, .specular = 0.1f});
    const int green = k.look("Islands", {.specular = 0.08f});
    const int metal = k.look("Street Metal", {.specular = 0.4f, .shininess = 30});
    const int glow = k.look("Lamp Glow", {.emission = {1.2f, 1.05f, 0.7f}, .castShadows = false});

    // Short runs of barriers between the lanes, with wide gaps to cut through.
    for (float z : {-22.5f, 29.5f})
        for (float x0 : {-64.f, -42.f, -20.f})
            for (int b = 0; b < 3; ++b)
                barrier(k, concrete, {x0 + 3.2f * static_cast<float>(b), 0, z}, 90, kConcrete);
    for (float x0 : {-38.f, -16.f})
        for (int b = 0; b < 3; ++b)
            barrier(k, concrete, {x0 + 3.2f * static_cast<float>(b), 0, 4}, 90, rgb(200, 60, 50));

    // Planted islands with trees and a curb round each.
    const Vec2 islands[] = {{-52, -1}, {-22, -1}, {20, 6}, {-36, 52}, {-60, -53}};
    std::uint32_t seed = 3;
    for (const Vec2& p : islands) {
        k.draw(concrete, makeBox({10.4f, 0.25f, 4.4f}, kConcrete), pose({p.x, 0.125f, p.y}));
        k.draw(green, makeBox({9.8f, 0.3f, 3.8f}, rgb(78, 120, 60)), pose({p.x, 0.15f, p.y}));
        k.collider(SurfaceTag::kStone, {p.x, 0.125f, p.y}, {10.4f, 0.25f, 4.4f});
        tree(k, green, {p.x - 2.5f, 0.3f, p.y}, 1.f, seed++);
        tree(k, green, {p.x + 2.5f, 0.3f, p.y}, 0.85f, seed++);
    }
    // Cars parked in about a third of the bays, none next to or ahead of a start slot, nor
    // next to a wreck.
    const Vec4 paints[] = {rgb(200, 200, 204), rgb(30, 60, 130),  rgb(150, 20, 24),
                           rgb(40, 40, 44),    rgb(220, 180, 40), rgb(70, 120, 160),
                           rgb(110, 110, 116)};
    std::uint32_t pick = 7;
    for (float rowZ : {-40.f, -14.f, 12.f, 38.f})
        for (float side : {-1.f, 1.f})
            for (float x = -64.5f; x <= 6.5f; x += 3.f) {
                pick = pick * 1103515245u + 12345u;
                if ((pick >> 16) % 3 != 0) continue;
                const Vec3 bay(x, 0, rowZ + side * 2.6f);
                bool clear = glm::distance(bay, Vec3(-57, 0, -40)) > 5;
                for (const Slot& slot : kSlots)
                    clear = clear && clearOfSlot(bay, slot);
                if (clear)
                    parkedCar(k, metal, bay, side > 0 ? 0.f : 180.f, paints[(pick >> 20) % 7]);
            }
    // Burnt-out cars left in the bays and in the lanes.
    wreck(k, metal, {-57, 0, -40}, 4, rgb(40, 90, 170), false);
    wreck(k, metal, {-33, 0, 14}, -8, rgb(200, 40, 30), false);
    wreck(k, metal, {-12, 0, -14}, 90, rgb(220, 220, 220), true);
    wreck(k, metal, {8, 0, 40}, 35, rgb(60, 140, 60), false);
    wreck(k, metal, {46, 0, 14}, 120, rgb(230, 180, 40), true);
    wreck(k, metal, {35, 0, -30}, 8, rgb(120, 120, 130), false);
    wreck(k, metal, {52, kDeckTop, -44}, 80, rgb(150, 30, 30), false);
    dumpster(k, metal, {-70, 0, 20}, 90, rgb(40, 100, 60));
    dumpster(k, metal, {-70, 0, 23}, 90, rgb(40, 100, 60));
    dumpster(k, metal, {10, 0, -57}, 0, rgb(60, 80, 140));

    for (float x = -60; x <= 0; x += 20)
        for (float z : {-27.f, 25.f})
            lampPost(k, metal, glow, {x + 10, 0, z + 4.5f}, 90);
    lampPost(k, metal, glow, {12, 0, 0}, 0);
    lampPost(k, metal, glow, {55, 0, 30}, 180);
    // The ticket kiosk at the gate, with its barrier arm up.
    k.box(metal, SurfaceTag::kMetal, {60, 1.4f, 50}, {3, 2.8f, 2.4f}, rgb(200, 200, 196));
    k.draw(metal, makeBox({3.4f, 0.3f, 2.8f}, rgb(180, 40, 30)), pose({60, 2.95f, 50}));
    k.draw(metal, makeBox({2.4f, 1, 0.05f}, rgb(40, 60, 80)), pose({60, 1.8f, 48.78f}));
    k.draw(metal, makeBox({0.12f, 6, 0.12f}, kYellow), pose({62, 3.8f, 47}, {0, 0, -12}));
    k.finish();
}

void slots(Scene& s) {
    ArenaLayout l(s);
    for (const Slot& slot : kSlots)
        l.startSlot(slot.at, slot.yaw);
    l.healthSpot({-36, 0, -1});
    l.healthSpot({45, kDeckTop, -35});
    l.healthSpot({45, 0, -35});
    l.healthSpot({-58, 0, 45});
    l.healthSpot({20, 0, 45});
    l.healthSpot({-20, 0, -50});
    l.bounds({kHalfX + 1, kHalfZ + 1}, -5, 40);
    // Bots stranded on the parapets or the kiosk roof go back.
    l.respawnZone({60, 4, 50}, {4, 2, 3.4f});
    l.finish();
}

} // namespace

SceneDef parkingScene() {
    return SceneDef{{lot, deck, props, slots}};
}

} // namespace wa
