#include "platform/physics/BulletRay.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cmath>

namespace wa {
namespace {

// Entry of the segment from + t·(to − from), t in [0, limit), into the box; a segment that
// starts inside reports nothing, as Bullet's own convex ray test does.
bool rayBox(const btCollisionObject& o, const btBoxShape& box, const btVector3& from,
            const btVector3& to, btScalar limit, btScalar& fraction, btVector3& normal) {
    const btTransform& t = o.getWorldTransform();
    const btVector3 a = t.invXform(from);
    const btVector3 d = t.getBasis().transpose() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = -1, exit = limit;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        btScalar s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    if (axis < 0 || enter < 0 || enter >= limit) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    normal = t.getBasis() * local;
    fraction = enter;
    return true;
}

struct Ray : btBroadphaseRayCallback {
    btCollisionWorld& world;
    btCollisionWorld::RayResultCallback& result;
    btVector3 from, to;
    btTransform fromT, toT;

    Ray(btCollisionWorld& w, const btVector3& f, const btVector3& t,
        btCollisionWorld::RayResultCallback& r)
        : world(w), result(r), from(f), to(t) {
        fromT.setIdentity();
        fromT.setOrigin(f);
        toT.setIdentity();
        toT.setOrigin(t);
        btVector3 dir = t - f;
        dir.normalize();
        m_rayDirectionInverse[0] = dir[0] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[0];
        m_rayDirectionInverse[1] = dir[1] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[1];
        m_rayDirectionInverse[2] = dir[2] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[2];
        m_signs[0] = m_rayDirectionInverse[0] < 0;
        m_signs[1] = m_rayDirectionInverse[1] < 0;
        m_signs[2] = m_rayDirectionInverse[2] < 0;
        m_lambda_max = dir.dot(t - f);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == 0) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(o->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            btCollisionWorld::rayTestSingle(fromT, toT, o, shape, o->getWorldTransform(), result);
            return true;
        }
        btScalar fraction;
        btVector3 normal;
        if (rayBox(*o, *static_cast<const btBoxShape*>(shape), from, to,
                   result.m_closestHitFraction, fraction, normal)) {
            btCollisionWorld::LocalRayResult hit(o, nullptr, normal, fraction);
            result.addSingleResult(hit, true);
        }
        return true;
    }
};

} // namespace

void exactRayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& result) {
    Ray ray(world, from, to, result);
    world.getBroadphase()->rayTest(from, to, ray);
}

} // namespace wa
