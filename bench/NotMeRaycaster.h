// Wheel rays of a bare Bullet car that skip its own chassis, as any game must have; through
// Bullet's own ray test, or the physics service's exact one (BulletRay.h). `gjk` asks for
// Bullet's GJK convex cast on convex shapes, as the game's wheel rays do.
#pragma once

#include "platform/physics/BulletRay.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

struct NotMeRaycaster : btVehicleRaycaster {
    btDynamicsWorld& world;
    const btCollisionObject* me;
    bool exact, gjk;
    NotMeRaycaster(btDynamicsWorld& w, const btCollisionObject* m, bool e, bool g = false)
        : world(w), me(m), exact(e), gjk(g) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            const btCollisionObject* me;
            Closest(const btVector3& f, const btVector3& t, const btCollisionObject* m, bool gjk)
                : ClosestRayResultCallback(f, t), me(m) {
                if (gjk) m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            }
            bool needsCollision(btBroadphaseProxy* p) const override {
                return p->m_clientObject != me && ClosestRayResultCallback::needsCollision(p);
            }
        } ray(from, to, me, gjk);
        if (exact)
            wa::exactRayTest(world, from, to, ray);
        else
            world.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
        if (!body || !body->hasContactResponse()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btRigidBody*>(body);
    }
};
