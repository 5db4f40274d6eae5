// A Bullet ray test that is exact on boxes. Bullet casts rays against convex shapes with
// an iterative method whose error grows with the shape's size: on a 2 km ground box a
// wheel ray misses or lands centimetres off, which shakes a car at speed. Boxes, and
// compounds made only of boxes, are therefore hit with the exact slab test (far cheaper
// too); every other shape goes through Bullet's own ray test.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace wa {

void exactRayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& result);

} // namespace wa
