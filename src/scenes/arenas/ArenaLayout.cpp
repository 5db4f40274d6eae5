/*
 * Sets a scene's sky, fog and sun, and builds the named objects an arena is known by, with the
 * paint that marks them. The constructor makes the four empty groups at once; the slot, spot and
 * volume methods then hang children under them, and bounds is five calls to wall. Those objects
 * exist as soon as a method returns, while the slot and pad markings go to marks_ and wait for
 * finish, which has to come last.
 */
#include "scenes/arenas/ArenaLayout.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderSettings.h"
#include "scenes/cars/PartShapes.h"

#include <cmath>
#include <string>

namespace wa {

namespace {

constexpr float kSlotLift = 0.5f;    // a car placed on a slot drops this far onto the ground
constexpr float kDirectionAhead = 6; // metres from a slot to its direction point
constexpr float kPaintLift = 0.025f; // markings sit this far above the ground

GameObject& groupObject(Scene& s, const char* name) {
    return s.createObject(name);
}

} // namespace

// Call once per scene: each call creates another sun object. A fog density of 0 or less turns fog
// off.
void applyLook(Scene& scene, const ArenaLook& look) {
    RenderSettings& r = RenderSettings::of(scene);
    r.skyTop = look.skyTop;
    r.skyHorizon = look.skyHorizon;
    r.skyBottom = look.skyBottom;
    r.sunDisc = look.sunDisc;
    r.ambientSky = look.ambientSky;
    r.ambientGround = look.ambientGround;
    r.ambientIntensity = look.ambientIntensity;
    r.fog = look.fogDensity > 0;
    r.fogColor = look.fogColor;
    r.fogDensity = look.fogDensity;
    r.shadowDistance = 80;
    GameObject& sun = scene.createObject(ArenaNames::kSun);
    sun.setEulerAngles({look.sunAngles.x, look.sunAngles.y, 0});
    Light& light = sun.addComponent<Light>();
    light.color = look.sunColor;
    light.intensity = look.sunIntensity;
    light.shadowStrength = look.shadowStrength;
}

ArenaLayout::ArenaLayout(Scene& scene)
    : scene_(scene), slots_(&groupObject(scene, ArenaNames::kStartPositions)),
      health_(&groupObject(scene, ArenaNames::kHealthPositions)),
      walls_(&groupObject(scene, ArenaNames::kWalls)),
      respawn_(&groupObject(scene, ArenaNames::kRespawnZones)), marks_(scene, "Markings") {
    // Colour comes with each mesh, so this one look serves the white, yellow and dark pieces
    // alike.
    paint_ = marks_.look("Slot Paint", {.specular = 0.05f, .castShadows = false});
    glow_ = marks_.look("Pad Glow", {.emission = {0.05f, 0.25f, 0.08f}, .castShadows = false});
}

void ArenaLayout::startSlot(const Vec3& at, float yaw) {
    // Read before the new slot is created, so the first is "StartPosition 1". Direction points
    // hang under their slot and don't disturb the count.
    const auto n = slots_->childCount() + 1;
    GameObject& slot = scene_.createObject(
        std::string(ArenaNames::kStartPosition) + " " + std::to_string(n), slots_);
    slot.setTag(Tags::kStartPosition);
    slot.setPosition(at + Vec3(0, kSlotLift, 0));
    slot.setEulerAngles({0, yaw, 0});
    GameObject& direction = scene_.createObject(ArenaNames::kDirection, &slot);
    // Local to the slot, so the point turns with yaw: at yaw 90 it lies 6 m towards +X.
    direction.setLocalPosition({0, 0, kDirectionAhead});

    // A painted grid box with a chevron, as on a starting grid.
    const Vec4 white = rgb(236, 236, 228), yellow = rgb(250, 196, 30);
    const Mat4 base = pose(at + Vec3(0, kPaintLift, 0), {0, yaw, 0});
    for (float s : {-1.f, 1.f}) {
        marks_.draw(paint_, makeBox({0.22f, 0.02f, 6.4f}, white), base * pose({s * 1.8f, 0, 0}));
        marks_.draw(paint_, makeBox({1.2f, 0.02f, 0.35f}, yellow),
                    base * pose({s * 0.42f, 0, 2.0f}, {0, -s * 40.f, 0}));
    }
    marks_.draw(paint_, makeBox({3.8f, 0.02f, 0.22f}, white), base * pose({0, 0, -3.1f}));
}

void ArenaLayout::startSlotFacing(const Vec3& at, const Vec3& target) {
    // x goes first in atan2 because yaw 0 is +Z: a target straight along +X gives 90. Height is
    // ignored, and a target directly above or below gives 0.
    const Vec3 d = target - at;
    startSlot(at, glm::degrees(std::atan2(d.x, d.z)));
}

void ArenaLayout::healthSpot(const Vec3& at) {
    GameObject& spot = scene_.createObject(ArenaNames::kHealthPosition, health_);
    spot.setPosition(at + Vec3(0, 1.0f, 0));
    // A pad: a ring that glows faintly and a white cross.
    const Mat4 base = pose(at + Vec3(0, kPaintLift, 0));
    // All four pieces share one centre, so their growing thickness (0.03, 0.04, 0.05) decides what
    // shows on top. The dark disc leaves a green ring 0.3 m wide.
    marks_.draw(glow_, makeCylinder(1.9f, 0.03f, 24, rgb(60, 230, 90)), base);
    marks_.draw(paint_, makeCylinder(1.6f, 0.04f, 24, rgb(40, 44, 44)), base);
    marks_.draw(paint_, makeBox({1.9f, 0.05f, 0.6f}, rgb(240, 240, 240)), base);
    marks_.draw(paint_, makeBox({0.6f, 0.05f, 1.9f}, rgb(240, 240, 240)), base);
}

void ArenaLayout::volume(const char* name, GameObject* group, const Vec3& center, const Vec3& size,
                         float yaw) {
    GameObject& o = scene_.createObject(name, group);
    o.setLayer(Layers::kTriggers);
    o.setPosition(center);
    o.setEulerAngles({0, yaw, 0});
    auto& box = o.addComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
}

void ArenaLayout::wall(const Vec3& center, const Vec3& size, float yaw) {
    volume(ArenaNames::kWallCollider, walls_, center, size, yaw);
}

void ArenaLayout::respawnZone(const Vec3& center, const Vec3& size, float yaw) {
    volume(ArenaNames::kRespawnObjects, respawn_, center, size, yaw);
}

void ArenaLayout::bounds(const Vec2& half, float floor, float top) {
    constexpr float kThick = 10; // metres; thick enough that no car crosses in one step
    const float h = top - floor, y = floor + h * 0.5f;
    // The x walls run 10 m past both ends to close the corners, so the z walls need only the inner
    // width. With half 64, floor -5 and top 60, this wall is 65 high, centred at y 27.5, and
    // covers x 64 to 74.
    wall({half.x + kThick * 0.5f, y, 0}, {kThick, h, half.y * 2 + kThick * 2});
    wall({-half.x - kThick * 0.5f, y, 0}, {kThick, h, half.y * 2 + kThick * 2});
    wall({0, y, half.y + kThick * 0.5f}, {half.x * 2, h, kThick});
    wall({0, y, -half.y - kThick * 0.5f}, {half.x * 2, h, kThick});
    // The catch slab's top lies 20 m below the floor, and it reaches 100 m past the rectangle on
    // each side.
    wall({0, floor - 30, 0}, {half.x * 2 + 200, 20, half.y * 2 + 200});
}

void ArenaLayout::finish() {
    marks_.finish();
}

} // namespace wa
