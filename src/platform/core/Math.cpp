/*
 * Converts between Euler angles in degrees and quaternions, and compares or steps angles and
 * directions, with fallbacks for near-zero vectors, parallel axes and the 360 degree seam.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace wa {

Quat eulerToQuat(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

static float wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float; this brings it
    // back to 0 and keeps the range half open.
    if (a >= 360.f) a -= 360.f;
    return a;
}

Vec3 quatToEuler(const Quat& qIn) {
    // Decompose R = Ry(yaw) * Rx(pitch) * Rz(roll).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]; with this order, row 1 col 2 holds -sin(pitch).
    const float sp = glm::clamp(-m[2][1], -1.f, 1.f);
    float pitch = std::asin(sp);
    float yaw, roll;
    if (std::abs(sp) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else { // gimbal lock: fold roll into yaw
        // At pitch 90 only yaw minus roll can be recovered: yaw 30 with roll 10 comes back as yaw
        // 20, roll 0. At pitch -90 it is their sum, 40.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // When up is zero or parallel to f the cross product vanishes, so another axis stands in: kUp,
    // or kRight if f itself is close to vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float angleBetween(const Vec3& a, const Vec3& b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)));
}

float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
    float angle = angleBetween(a, b);
    // cross(+Z, +X) is +Y, and a positive yaw turns +Z toward +X.
    return glm::dot(glm::cross(a, b), axis) >= 0 ? angle : -angle;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the remainder is -340, which becomes +20, the short way round. A half turn in
    // either direction gives +180.
    float d = std::fmod(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

float lerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + deltaAngle(a, b) * glm::clamp(t, 0.f, 1.f);
}

} // namespace wa
