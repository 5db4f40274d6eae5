// CameraRig: a camera that follows a car smoothly from behind. The rig is three objects:
// the root (this component; follows the car's position and heading), its child "Pivot"
// (height and downward pitch) and the pivot's child "Camera" (distance behind, carries the
// wa::Camera). build() makes all three. The followed car can be cleared and set again;
// setting one puts the rig behind it at once. Hard hits on the car shake the camera.
// Does not: draw (the render service draws its Camera). Depends on: core, render/Camera.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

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

    // The rig root with "Pivot" and "Pivot/Camera" below it.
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
    Ref<CarController> target_;
    ObjectRef pivot_, camera_;
    float shake_ = 0;
};

} // namespace wa
