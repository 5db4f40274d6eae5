// A Bullet ray test that is exact on boxes and on our convex hulls. Bullet casts rays
// against convex shapes with an iterative method whose error grows with the shape's size:
// on a 2 km ground box a wheel ray misses or lands centimetres off, which shakes a car at
// speed, and each cast costs thousands of instructions (a car's look-ahead rays meet the
// other cars' hulls all the time). Boxes, hulls that keep their face planes, and compounds
// made only of those are therefore hit by clipping the ray against their faces; every
// other shape goes through Bullet's own ray test.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <vector>

namespace wa {

// A convex hull that also keeps its face planes (with the collision margin added), so
// rays hit it exactly. The planes are for the scaling it was made with; should the scaling
// change, rays fall back to Bullet's own test.
class PlanedConvexHull : public btConvexHullShape {
public:
    static constexpr int kTag = 0x48554c4c; // the shape's user index

    PlanedConvexHull(const std::vector<btVector3>& points, const btVector3& scale);
    // x, y, z: the outward normal; w: the offset. Inside where n·p + w ≤ 0.
    const btAlignedObjectArray<btVector3>& planes() const { return planes_; }
    bool planesHold() const { return getLocalScaling() == scale_ && planes_.size() >= 4; }

private:
    btAlignedObjectArray<btVector3> planes_;
    btVector3 scale_;
};

void exactRayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& result);

} // namespace wa
