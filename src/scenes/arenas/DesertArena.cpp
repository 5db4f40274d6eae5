// "Desert": a sand basin ringed by dunes under a hot hazy sky, with a ruined sandstone
// fort, boulder fields, a rock arch, cacti and an old rusted truck.
//
//   sand        look, the dune heightfield and its collider, the outer limits
//   fort        the ruined fort
//   rocks       boulders, the arch, jump rocks, cacti, the wreck
//   slots       start slots, health pads, limits
#include "scenes/arenas/ArenaScenes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/HeightfieldCollider.h"
#include "scenes/arenas/ArenaKit.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/cars/PartShapes.h"

#include <cmath>

namespace wa {

namespace {

constexpr int kSamples = 101; // per side of the heightfield
constexpr float kCell = 2.f;  // metres between samples
constexpr float kEdge = 82;   // the playable square's half size: beyond, the dune crests
constexpr Vec4 kSandstone = rgb(200, 160, 110);

float smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Ground height in metres: a flat basin, humps to jump, dunes rising to the crests.
float groundHeight(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    const float e = std::max(std::abs(x), std::abs(z)) * 0.6f + r * 0.4f;
    float h = smooth(56, 90, e) * 15;
    h += (std::sin(x * 0.07f + std::sin(z * 0.05f) * 2) * 0.5f + 0.5f) * 3.5f * smooth(50, 78, e);
    h += std::sin(x * 0.11f) * std::cos(z * 0.09f) * 0.25f * (1 - smooth(30, 50, e));
    const auto hump = [&](float cx, float cz, float radius, float height) {
        const float d = std::sqrt((x - cx) * (x - cx) + (z - cz) * (z - cz)) / radius;
        return d < 1 ? height * (0.5f + 0.5f * std::cos(d * 3.14159265f)) : 0.f;
    };
    h += hump(-30, -26, 11, 2.6f) + hump(38, -12, 9, 2.2f) + hump(-8, 14, 7, 1.2f);
    return h;
}

Vec3 ground(float x, float z) {
    return {x, groundHeight(x, z), z};
}

void sand(Scene& s) {
    applyLook(s, {.skyTop = {0.22f, 0.46f, 0.82f},
                  .skyHorizon = {0.93f, 0.84f, 0.68f},
                  .skyBottom = {0.8f, 0.66f, 0.48f},
                  .ambientSky = {0.62f, 0.7f, 0.85f},
                  .ambientGround = {0.72f, 0.56f, 0.38f},
                  .ambientIntensity = 0.6f,
                  .fogColor = {0.92f, 0.83f, 0.68f},
                  .fogDensity = 0.0055f,
                  .sunColor = {1.f, 0.93f, 0.78f},
                  .sunIntensity = 1.3f,
                  .sunAngles = {48, 35},
                  .shadowStrength = 0.7f,
                  .sunDisc = true});
    ArenaKit k(s, "Dunes");
    const int dunes = k.look("Sand", {.texture = Surface::SandRipples,
                                      .textureScale = 0.12f,
                                      .specular = 0.08f,
                                      .shininess = 8});
    Heightfield field;
    field.columns = field.rows = kSamples;
    field.cellSize = kCell;
    const float half = (kSamples - 1) * kCell * 0.5f;
    for (int r = 0; r < kSamples; ++r)
        for (int c = 0; c < kSamples; ++c)
            field.heights.push_back(groundHeight(-half + c * kCell, -half + r * kCell));
    // Lighter sand on the crests and slopes facing the sun, darker in the hollows.
    k.draw(dunes, makeHeightfield(field, [](const Vec3& p, const Vec3& n) {
               const float lift = std::clamp(p.y / 15.f, 0.f, 1.f);
               const float tone = 0.9f + 0.1f * lift + 0.06f * n.x;
               return Vec4(0.87f * tone, 0.72f * tone, 0.5f * tone, 1);
           }));
    GameObject& terrain = s.createObject("sand ground", &k.group());
    terrain.setTag(SurfaceTag::kSand);
    terrain.setPosition({-half, 0, -half});
    auto& hf = terrain.addComponent<HeightfieldCollider>();
    hf.columns = hf.rows = kSamples;
    hf.cellSize = kCell;
    hf.heights = std::move(field.heights);
    // Unseen walls on the crests keep every car inside, whatever the limits do.
    for (float sx : {-1.f, 1.f}) {
        k.collider(SurfaceTag::kSand, {sx * (kEdge + 8), 20, 0}, {2, 40, 2 * kEdge + 18});
        k.collider(SurfaceTag::kSand, {0, 20, sx * (kEdge + 8)}, {2 * kEdge + 18, 40, 2});
    }
    k.finish();
}

// A straight stretch of fort wall with merlons, broken down to `height` in places.
void fortWall(ArenaKit& k, int look, const Vec3& a, const Vec3& b, float height, bool gap) {
    const Vec3 d = b - a;
    const float length = glm::length(d), yaw = glm::degrees(std::atan2(d.x, d.z));
    const Quat r = eulerToQuat({0, yaw, 0});
    const auto piece = [&](float from, float to, float h) {
        const float mid = (from + to) * 0.5f, len = to - from;
        const Vec3 c = a + r * Vec3(0, (h - 1) * 0.5f, mid); // footing 1 m into the sand
        k.draw(look, makeBox({1.6f, h + 1, len}, kSandstone), makeTransform(c, r));
        k.collider(SurfaceTag::kStone, c, {1.6f, h + 1, len}, yaw);
        for (float m = from + 0.6f; m < to - 0.4f; m += 1.6f) // merlons
            k.draw(look, makeBox({1.6f, 0.7f, 0.8f}, kSandstone * Vec4(0.95f, 0.95f, 0.95f, 1)),
                   makeTransform(a + r * Vec3(0, h + 0.35f, m), r));
    };
    if (!gap) {
        piece(0, length, height);
        return;
    }
    // A breach in the middle, with the wall crumbling down on both sides.
    const float g0 = length * 0.38f, g1 = length * 0.62f;
    piece(0, g0 - 2, height);
    piece(g0 - 2, g0, height * 0.45f);
    piece(g1, g1 + 2, height * 0.55f);
    piece(g1 + 2, length, height);
    for (int rub = 0; rub < 5; ++rub) {
        const Vec3 p = a + r * Vec3(static_cast<float>(rub % 2 ? 2 : -2), 0.3f,
                                    g0 + (g1 - g0) * (0.15f + 0.18f * static_cast<float>(rub)));
        k.draw(look, makeRock(0.7f, 40u + static_cast<std::uint32_t>(rub), kSandstone), pose(p));
    }
}

void fort(Scene& s) {
    ArenaKit k(s, "Fort");
    const int stone =
        k.look("Fort Stone", {.texture = Surface::Grain, .textureScale = 0.5f, .specular = 0.1f});
    const Vec3 c(0, 0, 40);
    const float hx = 16, hz = 12, h = 5;
    const Vec3 corners[4] = {c + Vec3(-hx, 0, -hz), c + Vec3(hx, 0, -hz), c + Vec3(hx, 0, hz),
                             c + Vec3(-hx, 0, hz)};
    fortWall(k, stone, corners[0], corners[1], h, true); // the gate side, facing the basin
    fortWall(k, stone, corners[1], corners[2], h, true);
    fortWall(k, stone, corners[2], corners[3], h, false);
    fortWall(k, stone, corners[3], corners[0], h * 0.7f, true);
    for (int t = 0; t < 4; ++t) {
        const float th = t == 2 ? 4.5f : 8.f; // one tower has fallen in
        const Vec3 p = corners[t];
        k.draw(stone, makeCylinder(3.f, th, 12, kSandstone * Vec4(0.93f, 0.93f, 0.93f, 1)),
               pose(p + Vec3(0, th * 0.5f, 0)));
        k.draw(stone, makeCylinder(3.3f, 0.6f, 12, kSandstone), pose(p + Vec3(0, th, 0)));
        k.collider(SurfaceTag::kStone, p + Vec3(0, th * 0.5f, 0), {5.2f, th, 5.2f}, 45);
    }
    // A well in the courtyard and a stair-ramp up to the north wall.
    k.draw(stone, makeCylinder(1.6f, 1.1f, 12, kSandstone), pose(c + Vec3(4, 0.55f, 3)));
    k.draw(stone, makeCylinder(1.2f, 1.12f, 12, rgb(40, 30, 20)), pose(c + Vec3(4, 0.56f, 3)));
    for (float sx : {-1.2f, 1.2f}) // the winch frame
        k.draw(stone, makeBox({0.18f, 2.6f, 0.18f}, rgb(110, 80, 50)),
               pose(c + Vec3(4 + sx, 1.3f, 3)));
    k.draw(stone, makeBox({2.8f, 0.16f, 0.16f}, rgb(110, 80, 50)), pose(c + Vec3(4, 2.55f, 3)));
    k.obstacle(SurfaceTag::kStone, c + Vec3(4, 0, 3), {3, 3}, 1.1f);
    k.ramp(stone, SurfaceTag::kStone, c + Vec3(-8, 1.2f, 7.5f), {5, 2.4f, 6}, kSandstone, 0);
    k.finish();
}

void boulder(ArenaKit& k, int look, const Vec3& at, float radius, std::uint32_t seed,
             float yaw = 0) {
    const Mesh rock = makeRock(radius, seed, rgb(150, 112, 84));
    const Mat4 m = pose(at + Vec3(0, -radius * 0.15f, 0), {0, yaw, 0});
    k.draw(look, rock, m);
    k.uprightCollider(SurfaceTag::kStone, rock, m, std::max(3.f, radius * 2));
}

void cactus(ArenaKit& k, int look, const Vec3& at, float height) {
    const Vec4 green = rgb(74, 122, 60);
    k.draw(look, makeCylinder(0.32f, height, 8, green), pose(at + Vec3(0, height * 0.5f, 0)));
    k.draw(look, makeSphere(0.32f, 8, green), pose(at + Vec3(0, height, 0)));
    for (float sx : {-1.f, 1.f}) {
        const float y = height * (sx > 0 ? 0.45f : 0.6f);
        k.draw(look, makeCylinder(0.2f, 0.8f, 8, green),
               pose(at + Vec3(sx * 0.55f, y, 0), {0, 0, 90}));
        k.draw(look, makeCylinder(0.2f, 1.1f, 8, green), pose(at + Vec3(sx * 0.9f, y + 0.55f, 0)));
        k.draw(look, makeSphere(0.2f, 6, green), pose(at + Vec3(sx * 0.9f, y + 1.1f, 0)));
    }
    k.collider(SurfaceTag::kSand, at + Vec3(0, height * 0.5f, 0), {0.7f, height, 0.7f});
}

void rocks(Scene& s) {
    ArenaKit k(s, "Rocks");
    const int rock =
        k.look("Rock", {.texture = Surface::Grain, .textureScale = 0.4f, .specular = 0.12f});
    const int plants = k.look("Cacti", {.specular = 0.2f});
    const int rust =
        k.look("Wreck", {.texture = Surface::Grain, .textureScale = 1, .specular = 0.3f});

    // Boulder heaps between the slots: cover to break the bots' line of fire. The rocks of a
    // heap overlap, leaving no gap a car could wedge itself into.
    struct Field {
        float x, z;
        int count;
    };
    const Field fields[] = {{-42, 12, 5},  {44, 24, 4},  {18, -44, 5},
                            {-22, -50, 3}, {52, -38, 3}, {-56, -20, 3}};
    std::uint32_t seed = 1;
    for (const Field& f : fields)
        for (int i = 0; i < f.count; ++i) {
            const float a = static_cast<float>(i) * 2.4f + f.x * 0.1f;
            const float radius = 1.6f + 0.45f * static_cast<float>((i * 7) % 4);
            const float out = i == 0 ? 0.f : 1.1f + 0.35f * static_cast<float>(i);
            const float x = f.x + std::cos(a) * out, z = f.z + std::sin(a) * out;
            boulder(k, rock, ground(x, z), radius, seed++, a * 50);
        }
    // The arch: two stacks of rock and a slab across, high enough for any car.
    const Vec3 arch = ground(-46, -40);
    for (float sx : {-1.f, 1.f})
        for (int i = 0; i < 3; ++i)
            boulder(k, rock, arch + Vec3(sx * 5.5f, 2.2f * static_cast<float>(i), 0),
                    2.4f - 0.3f * static_cast<float>(i),
                    90u + static_cast<std::uint32_t>(i) + (sx > 0 ? 5u : 0u));
    const Mat4 slab = pose(arch + Vec3(0, 7.4f, 0), {0, 0, 4}, {4.6f, 0.9f, 1.6f});
    k.draw(rock, makeRock(1.9f, 77, rgb(146, 108, 80)), slab);
    k.collider(SurfaceTag::kStone, arch + Vec3(0, 7.4f, 0), {13, 2.4f, 4});
    // Flat rocks to jump from.
    k.ramp(rock, SurfaceTag::kStone, ground(12, -22) + Vec3(0, 0.85f, 0), {6, 1.7f, 6},
           rgb(160, 120, 88), 200);
    k.ramp(rock, SurfaceTag::kStone, ground(-20, 30) + Vec3(0, 0.85f, 0), {6, 1.7f, 6},
           rgb(160, 120, 88), 110);

    const float cacti[][3] = {{-26, 6, 3.5f}, {30, 38, 4.2f}, {58, 4, 3.2f}, {-8, -38, 3.8f},
                              {36, -52, 3.f}, {-60, 40, 4.f}, {6, 62, 3.4f}, {-38, 58, 3.6f}};
    for (const auto& c : cacti)
        cactus(k, plants, ground(c[0], c[1]), c[2]);

    // An old truck, rusted through and half sunk in the sand.
    const Vec3 w = ground(48, 2) + Vec3(0, -0.3f, 0);
    const Mat4 base = pose(w, {0, 62, 6});
    const Vec4 rusty = rgb(128, 70, 40), darker = rgb(86, 50, 32);
    k.draw(rust, makeBox({2.3f, 1.0f, 6.0f}, darker), base * pose({0, 0.9f, 0}));
    k.draw(rust, makeBox({2.2f, 1.5f, 1.9f}, rusty), base * pose({0, 2.1f, 1.9f}));
    k.draw(rust, makeBox({2.0f, 0.6f, 0.1f}, rgb(30, 26, 22)), base * pose({0, 2.4f, 2.86f}));
    k.draw(rust, makeBox({2.3f, 0.9f, 3.6f}, rusty), base * pose({0, 1.85f, -1.1f}));
    for (float sx : {-1.f, 1.f})
        for (float sz : {2.f, -2.f})
            k.draw(rust, makeCylinder(0.5f, 0.35f, 10, rgb(30, 30, 30)),
                   base * pose({sx * 1.1f, 0.4f, sz}, {0, 0, 90}));
    k.collider(SurfaceTag::kMetal, w + Vec3(0, 1.4f, 0), {2.4f, 2.8f, 6.2f}, 62);
    k.finish();
}

void slots(Scene& s) {
    ArenaLayout l(s);
    const Vec3 centre(0);
    const float ring[][2] = {{0, -36},  {26, -26},  {38, 4}, {24, 24},  {-24, 22},
                             {-38, -4}, {-18, -30}, {10, 4}, {-10, -10}};
    for (const auto& p : ring)
        l.startSlotFacing(ground(p[0], p[1]), p[0] == 10 ? Vec3(0, 0, -40) : centre);
    l.healthSpot(ground(0, 0));
    l.healthSpot(ground(0, 42));
    l.healthSpot(ground(-30, -26));
    l.healthSpot(ground(40, -28));
    l.healthSpot(ground(-46, -40));
    l.healthSpot(ground(52, 40));
    l.bounds({kEdge, kEdge}, -5, 60);
    // Bots that climb the fort walls or the arch are put back.
    l.respawnZone({0, 6.5f, 40}, {36, 2, 28});
    l.respawnZone(ground(-46, -40) + Vec3(0, 9.5f, 0), {14, 2, 5});
    l.finish();
}

} // namespace

SceneDef desertScene() {
    return SceneDef{{sand, fort, rocks, slots}};
}

} // namespace wa
