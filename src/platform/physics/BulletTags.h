// What a Bullet collision object belongs to: its user pointer holds the component and its
// user index says which kind. Every object the physics service creates is tagged.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace wa {

class Collider;
class Rigidbody;

inline constexpr int kTagBody = 1;     // a Rigidbody's own body
inline constexpr int kTagCollider = 2; // a collider's own object: static scenery or trigger

inline Rigidbody* taggedBody(const btCollisionObject& o) {
    return o.getUserIndex() == kTagBody ? static_cast<Rigidbody*>(o.getUserPointer()) : nullptr;
}
inline Collider* taggedCollider(const btCollisionObject& o) {
    return o.getUserIndex() == kTagCollider ? static_cast<Collider*>(o.getUserPointer()) : nullptr;
}

} // namespace wa
