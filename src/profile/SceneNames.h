// The names and tags of scene objects that the game looks up, spelled once: the scene
// builders give them and the battle, the controls and the weapons find objects by them.
// The strings are the game's own; stored scenes depend on their exact spelling.
#pragma once

namespace wa {

namespace Tags {
inline constexpr const char* kPlayer = "Player"; // the player's car and every car template
inline constexpr const char* kEnemie = "enemie"; // bot cars, and bodies switched on as a bot's
inline constexpr const char* kStartPosition = "startPosition"; // an arena's start slots
} // namespace Tags

// Tags of scenery colliders; bullet impacts pick their effect by them.
namespace SurfaceTag {
inline constexpr const char* kSand = "sand";    // sand impact
inline constexpr const char* kStone = "stone";  // stone impact
inline constexpr const char* kMetal = "metall"; // metal impact
} // namespace SurfaceTag

// Children of a car template's root.
namespace CarParts {
inline constexpr const char* kBody = "Body";                // body mesh and body collider
inline constexpr const char* kNavigator = "Navigator";      // point at the nose; off on a wreck
inline constexpr const char* kWheelModels = "Wheel Models"; // the drawn wheels; off on a wreck
// The wheel points the vehicle physics drives; off on a wreck.
inline constexpr const char* kWheelColliders = "Wheel Colliders";
// Children of both wheel groups, in this order: front left, front right, rear left, rear right.
inline constexpr const char* kWheels[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
} // namespace CarParts

namespace HudNames {
// A health bar's child whose fill shows the hit points.
inline constexpr const char* kHealthFill = "slider";
inline constexpr const char* kCameraRig = "CameraRig"; // root of the battle's chase camera rig
} // namespace HudNames

} // namespace wa
