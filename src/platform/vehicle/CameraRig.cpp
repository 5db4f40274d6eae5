#include "platform/vehicle/CameraRig.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

namespace wa {
namespace {
float headingOf(const GameObject& o) {
    const Vec3 f = o.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// m above the car's origin (its ground point): where the clear way to the pivot starts
// (inside the body, which the casts pass over, and clear of the ground under it), and the
// point a pulled-in camera keeps where the full boom shows it.
constexpr float kCarMiddle = 0.8f;
constexpr float kMostTilt = 45; // degrees a pulled-in camera may look further down

// Degrees below the view axis at which a camera `boom` behind the pivot sees `m` (the
// pivot's frame).
float angleBelow(const Vec3& m, float boom) {
    return glm::degrees(std::atan2(-m.y, m.z + boom));
}
} // namespace

GameObject& CameraRig::build(Scene& scene, const std::string& name) {
    GameObject& root = scene.createObject(name);
    GameObject& pivot = scene.createObject(kPivot, &root);
    GameObject& cam = scene.createObject(kCamera, &pivot);
    cam.addComponent<Camera>();
    root.addComponent<CameraRig>();
    return root;
}

void CameraRig::awake() {
    GameObject* p = gameObject().findChild(kPivot);
    pivot_ = ObjectRef(p);
    camera_ = ObjectRef(p ? p->findChild(kCamera) : nullptr);
    if (!camera_)
        engine().log().warning("vehicle: camera rig {} lacks {}", gameObject().name(), kCameraPath);
}

Camera* CameraRig::camera() const {
    GameObject* c = camera_.get();
    return c ? c->getComponent<Camera>() : nullptr;
}

void CameraRig::setTarget(CarController* car) {
    target_ = Ref<CarController>(car);
    snap();
}

void CameraRig::snap() {
    const CarController* car = target_.get();
    if (!car) return;
    const GameObject& o = car->gameObject();
    gameObject().setPositionAndRotation(o.position(), eulerToQuat({0, headingOf(o), 0}));
    shake_ = 0;
    boom_ = distance; // the next frame pulls it in at once if scenery is in the way
}

Vec3 CameraRig::clearPivot(const Vec3& carPoint, const Vec3& wanted) const {
    RaycastHit hit;
    const Vec3 way = wanted - carPoint;
    const float length = glm::length(way);
    if (length < 1e-4f ||
        !PhysicsWorld::of(scene()).sphereCast(carPoint, clearance, way, hit, length, obstacleLayers,
                                              QueryTriggers::Ignore, QueryScope::Scenery))
        return wanted;
    return carPoint + way * (hit.distance / length);
}

float CameraRig::clearBoom(const Vec3& pivot, const Vec3& back) const {
    RaycastHit hit;
    if (!PhysicsWorld::of(scene()).sphereCast(pivot, clearance, back, hit, distance, obstacleLayers,
                                              QueryTriggers::Ignore, QueryScope::Scenery))
        return distance;
    return hit.distance;
}

void CameraRig::lateUpdate() {
    CarController* car = target_.get();
    GameObject* p = pivot_.get();
    GameObject* c = camera_.get();
    if (!car || !p || !c) return;
    const float dt = time().deltaTime();
    const GameObject& o = car->gameObject();
    GameObject& root = gameObject();
    const float follow = 1.f - std::exp(-followSharpness * dt);
    const float turn = 1.f - std::exp(-turnSharpness * dt);
    const Vec3 at = root.position() + (o.position() - root.position()) * follow;
    const Vec3 middle = o.position() + Vec3(0, kCarMiddle, 0);
    const float yaw = lerpAngle(root.eulerAngles().y, headingOf(o), turn);
    root.setPositionAndRotation(at, eulerToQuat({0, yaw, 0}));
    p->setPosition(clearPivot(middle, at + Vec3(0, height, 0)));
    p->setLocalRotation(eulerToQuat({pitch, 0, 0}));

    // In at once, so no frame shows the inside of a wall; out gently, so a post passing
    // between the car and the camera does not make it jump.
    const float free = clearBoom(p->position(), -p->forward());
    boom_ = free < boom_ ? free : boom_ + (free - boom_) * (1.f - std::exp(-returnSharpness * dt));

    shake_ = std::max(shake_, car->takeCameraShake());
    Vec3 jitter(0);
    if (shake_ > 0.001f) {
        // A fast wobble from the clock: keeps the game's random draws out of it.
        const float t = static_cast<float>(time().time());
        // Scaled down with the boom, so a shake close to a wall stays clear of it.
        jitter = Vec3(std::sin(t * 53.f), std::cos(t * 41.f), 0) *
                 (shake_ * shakeSize * boom_ / std::max(distance, 1e-3f));
        shake_ = std::max(0.f, shake_ - shakeDecay * dt);
    }
    c->setLocalPosition(Vec3(0, 0, -boom_) + jitter);
    // Closer in, it looks further down, so the car stays where the full boom shows it.
    const Vec3 seen = p->inverseTransformPoint(middle);
    const float tilt = angleBelow(seen, boom_) - angleBelow(seen, distance);
    c->setLocalRotation(eulerToQuat({std::clamp(tilt, 0.f, kMostTilt), 0, 0}));
}

} // namespace wa
