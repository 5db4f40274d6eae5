// WheelRaycaster: the suspension rays of one car. They see what the car's own body would
// collide with (layer matrix included) and never the car itself or trigger volumes.
#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;

namespace wa {

class PhysicsWorld;

class WheelRaycaster final : public btVehicleRaycaster {
public:
    WheelRaycaster(const PhysicsWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

private:
    const PhysicsWorld& world_;
    const btCollisionObject& chassis_;
};

} // namespace wa
