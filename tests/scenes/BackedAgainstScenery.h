// A car parked with its tail just short of the scenery that a ray from a clear spot meets,
// facing away from it: where a chase camera would end up inside or beyond that scenery.
#pragma once

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/cars/CarDesign.h"
#include "scenes/cars/CarTemplates.h"

namespace wa::test {

inline constexpr float kTailGap = 0.4f; // metres between the car's tail and the scenery

// Null when the ray from `from` along `back` (flat, unit) meets no scenery within 60 m;
// `face` is where it did.
inline GameObject* parkBackedAgainst(Scene& scene, const Vec3& from, const Vec3& back,
                                     RaycastHit& face, int carIndex = 0) {
    if (!PhysicsWorld::of(scene).raycast(from, back, face, 60, kAllLayers, QueryTriggers::Ignore,
                                         nullptr, QueryScope::Scenery))
        return nullptr;
    const Vec3 spot = face.point - back * (carDesign(carIndex).length * 0.5f + kTailGap);
    return &scene.instantiate(carTemplate(carIndex), Vec3(spot.x, 0.2f, spot.z),
                              lookRotation(-back));
}

} // namespace wa::test
