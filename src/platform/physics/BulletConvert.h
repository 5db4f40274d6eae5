// Conversions between the engine's glm types and Bullet's. Both use the same axes and
// the same quaternion maths, so a pose maps one to one.
#pragma once

#include "platform/core/Math.h"

#include <LinearMath/btTransform.h>

namespace wa {

inline btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat toGlm(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(const Vec3& p, const Quat& q) {
    return btTransform(toBt(q), toBt(p));
}

} // namespace wa
