/*
 * Casts a segment through a Bullet world, letting the broadphase pick candidates and testing each
 * by the cheapest exact means available. Boxes and planed hulls are clipped in their own local
 * space; a compound is clipped child by child if all its children qualify, and anything else goes
 * to Bullet's own test. Hits are reported as fractions of the segment with world-space normals
 * through the caller's result callback, whose closest fraction also serves as the limit for later
 * tests.
 */
#include "platform/physics/BulletRay.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btGeometryUtil.h>

#include <cmath>

namespace wa {
namespace {

// Entry of the segment from + t·(to − from), t in [0, limit), into the box placed at `t`;
// a segment that starts inside reports nothing, as Bullet's own convex ray test does.
bool rayBox(const btTransform& t, const btBoxShape& box, const btVector3& from, const btVector3& to,
            btScalar limit, btScalar& fraction, btVector3& normal) {
    // The start is moved and rotated into the box's frame, the direction only rotated. The basis
    // is a pure rotation, so its transpose is its inverse, and leaving the direction unnormalised
    // keeps every distance a fraction of the segment.
    const btVector3 a = t.invXform(from);
    const btVector3 d = t.getBasis().transpose() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    // Starting below zero lets a segment that begins inside end with a negative entry or no axis,
    // both rejected at the end.
    btScalar enter = -1, exit = limit;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, so the segment either misses
        // outright or the pair sets no bound.
        if (std::abs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        // For a half extent of 1, a start at -3 and a direction of 10, the slab spans 0.2 to 0.4
        // and the normal points to the negative side. From 3 with -10 the two come out swapped,
        // hence the sign flip.
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        btScalar s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        // The latest entry over the three axes is where the segment is first inside all slabs, so
        // that axis supplies the normal.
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

// The same for a hull given by its face planes (local to `t`).
bool rayPlanes(const btTransform& t, const PlanedConvexHull& hull, const btVector3& from,
               const btVector3& to, btScalar limit, btScalar& fraction, btVector3& normal) {
    const btVector3 a = t.invXform(from);
    const btVector3 d = t.getBasis().transpose() * (to - from);
    const btAlignedObjectArray<btVector3>& planes = hull.planes();
    btScalar enter = -1, exit = limit;
    int face = -1;
    for (int i = 0; i < planes.size(); ++i) {
        const btVector3& p = planes[i];
        // The signed distance of the start from the plane, and its change over the whole segment.
        // With offset -1, a start 3 along the normal and a direction of -10, these are 2 and -10,
        // so the crossing is at 0.2.
        const btScalar outside = p.dot(a) + p[3], towards = p.dot(d);
        if (std::abs(towards) < 1e-12f) {
            if (outside > 0) return false;
            continue;
        }
        const btScalar at = -outside / towards;
        // Moving against an outward normal enters that half-space; moving along it leaves. The
        // hull is hit where the last entry comes before the first exit.
        if (towards < 0) {
            if (at > enter) {
                enter = at;
                face = i;
            }
        } else {
            exit = std::min(exit, at);
        }
        if (enter > exit) return false;
    }
    if (face < 0 || enter < 0 || enter >= limit) return false;
    normal = t.getBasis() * planes[face];
    fraction = enter;
    return true;
}

// The type alone cannot tell a plain Bullet hull from ours, so the tag is what makes the downcast
// valid; no other hull may carry that user index. A hull whose scaling has changed gives null too.
const PlanedConvexHull* planedHull(const btCollisionShape& shape) {
    if (shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE ||
        shape.getUserIndex() != PlanedConvexHull::kTag)
        return nullptr;
    const auto& hull = static_cast<const PlanedConvexHull&>(shape);
    return hull.planesHold() ? &hull : nullptr;
}

bool exactShape(const btCollisionShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE || planedHull(shape);
}

// One inexact child sends the whole compound to Bullet's test, and so does a nested or an empty
// compound.
bool allExact(const btCompoundShape& c) {
    for (int i = 0; i < c.getNumChildShapes(); ++i)
        if (!exactShape(*c.getChildShape(i))) return false;
    return c.getNumChildShapes() > 0;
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
        // The broadphase tests its bounding boxes with these inverses, signs and length. A large
        // number stands in for dividing by zero: straight down for 10 units gives an inverse of -1
        // on y, large values on x and z, and a length of 10.
        m_rayDirectionInverse[0] = dir[0] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[0];
        m_rayDirectionInverse[1] = dir[1] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[1];
        m_rayDirectionInverse[2] = dir[2] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[2];
        m_signs[0] = m_rayDirectionInverse[0] < 0;
        m_signs[1] = m_rayDirectionInverse[1] < 0;
        m_signs[2] = m_rayDirectionInverse[2] < 0;
        m_lambda_max = dir.dot(t - f);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start.
        if (result.m_closestHitFraction == 0) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(o->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        const int type = shape->getShapeType();
        if (exactShape(*shape)) {
            hit(*o, o->getWorldTransform(), *shape, nullptr);
        } else if (type == COMPOUND_SHAPE_PROXYTYPE &&
                   allExact(*static_cast<const btCompoundShape*>(shape))) {
            // A compound reports which child it hit, as Bullet's own test does.
            const auto& c = *static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < c.getNumChildShapes(); ++i) {
                // The child index travels in the triangle field with shape part -1. The record
                // lives for one pass of the loop, so a callback must copy what it keeps.
                btCollisionWorld::LocalShapeInfo child{-1, i};
                hit(*o, o->getWorldTransform() * c.getChildTransform(i), *c.getChildShape(i),
                    &child);
            }
        } else {
            btCollisionWorld::rayTestSingle(fromT, toT, o, shape, o->getWorldTransform(), result);
        }
        return true;
    }

    // `shape` is a box or a planed hull.
    void hit(const btCollisionObject& o, const btTransform& at, const btCollisionShape& shape,
             btCollisionWorld::LocalShapeInfo* child) {
        btScalar fraction;
        btVector3 normal;
        // Read afresh for each shape: once a callback has lowered its closest fraction, only
        // nearer hits are reported.
        const btScalar limit = result.m_closestHitFraction;
        const PlanedConvexHull* hull = planedHull(shape);
        const bool struck = hull ? rayPlanes(at, *hull, from, to, limit, fraction, normal)
                                 : rayBox(at, static_cast<const btBoxShape&>(shape), from, to,
                                          limit, fraction, normal);
        if (!struck) return;
        btCollisionWorld::LocalRayResult found(&o, child, normal, fraction);
        // True tells the callback that the normal is already in world space.
        result.addSingleResult(found, true);
    }
};

} // namespace

PlanedConvexHull::PlanedConvexHull(const std::vector<btVector3>& points, const btVector3& scale)
    : scale_(scale) {
    // Bullet stores the raw points and applies the scaling itself, while the planes must be built
    // from scaled points to match the shape's local space.
    btAlignedObjectArray<btVector3> scaled;
    for (const btVector3& p : points) {
        addPoint(p, false);
        scaled.push_back(p * scale);
    }
    recalcLocalAabb();
    setLocalScaling(scale);
    btGeometryUtil::getPlaneEquationsFromVertices(scaled, planes_);
    // Bullet's own test hits the hull grown by its margin; so do these planes.
    for (int i = 0; i < planes_.size(); ++i)
        planes_[i][3] -= getMargin();
    setUserIndex(kTag);
}

void exactRayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& result) {
    Ray ray(world, from, to, result);
    // Candidates come from stored bounding boxes, so an object moved since its box was last
    // updated can be missed.
    world.getBroadphase()->rayTest(from, to, ray);
}

} // namespace wa
