// Math conventions: +X right, +Y up, +Z forward (left-handed). Angles at the game's
// surface are degrees; Euler angles apply roll (Z), then pitch (X), then yaw (Y).
#pragma once

#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace wa {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; // unit length
    Vec3 at(float d) const { return origin + direction * d; }
};

// Rotation from Euler angles in degrees (x pitch, y yaw, z roll).
Quat eulerToQuat(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), that eulerToQuat maps back to q.
Vec3 quatToEuler(const Quat& q);
// Rotation that looks along `forward` with `up` as the up hint.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Signed angle in degrees from a to b about axis (positive turns +Z toward +X about +Y).
float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);
float angleBetween(const Vec3& a, const Vec3& b); // degrees, 0..180
float moveTowards(float current, float target, float maxDelta);
float lerpAngle(float a, float b, float t);    // degrees, shortest way
float deltaAngle(float current, float target); // degrees in (-180, 180]

} // namespace wa
