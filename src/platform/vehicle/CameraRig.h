// CameraRig: a camera that follows a car smoothly from behind. The rig is three objects:
// the root (this component; follows the car's position and heading), its child "Pivot"
// (height and downward pitch) and the pivot's child "Camera" (distance behind, carries the
// wa::Camera). build() makes all three. The followed car can be cleared and set again;
// setting one puts the rig behind it at once. Hard hits on the car shake the camera.
// Scenery between the car and the camera's wanted place (a wall behind a reversing car, a
// container stack) pulls the camera in at once, looking further down to keep the car in
// view, and it eases back out once the way is clear; cars, triggers and anything else on a
// rigid body never push it.
// Does not: draw (the render service draws its Camera). Depends on: core, render/Camera,
// physics (sphere casts against the scenery).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMatrix.h"

#include <cstdint>
#include <string>

namespace wa {

class Camera;
class CarController;

class CameraRig : public Component {
public:
    float distance = 6.5f;        // m behind the car
    float height = 2.4f;          // m above the car's origin
    float pitch = 12.f;           // degrees the camera looks down
    float followSharpness = 10.f; // 1/s: how fast the rig catches up with the car's position
    float turnSharpness = 5.f;    // 1/s: how fast it swings behind the car's heading
    float shakeSize = 0.35f;      // m of camera offset at a full shake
    float shakeDecay = 2.5f;      // 1/s: how fast a shake dies away
    // m the camera keeps clear of scenery: more than its near plane reaches sideways.
    float clearance = 0.5f;
    float returnSharpness = 4.f;               // 1/s: how fast a pulled-in camera eases back out
    std::uint32_t obstacleLayers = kAllLayers; // layers of the scenery that pushes the camera

    static constexpr const char* kPivot = "Pivot";
    static constexpr const char* kCamera = "Camera";
    static constexpr const char* kCameraPath = "Pivot/Camera"; // below the root

    // The rig root with kPivot and kCameraPath below it.
    static GameObject& build(Scene& scene, const std::string& name = "CameraRig");

    void setTarget(CarController* car);
    void clearTarget() { target_.reset(); }
    CarController* target() const { return target_.get(); }
    GameObject* pivot() const { return pivot_.get(); }
    Camera* camera() const;

    void awake() override;
    void lateUpdate() override;

private:
    void snap();
    // Where the pivot may sit: at its wanted place, or lower where something overhangs the car.
    Vec3 clearPivot(const Vec3& carPoint, const Vec3& wanted) const;
    // How far behind the pivot the camera may go, up to `distance`.
    float clearBoom(const Vec3& pivot, const Vec3& back) const;
    Ref<CarController> target_;
    ObjectRef pivot_, camera_;
    float shake_ = 0;
    float boom_ = 0; // m behind the pivot the camera is now
};

} // namespace wa
