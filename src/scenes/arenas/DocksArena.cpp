// "docks": a container terminal on a grey morning. Stacked containers make alleys, two
// gantry cranes straddle the quay, a fence runs along the water's edge (broken in one
// place), a pier juts out over the water and a container ship lies moored beyond.
//
//   quay       look, quay and pier, the water, the fence, the boundary and sheds
//   yard       container stacks, tanks, the straddle carrier
//   cranes     the two gantry cranes and the ship
//   slots      start slots, health pads, limits
#include "scenes/arenas/ArenaScenes.h"

#include "scenes/arenas/ArenaKit.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/arenas/Props.h"
#include "scenes/cars/PartShapes.h"

namespace wa {

namespace {

// Builds a container quay from four functions that docksScene gathers, each given the Scene and
// working through its own kit or layout object. Three of them register looks, keep the integer
// handles, and pass a handle with a coloured mesh and a pose to draw. Colliders and obstacles are
// separate calls, so what is seen and what is solid can differ. The functions share only the edge
// coordinates, water height and colours below, so places that must agree, such as crane legs and
// rails, are repeated as numbers. The last call on each kit or layout is finish().
constexpr float kWestX = -80, kEastX = 80, kSouthZ = -60, kEdgeZ = 45; // the quay
constexpr float kWater = -2.5f;                                        // water surface height
constexpr Vec4 kConcrete = rgb(150, 150, 146);
constexpr Vec4 kCraneYellow = rgb(232, 178, 28);

// Sets the light and fog for the whole arena, then lays everything that follows the outline of the
// quay. Ground level is y = 0, and the other builders place their objects on that height.
void quay(Scene& s) {
    applyLook(s, {.skyTop = {0.4f, 0.48f, 0.58f},
                  .skyHorizon = {0.74f, 0.77f, 0.8f},
                  .skyBottom = {0.3f, 0.36f, 0.4f},
                  .ambientSky = {0.62f, 0.68f, 0.76f},
                  .ambientGround = {0.36f, 0.38f, 0.4f},
                  .ambientIntensity = 0.72f,
                  .fogColor = {0.7f, 0.74f, 0.78f},
                  .fogDensity = 0.0068f,
                  .sunColor = {0.96f, 0.94f, 0.9f},
                  .sunIntensity = 1.0f,
                  .sunAngles = {42, 200},
                  .shadowStrength = 0.62f,
                  .sunDisc = false});
    ArenaKit k(s, "Quay");
    const int concrete =
        k.look("Quay Concrete",
               {.texture = Surface::ConcreteSlabs, .textureScale = 0.125f, .specular = 0.08f});
    // Paint casts no shadow, since its strips are only 2 cm thick and lie almost on the ground.
    const int paint = k.look("Quay Paint", {.specular = 0.05f, .castShadows = false});
    const int water = k.look("Water", {.specular = 0.9f, .shininess = 90, .castShadows = false});
    const int metal = k.look("Fence", {.specular = 0.35f});
    const int sheds =
        k.look("Sheds", {.texture = Surface::Corrugated, .textureScale = 0.25f, .specular = 0.2f});
    const int planks =
        k.look("Pier Planks", {.texture = Surface::Grain, .textureScale = 1, .specular = 0.1f});

    // With the present limits w is 160, d is 105 and cz is -7.5. The quay is not centred on z = 0,
    // so whatever spans its depth has to be placed at cz.
    const float w = kEastX - kWestX, d = kEdgeZ - kSouthZ, cz = (kEdgeZ + kSouthZ) * 0.5f;
    k.draw(concrete, makePlane({w, d}, 12, kConcrete), pose({0, 0, cz}));
    // The box is 2 m thick and centred at y = -1, which puts its top exactly at the drawn ground.
    // It runs 10 m past the plane on the west and east, under the boundary walls.
    k.collider(SurfaceTag::kStone, {0, -1, cz}, {w + 20, 2, d});
    // The quay wall down to the water, and the pier.
    k.draw(concrete, makeBox({w + 40, 6, 1}, rgb(110, 112, 110)), pose({0, -3, kEdgeZ - 0.5f}));
    // Centred at -0.3 and 0.6 thick, the deck has its top at y = 0, level with the quay, so a car
    // meets no step. It covers x 30 to 46 and z 45 to 75; the fence gap and the bollard test below
    // depend on that width.
    k.draw(planks, makeBox({16, 0.6f, 30}, rgb(120, 92, 64)), pose({38, -0.3f, kEdgeZ + 15}));
    k.collider(SurfaceTag::kStone, {38, -0.3f, kEdgeZ + 15}, {16, 0.6f, 30});
    for (float x : {31.f, 45.f})
        for (float z = kEdgeZ + 4; z < kEdgeZ + 30; z += 6)
            k.draw(concrete, makeCylinder(0.5f, 6, 8, rgb(90, 90, 86)), pose({x, -3.3f, z}));
    // Yellow lines along the edge and the crane rails.
    k.draw(paint, makeBox({w, 0.02f, 0.4f}, kCraneYellow), pose({0, 0.012f, kEdgeZ - 2}));
    // Each rail lies 0.8 m short of z = 30 and z = 44, at 29.2 and 43.2. crane() takes the same
    // offset from the same two values, so both places must change together.
    for (float z : {30.f, 44.f})
        k.draw(metal, makeBox({w, 0.08f, 0.25f}, rgb(90, 92, 96)), pose({0, 0.04f, z - 0.8f}));
    for (float x = kWestX + 5; x < kEastX; x += 10) {
        // A strip centred at 0.012 and 0.02 thick spans y 0.002 to 0.022. The 2 mm gap under it
        // keeps it from flickering against the ground plane.
        k.draw(paint, makeBox({0.3f, 0.02f, 6}, rgb(230, 230, 226)), pose({x, 0.012f, 10}));
        k.draw(paint, makeBox({0.3f, 0.02f, 6}, rgb(230, 230, 226)), pose({x, 0.012f, -33}));
    }

    // Water out to the horizon.
    k.draw(water, makePlane({600, 300}, 4, rgb(36, 74, 92)), pose({0, kWater, kEdgeZ + 150}));

    // The fence on the edge, broken down over a stretch, and none round the pier.
    const Vec4 fence = rgb(92, 110, 100);
    // Builds one straight stretch of fence from x0 to x1, with x0 the smaller: the loops count
    // upwards and x1 - x0 is used as a length.
    const auto fenceRun = [&](float x0, float x1) {
        for (float x = x0; x <= x1; x += 2.5f)
            k.draw(metal, makeBox({0.1f, 2.2f, 0.1f}, fence), pose({x, 1.1f, kEdgeZ - 0.8f}));
        for (float y : {0.3f, 1.2f, 2.1f})
            k.draw(metal, makeBox({x1 - x0, 0.06f, 0.06f}, fence),
                   pose({(x0 + x1) * 0.5f, y, kEdgeZ - 0.8f}));
        // The thin bars are 1.8 high and centred at 1.2, so they run from the lowest rail at 0.3
        // to the top rail at 2.1.
        for (float x = x0 + 0.6f; x < x1; x += 0.6f)
            k.draw(metal, makeBox({0.03f, 1.8f, 0.03f}, fence), pose({x, 1.2f, kEdgeZ - 0.8f}));
        // One box stands in for all the posts, rails and bars of the run. The 0 is the yaw, given
        // only to reach the layer argument, which sets the fence apart from the other colliders
        // here.
        k.collider(SurfaceTag::kMetal, {(x0 + x1) * 0.5f, 1.1f, kEdgeZ - 0.8f},
                   {x1 - x0, 2.2f, 0.3f}, 0, Layers::kProjectilesPass);
    };
    fenceRun(kWestX, -32);
    // This run starts 10 m after the first one ends, which leaves the broken stretch from -32 to
    // -22. It stops at 29 and the next starts at 47, one metre clear of the pier on either side.
    fenceRun(-22, 29);
    fenceRun(47, kEastX);
    // The fallen panel is as long as the gap and as wide as the fence is high. It has no collider,
    // so cars drive over it.
    k.draw(metal, makeBox({10, 0.06f, 2.2f}, fence), pose({-27, 0.08f, kEdgeZ - 2}, {0, 8, 0}));
    // Bollards stand at x = -74, -62 and so on. The test drops those at 34 and 46, which would
    // block the way onto the pier; 46 goes because the comparison is strict. The one at -26 stays,
    // inside the broken stretch of fence.
    for (float x = kWestX + 6; x < kEastX; x += 12)
        if (x < 30 || x > 46) {
            k.draw(metal, makeCylinder(0.3f, 0.7f, 10, rgb(30, 30, 32)),
                   pose({x, 0.35f, kEdgeZ - 0.3f}));
            k.obstacle(SurfaceTag::kMetal, {x, 0, kEdgeZ - 0.3f}, {0.6f, 0.6f}, 0.7f);
        }

    // The boundary: a wall on land, sheds behind it.
    for (float sx : {-1.f, 1.f}) {
        k.box(concrete, SurfaceTag::kStone, {sx * (kEastX + 0.75f), 1.5f, cz}, {1.5f, 3, d},
              kConcrete);
        // The visible wall ends at 3 m, but this collider goes on to 20 m, so a car thrown over
        // the wall is still stopped.
        k.collider(SurfaceTag::kStone, {sx * (kEastX + 0.75f), 10, cz}, {1.5f, 20, d});
    }
    // The extra 3 m of width covers the 1.5 m thickness of both side walls, which closes the
    // corners.
    k.box(concrete, SurfaceTag::kStone, {0, 1.5f, kSouthZ - 0.75f}, {w + 3, 3, 1.5f}, kConcrete);
    k.collider(SurfaceTag::kStone, {0, 10, kSouthZ - 0.75f}, {w + 3, 20, 1.5f});
    const Vec4 shedColors[] = {rgb(90, 120, 150), rgb(170, 160, 140), rgb(140, 70, 50)};
    for (int i = 0; i < 5; ++i) {
        const float x = -70 + 35.f * static_cast<float>(i);
        // Heights alternate between 12 and 16 m. The drawing below halves h for the centre, so a
        // shed stands on the ground whatever its height.
        const float h = 12 + 4.f * static_cast<float>(i % 2);
        k.draw(sheds, makeBox({32, h, 20}, shedColors[i % 3]), pose({x, h * 0.5f, kSouthZ - 14}));
        k.draw(sheds, makeBox({33, 1, 21}, rgb(70, 70, 72)), pose({x, h + 0.5f, kSouthZ - 14}));
    }
    for (float sx : {-1.f, 1.f})
        k.draw(sheds, makeBox({20, 14, 110}, shedColors[1]), pose({sx * (kEastX + 14), 7, cz}));
    k.finish();
}

void yard(Scene& s) {
    ArenaKit k(s, "Yard");
    const int boxes = k.look(
        "Containers",
        {.texture = Surface::Corrugated, .textureScale = 0.5f, .specular = 0.3f, .shininess = 20});
    const int metal = k.look("Yard Metal", {.specular = 0.4f, .shininess = 30});
    const Vec4 colors[] = {rgb(180, 44, 34), rgb(36, 84, 150),   rgb(220, 120, 30),
                           rgb(50, 120, 70), rgb(150, 150, 150), rgb(120, 40, 90),
                           rgb(200, 170, 40)};
    // x and z are the centre of the stack on the ground, and shortOne holds for all its levels.
    // Neighbours along X are about 13 m apart and rows as little as 2.6 m, so the containers lie
    // lengthwise along X.
    struct Stack {
        float x, z;
        int levels;
        bool shortOne;
    };
    const Stack stacks[] = {
        {-66, -45, 2, false},    {-53, -45, 3, false},    {-40, -45, 1, false},
        {-66, -42.4f, 1, false}, {-53, -42.4f, 2, false}, {-40, -42.4f, 2, false},
        {-66, -24, 3, false},    {-53, -24, 1, false},    {-43, -24, 2, true},
        {-66, -21.4f, 2, false}, {-53, -21.4f, 1, false}, {-60, -6, 1, false},
        {-47, -6, 2, false},     {-15, -45, 2, false},    {-2, -45, 1, false},
        {-15, -42.4f, 1, false}, {-15, -24, 3, false},    {-2, -24, 1, false},
        {11, -24, 2, false},     {5, -6, 1, true},        {-28, 0, 1, true},
    };
    // Counts containers over all stacks, not within one. Going up a level raises both n and level,
    // which moves the colour index by 6 of 7: the first stack takes colours 0 and 6. Two
    // containers on top of each other therefore never match.
    int n = 0;
    for (const Stack& st : stacks)
        for (int level = 0; level < st.levels; ++level, ++n)
            container(k, boxes, {st.x, 2.6f * static_cast<float>(level), st.z},
                      90 + (level % 2 ? 1.5f : -1.f), st.shortOne, colors[(n * 5 + level) % 7]);
    // Loose containers left at angles on the quay.
    container(k, boxes, {-8, 0, 22}, 30, true, colors[2]);
    container(k, boxes, {58, 0, 18}, 75, false, colors[1]);

    // Fuel tanks in the south-east corner.
    for (float z : {-44.f, -26.f}) {
        // The same mesh and transform serve for drawing and for the hull collider, so the solid
        // shape follows the drawn tank. The coloured bands are slightly wider than the radius of
        // 6, or they would vanish inside it.
        const Mesh tank = makeCylinder(6, 11, 20, rgb(210, 210, 204));
        const Mat4 at = pose({64, 5.5f, z});
        k.draw(metal, tank, at);
        k.draw(metal, makeCylinder(6.1f, 0.4f, 20, rgb(180, 50, 40)), pose({64, 8, z}));
        k.draw(metal, makeCylinder(6.15f, 0.6f, 20, rgb(80, 80, 80)), pose({64, 0.3f, z}));
        k.hullCollider(SurfaceTag::kMetal, tank, at);
    }
    // A straddle carrier parked over the lane.
    const Vec3 c(30, 0, 4);
    // Only the four legs are solid. They stand 4.4 m apart across X and their colliders are 0.8
    // wide, which leaves a 3.6 m lane for cars to drive through underneath.
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) {
            k.draw(metal, makeBox({0.6f, 9, 0.6f}, kCraneYellow),
                   pose(c + Vec3(sx * 2.2f, 4.5f, sz * 5)));
            k.draw(metal, makeCylinder(0.6f, 0.5f, 10, rgb(30, 30, 30)),
                   pose(c + Vec3(sx * 2.2f, 0.6f, sz * 5), {0, 0, 90}));
            k.collider(SurfaceTag::kMetal, c + Vec3(sx * 2.2f, 4.5f, sz * 5), {0.8f, 9, 0.8f});
        }
    for (float sx : {-1.f, 1.f})
        k.draw(metal, makeBox({0.8f, 0.8f, 11}, kCraneYellow), pose(c + Vec3(sx * 2.2f, 9.4f, 0)));
    k.draw(metal, makeBox({5.2f, 0.8f, 0.8f}, kCraneYellow), pose(c + Vec3(0, 9.4f, 5)));
    k.draw(metal, makeBox({5.2f, 0.8f, 0.8f}, kCraneYellow), pose(c + Vec3(0, 9.4f, -5)));
    k.draw(metal, makeBox({1.6f, 1.6f, 1.8f}, rgb(60, 70, 80)), pose(c + Vec3(2.2f, 10.6f, 4)));
    // Pallets and drums along the sheds.
    for (int i = 0; i < 6; ++i) {
        // Box heights cycle through 0.9, 1.2 and 1.5 m, and the centre rises by half of each step
        // to keep the base on the ground. The obstacle is 1.4 m high for all of them.
        const Vec3 p(24 + 4.f * static_cast<float>(i), 0, -55);
        k.draw(metal,
               makeBox({1.2f, 0.9f + 0.3f * static_cast<float>(i % 3), 1.2f}, rgb(150, 120, 80)),
               pose(p + Vec3(0, 0.45f + 0.15f * static_cast<float>(i % 3), 0)));
        k.obstacle(SurfaceTag::kMetal, p, {1.2f, 1.2f}, 1.4f);
    }
    dumpster(k, metal, {-74, 0, 30}, 90, rgb(40, 90, 140));
    k.finish();
}

// Draws one crane centred on x, with legs 8 m to either side. The looks come from the caller's
// kit, because a handle belongs to the kit that made it. Only the legs get colliders; everything
// overhead is for the eye.
void crane(ArenaKit& k, int look, int glass, float x) {
    const Vec4 red = rgb(196, 46, 36), white = rgb(232, 232, 228);
    const float inland = 30, sea = 44, h = 26;
    for (float sx : {-1.f, 1.f})
        for (float z : {inland, sea}) {
            k.draw(look, makeBox({1.4f, h, 1.4f}, kCraneYellow),
                   pose({x + sx * 8, h * 0.5f, z - 0.8f}));
            k.draw(look, makeBox({2.4f, 1.2f, 3}, rgb(60, 60, 64)),
                   pose({x + sx * 8, 0.6f, z - 0.8f}));
            // The collider keeps the 3 m depth of the foot over the full height of the leg, so
            // there is no ledge above the foot for a car to rest on.
            k.collider(SurfaceTag::kMetal, {x + sx * 8, h * 0.5f, z - 0.8f}, {1.6f, h, 3});
        }
    // The length of 17.4 is the 16 m between leg centres plus one leg width of 1.4, so the beams
    // end flush with the outer faces.
    for (float z : {inland, sea}) // portal beams
        k.draw(look, makeBox({17.4f, 1.6f, 1.6f}, kCraneYellow), pose({x, h, z - 0.8f}));
    for (float sx : {-1.f, 1.f}) {
        k.draw(look, makeBox({1.4f, 1.4f, 15}, kCraneYellow), pose({x + sx * 8, 12, 36.2f}));
        k.draw(look, makeBox({1.2f, 1.2f, 16.5f}, kCraneYellow),
               pose({x + sx * 8, h * 0.55f, 36.2f}, {56, 0, 0}));
    }
    // The boom out over the water, the machinery house, the cab and the A-frame.
    k.draw(look, makeBox({4, 2.2f, 80}, red), pose({x, h + 2, 52}));
    // White bands 4 m long at a spacing of 8 m leave equal stretches of red between them. They are
    // a little wider than the boom so that they show on its sides.
    for (float z = 16; z < 92; z += 8)
        k.draw(look, makeBox({4.1f, 0.3f, 4}, white), pose({x, h + 3.2f, z}));
    k.draw(look, makeBox({8, 4, 9}, white), pose({x, h + 4.5f, 20}));
    k.draw(glass, makeBox({3, 2.4f, 3}, rgb(40, 60, 80)), pose({x + 2.5f, h - 1.4f, 47}));
    k.draw(look, makeBox({1, 14, 1}, red), pose({x - 1.6f, h + 9, 34}, {-12, 0, 0}));
    k.draw(look, makeBox({1, 14, 1}, red), pose({x + 1.6f, h + 9, 34}, {-12, 0, 0}));
    k.draw(look, makeBox({0.3f, 0.3f, 36}, rgb(40, 40, 40)), pose({x, h + 9, 52}, {-20, 0, 0}));
    k.draw(look, makeBox({0.3f, 0.3f, 20}, rgb(40, 40, 40)), pose({x, h + 9, 26}, {30, 0, 0}));
    k.draw(look, makeBox({3, 1.2f, 12}, rgb(50, 50, 54)), pose({x, h - 8, 52})); // spreader
    for (float sx : {-1.f, 1.f})
        k.draw(look, makeBox({0.08f, 8, 0.08f}, rgb(30, 30, 30)), pose({x + sx * 1, h - 3.5f, 52}));
}

void cranes(Scene& s) {
    ArenaKit k(s, "Cranes");
    const int steel = k.look("Crane Steel", {.specular = 0.35f, .shininess = 30});
    const int glass = k.look("Crane Glass", {.specular = 0.9f, .shininess = 90});
    const int ship =
        k.look("Ship", {.texture = Surface::Corrugated, .textureScale = 0.5f, .specular = 0.25f});
    crane(k, steel, glass, -40);
    crane(k, steel, glass, 8);

    // The ship, moored across the basin.
    const float sz = 68, sy = kWater;
    // The red hull spans y -3.5 to 0.5, so it reaches 1 m below the water. The dark hull continues
    // from 0.5 to a deck at 5.5, on which the superstructure and the containers stand. The ship
    // has no colliders.
    k.draw(ship, makeBox({110, 4, 22}, rgb(140, 30, 28)), pose({-30, sy + 1, sz}));
    k.draw(ship, makeBox({110, 5, 22}, rgb(30, 34, 40)), pose({-30, sy + 5.5f, sz}));
    k.draw(ship, makeWedge({22, 9, 14}, rgb(30, 34, 40)), pose({32, sy + 3.5f, sz}));
    k.draw(ship, makeBox({12, 14, 18}, rgb(232, 232, 226)), pose({-78, sy + 15, sz}));
    k.draw(glass, makeBox({12.2f, 1.6f, 18.2f}, rgb(40, 60, 80)), pose({-78, sy + 20, sz}));
    k.draw(ship, makeCylinder(1.6f, 6, 10, rgb(200, 120, 30)), pose({-78, sy + 25, sz}));
    const Vec4 colors[] = {rgb(180, 44, 34), rgb(36, 84, 150),   rgb(220, 120, 30),
                           rgb(50, 120, 70), rgb(150, 150, 150), rgb(230, 230, 225)};
    for (int i = 0; i < 8; ++i)
        for (int row = 0; row < 7; ++row) {
            // A fixed pattern of 1 to 4 levels that looks irregular but is the same on each build.
            // For i = 1 and row = 2, 3 + 10 is 13, 13 % 4 is 1, so two levels.
            const int levels = 1 + (i * 3 + row * 5) % 4;
            for (int lv = 0; lv < levels; ++lv)
                k.draw(ship, makeBox({12, 2.5f, 2.4f}, colors[(i + row * 2 + lv) % 6]),
                       pose({-64 + 12.4f * static_cast<float>(i),
                             sy + 9.3f + 2.6f * static_cast<float>(lv),
                             sz - 7.5f + 2.5f * static_cast<float>(row)}));
        }
    k.finish();
}

// Places starts and pads by hand around what quay and yard build, so moving a container or the
// pier means checking the positions here too.
void slots(Scene& s) {
    ArenaLayout l(s);
    const Vec3 centre(-10, 0, 0);
    l.startSlot({-72, 0, -33}, 90);
    l.startSlot({-25, 0, -14}, -90);
    l.startSlotFacing({-60, 0, 12}, centre);
    l.startSlotFacing({-12, 0, 16}, centre);
    l.startSlot({24, 0, -10}, -90); // west: the containers stand between it and the centre
    l.startSlotFacing({46, 0, 24}, centre);
    l.startSlot({72, 0, 0}, -90);
    l.startSlot({22, 0, -36}, 0); // north, for the same reason
    l.startSlot({-40, 0, 22}, 90);
    // Faces due west along z = -14, down the open lane between the container rows at z = -24 and z
    // = -6, instead of towards the centre.
    l.startSlotFacing({10, 0, -14}, {-40, 0, -14});
    l.healthSpot({-46, 0, -33});
    l.healthSpot({32, 0, -25});
    l.healthSpot({56, 0, 4});
    l.healthSpot({-20, 0, 32});
    // This pad lies on the pier, whose deck is also at y = 0, and draws cars out over the water.
    l.healthSpot({38, 0, 66});
    l.healthSpot({-70, 0, 0});
    // Out of bounds: round the quay, and the water everywhere past its edge.
    constexpr float kThick = 10;
    const float w = kEastX - kWestX, cz = (kEdgeZ + kSouthZ) * 0.5f, d = kEdgeZ - kSouthZ;
    // The inner face is 2 m outside the edge, half a metre behind the solid wall, so a car leaning
    // on that wall does not touch it.
    l.wall({kEastX + 2 + kThick * 0.5f, 15, cz}, {kThick, 40, d});
    l.wall({kWestX - 2 - kThick * 0.5f, 15, cz}, {kThick, 40, d});
    l.wall({0, 15, kSouthZ - 2 - kThick * 0.5f}, {w + 4, 40, kThick});
    // The top is at -3.5, one metre under the water surface, so a car sinks visibly before it
    // counts as out. The box begins at the quay edge and passes well below the pier deck.
    l.wall({0, kWater - 3, kEdgeZ + 100}, {w + 200, 4, 200});
    l.wall({0, 15, kEdgeZ + 60}, {w + 200, 40, kThick}); // past the ship, for whatever flies
    // A last floor from -40 to -20 under the whole arena, for anything that slips past the other
    // limits.
    l.wall({0, -30, cz}, {w + 200, 20, d + 200});
    // Bots that climb the stacks or the carrier go back.
    l.respawnZone({-53, 9.5f, -43.7f}, {40, 2, 5.5f});
    // Three containers of 2.6 m reach 7.8, and this zone lies just above that, over both rows of
    // the pair. The zones over stacks match the three-high ones, so changing levels in yard means
    // moving them.
    l.respawnZone({-66, 9.5f, -22.7f}, {13, 2, 5.5f});
    l.respawnZone({-15, 9.5f, -24}, {13, 2, 3});
    l.respawnZone({30, 11, 4}, {5, 2, 11});
    l.finish();
}

} // namespace

// Hands over the four builders as functions and runs none of them here.
SceneDef docksScene() {
    return SceneDef{{quay, yard, cranes, slots}};
}

} // namespace wa
