/*
 * Answers Bullet's suspension rays: a filtered closest-hit query picks the ground under a wheel,
 * and castRay hands back the body with hit point, normal and fraction, or null when the ray finds
 * nothing to stand on.
 */
#include "platform/vehicle/WheelRaycaster.h"

#include "platform/physics/BulletRay.h"
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

namespace wa {
namespace {

struct Closest : btCollisionWorld::ClosestRayResultCallback {
    const PhysicsWorld& world;
    const btCollisionObject& chassis;
    Closest(const btVector3& from, const btVector3& to, const PhysicsWorld& w,
            const btCollisionObject& c)
        : ClosestRayResultCallback(from, to), world(w), chassis(c) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; // closer than the default
    }
    // Replaces Bullet's own group and mask test, so the layer rule has to be asked here. Without
    // the chassis check a ray starting inside the car could hit the car's own box.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return &o != &chassis && o.hasContactResponse() && world.pairAllowed(chassis, o);
    }
};

} // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
    Closest ray(from, to, world_, chassis_);
    exactRayTest(world_.bullet(), from, to, ray);
    if (!ray.hasHit()) return nullptr;
    // The suspension pushes against the ground through Bullet's rigid-body interface;
    // scenery is a massless rigid body, so every solid qualifies.
    auto* ground = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
    if (!ground) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    // Share of the ray's length, 0 at from and 1 at to; the vehicle turns it into the spring
    // length.
    result.m_distFraction = ray.m_closestHitFraction;
    return ground;
}

} // namespace wa
