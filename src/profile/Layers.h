// The game's object layers (0..31), named once. Cameras cull by them, ray casts and touch
// hit tests filter by them, and the physics layer matrix pairs them.
#pragma once

#include <cstdint>

namespace wa {

struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;               // HUD widgets and their touch colliders
    static constexpr int kMinimap = 8;          // icons only the minimap camera draws
    static constexpr int kShowroom = 9;         // the garage podium and its car
    static constexpr int kProjectilesPass = 10; // projectiles fly through these
    static constexpr int kCars = 11;            // car bodies
    static constexpr int kProjectiles = 12;     // bullets, rockets, mines
    static constexpr int kTriggers = 13;        // pickups, walls, respawn zones
    static constexpr int kScenery = 16;         // "Player"-tagged scenery: no collision damage

    static constexpr std::uint32_t mask(int layer) { return 1u << layer; }
};

} // namespace wa
