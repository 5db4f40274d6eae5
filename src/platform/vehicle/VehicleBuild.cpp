/*
 * Translates a CarDef into Bullet's tuning values and adds one ray-cast wheel per entry, in the
 * units and chassis frame Bullet expects.
 */
#include "platform/vehicle/VehicleBuild.h"

namespace wa {

btRaycastVehicle::btVehicleTuning vehicleTuning(const CarDef& def) {
    btRaycastVehicle::btVehicleTuning t;
    t.m_suspensionStiffness = def.suspensionStiffness;
    t.m_suspensionCompression = def.suspensionCompression;
    t.m_suspensionDamping = def.suspensionRelaxation;
    // Bullet takes the travel in centimetres: 0.25 m becomes 25.
    t.m_maxSuspensionTravelCm = def.suspensionTravel * 100.f;
    t.m_frictionSlip = def.grip;
    t.m_maxSuspensionForce = def.mass * 9.81f * 4.f; // per wheel: a hard landing, not more
    return t;
}

void addWheels(btRaycastVehicle& vehicle, const CarDef& def, const Vec3& centerOfMass) {
    vehicle.setCoordinateSystem(0, 1, 2);
    const btRaycastVehicle::btVehicleTuning tuning = vehicleTuning(def);
    const btVector3 down(0, -1, 0), axle(-1, 0, 0);
    for (const WheelDef& w : def.wheels) {
        // The ray starts at the spring's top, one rest length above the wheel centre: a default
        // front wheel mounts at y 0.36 + 0.3 - 0.45 = 0.21.
        const Vec3 mount = w.position + Vec3(0, def.suspensionRestLength, 0) - centerOfMass;
        btWheelInfo& info =
            vehicle.addWheel(btVector3(mount.x, mount.y, mount.z), down, axle,
                             def.suspensionRestLength, def.wheelRadius, tuning, w.front);
        info.m_rollInfluence = def.rollInfluence;
    }
}

} // namespace wa
