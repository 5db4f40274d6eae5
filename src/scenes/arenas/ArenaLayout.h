// ArenaLayout: the objects of an arena the battle looks up, under named groups:
//
//   "Start Positions"       objects tagged "startPosition", each named "StartPosition N";
//                           the first child ("Direction") is the point a car faces
//   "HealthSpawnPositions"  "HealthPosition" spots where health pickups appear
//   "Walls"                 "WallCollider" trigger volumes: out of bounds
//   "Respawn Zones"         "RespawnObjects" trigger volumes: stray bots go back to a slot
//
// plus the arena's look (sky, fog, ambient, sun) and the painted slot and pad markings.
// The game components on these objects are the battle's; this only builds the objects.
#pragma once

#include "platform/core/Scene.h"
#include "profile/SceneNames.h"
#include "scenes/arenas/ArenaKit.h"

namespace wa {

namespace ArenaNames {
inline constexpr const char* kStartPositions = "Start Positions";
inline constexpr const char* kStartPosition = "StartPosition";
inline constexpr const char* kDirection = "Direction";
inline constexpr const char* kHealthPositions = "HealthSpawnPositions";
inline constexpr const char* kHealthPosition = "HealthPosition";
inline constexpr const char* kWalls = "Walls";
inline constexpr const char* kWallCollider = "WallCollider";
inline constexpr const char* kRespawnZones = "Respawn Zones";
inline constexpr const char* kRespawnObjects = "RespawnObjects";
inline constexpr const char* kSun = "Sun";
} // namespace ArenaNames

// Sky, ambient light, fog and the sun of one arena; colours sRGB.
struct ArenaLook {
    Vec3 skyTop, skyHorizon, skyBottom;
    Vec3 ambientSky, ambientGround;
    float ambientIntensity = 0.55f;
    Vec3 fogColor;
    float fogDensity = 0.006f; // per metre
    Vec3 sunColor{1.f, 0.96f, 0.88f};
    float sunIntensity = 1.1f;
    Vec2 sunAngles{50, 30}; // degrees: pitch below the horizon, yaw
    float shadowStrength = 0.75f;
    bool sunDisc = true;
};

void applyLook(Scene& scene, const ArenaLook& look);

class ArenaLayout {
public:
    explicit ArenaLayout(Scene& scene);
    ArenaLayout(const ArenaLayout&) = delete;
    ArenaLayout& operator=(const ArenaLayout&) = delete;

    // A start slot on the ground point `at`, facing `yaw` degrees (0 = +Z).
    void startSlot(const Vec3& at, float yaw);
    // A slot facing the point `target`.
    void startSlotFacing(const Vec3& at, const Vec3& target);
    void healthSpot(const Vec3& at);
    void wall(const Vec3& center, const Vec3& size, float yaw = 0);
    void respawnZone(const Vec3& center, const Vec3& size, float yaw = 0);
    // Out-of-bounds volumes just outside the rectangle |x| < half.x, |z| < half.y (metres),
    // from `floor` up to `top`, and a catch volume below `floor`.
    void bounds(const Vec2& half, float floor, float top);

    // Draws the markings; call once, at the end of the step.
    void finish();

private:
    // A trigger box of the battle's volumes, under `group`.
    void volume(const char* name, GameObject* group, const Vec3& center, const Vec3& size,
                float yaw);

    Scene& scene_;
    GameObject *slots_, *health_, *walls_, *respawn_;
    ArenaKit marks_;
    int paint_, glow_;
};

} // namespace wa
