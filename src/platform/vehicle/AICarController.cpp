#include "platform/vehicle/AICarController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>

namespace wa {
namespace {
constexpr float kProgress = 1.f;      // m that count as progress
constexpr float kFeelerSpread = 30.f; // degrees of the side feelers off the nose
constexpr float kWallMargin = 3.f;    // m it means to stop short of a wall
constexpr float kCrawl = 12.f;        // km/h it may always do, to steer round things
constexpr float kBlocked = 0.6f;      // share of the front feeler below which the way is blocked
constexpr float kDetourHold = 1.f;    // s it keeps going round after the way clears
constexpr float kRememberSide = 3.f;  // s within which a new obstacle is passed the same side
} // namespace

void AICarController::setChaseTarget(GameObject* target) {
    target_ = ObjectRef(target);
}

void AICarController::setChasePoint(const Vec3& point) {
    target_.reset();
    point_ = point;
}

void AICarController::clearChase() {
    target_.reset();
    point_.reset();
}

std::optional<Vec3> AICarController::destination() const {
    if (const GameObject* t = target_.get()) return t->position();
    return point_;
}

void AICarController::onEnable() {
    settings_ = &VehicleSettings::of(engine());
    if (auto* car = gameObject().getComponent<CarController>()) {
        car->isAI = true;
        car->ai_ = Ref<AICarController>(this);
    }
    haveProgress_ = false;
    reverseLeft_ = sinceProgress_ = stuckTotal_ = 0;
}

void AICarController::onDisable() {
    if (auto* car = gameObject().getComponent<CarController>(); car && car->ai_.get() == this) {
        car->isAI = false;
        car->gasInput = car->brakeInput = car->steerInput = car->handbrakeInput = 0;
    }
}

// Four feelers from the front corners: two straight ahead (so a post the width of the car
// is not missed between them) and two splayed outwards.
AICarController::Feelers AICarController::feel(const CarController& car) const {
    const GameObject& o = car.gameObject();
    PhysicsWorld& world = PhysicsWorld::of(o.scene());
    Feelers f;
    f.reach = feelerLength + feelerPerKmh * car.speed();
    const float halfWidth = car.def.bodySize.x * 0.5f;
    const Vec3 nose = car.def.bodyCenter + Vec3(0, 0, car.def.bodySize.z * 0.5f + 0.2f);
    auto room = [&](float side, float angle) {
        const Vec3 from = o.transformPoint(nose + Vec3(side * halfWidth, 0, 0));
        const Vec3 dir = o.rotation() * (eulerToQuat({0, angle, 0}) * kForward);
        RaycastHit hit;
        if (world.raycast(from, dir, hit, f.reach, obstacleMask) && hit.gameObject.get() != &o)
            return hit.distance / f.reach;
        return 1.f;
    };
    const float aheadLeft = room(-1, 0), aheadRight = room(1, 0);
    f.ahead = std::min(aheadLeft, aheadRight);
    f.left = std::min(room(-1, -kFeelerSpread), aheadLeft);
    f.right = std::min(room(1, kFeelerSpread), aheadRight);
    return f;
}

// Toward the goal, away from the nearer side wall; with something ahead it commits to
// going round one side (the roomier one, or the one it chose a moment ago) until the way
// has been clear for a while, so a wall across the path does not leave it dithering.
float AICarController::steerFor(const Feelers& f, float toGoal, float dt) {
    const float away = f.right - f.left; // positive: more room on the right
    sinceDetour_ += dt;
    if (f.ahead < kBlocked) {
        if (detourLeft_ <= 0 && sinceDetour_ > kRememberSide) detourSide_ = away >= 0 ? 1.f : -1.f;
        detourLeft_ = kDetourHold;
        sinceDetour_ = 0;
    } else {
        detourLeft_ -= dt;
    }
    if (detourLeft_ > 0) return std::clamp(detourSide_ + 0.5f * away, -1.f, 1.f);
    return std::clamp(toGoal + away, -1.f, 1.f);
}

// Progress is a metre travelled; time without it while trying to move counts as stuck.
void AICarController::trackProgress(CarController& car, bool wantsToMove, float dt) {
    const Vec3 at = car.gameObject().position();
    if (!haveProgress_ || !wantsToMove) {
        progressAt_ = at;
        haveProgress_ = true;
        sinceProgress_ = 0;
        if (!wantsToMove) stuckTotal_ = 0;
        return;
    }
    if (glm::length(at - progressAt_) > kProgress) {
        progressAt_ = at;
        sinceProgress_ = stuckTotal_ = 0;
        return;
    }
    sinceProgress_ += dt;
    stuckTotal_ += dt;
}

void AICarController::drive(CarController& car) {
    const float dt = Time::kFixedDelta;
    const VehicleSettings& s = *settings_;
    const std::optional<Vec3> goal = destination();
    if (!car.canControl || (s.aiMayDrive && !s.aiMayDrive()) || mode == Mode::Stop || !goal) {
        car.gasInput = car.steerInput = car.handbrakeInput = 0;
        car.brakeInput = mode == Mode::Stop || !goal ? 1.f : 0.f;
        haveProgress_ = false;
        return;
    }
    const GameObject& o = car.gameObject();
    const Vec3 local = glm::inverse(o.rotation()) * (*goal - o.position());
    const float angle = glm::degrees(std::atan2(local.x, local.z)); // right positive
    const float distance = glm::length(Vec2(local.x, local.z));

    const Feelers f = feel(car);
    const float ahead = f.ahead * f.reach;
    const float toGoal = std::clamp(angle / std::max(1.f, car.def.steerAngle), -1.f, 1.f);
    const float steer = steerFor(f, toGoal, dt);

    // No faster than it could stop from at the goal or before the wall ahead (but always
    // fast enough to steer round it), and slower for a sharp turn.
    auto stoppable = [this](float metres) {
        return std::sqrt(2.f * approachDeceleration * std::max(0.f, metres)) * 3.6f;
    };
    float limit = std::min(stoppable(distance - arriveDistance),
                           std::max(kCrawl, stoppable(ahead - kWallMargin)));
    if (std::abs(angle) > sharpTurnAngle) limit = std::min(limit, sharpTurnSpeed);
    float gas = 1, brake = 0;
    if (distance < arriveDistance) {
        gas = 0;
    } else if (car.speed() > limit + 5.f) {
        gas = 0;
        brake = 1;
    } else if (car.speed() > limit) {
        gas = 0;
    }

    trackProgress(car, gas > 0, dt);
    if (reverseLeft_ <= 0 && sinceProgress_ > stuckSeconds) {
        // Backing out with the wheels turned the other way swings the nose toward the goal
        // (or round the obstacle); a goal behind the car takes longer.
        reverseLeft_ = std::abs(angle) > 90.f ? reverseSeconds * 1.6f : reverseSeconds;
        reverseSteer_ = (detourLeft_ > 0 ? detourSide_ : angle) >= 0 ? -1.f : 1.f;
        sinceProgress_ = 0;
    }
    float wheel = steer;
    if (reverseLeft_ > 0) {
        reverseLeft_ -= dt;
        gas = -1;
        brake = 0;
        wheel = reverseSteer_;
        haveProgress_ = false; // progress is measured afresh once it drives on
    }
    if (resetAfterSeconds > 0 && stuckTotal_ > resetAfterSeconds) {
        stuckTotal_ = 0;
        reverseLeft_ = 0;
        car.RestartCar();
    }
    car.gasInput = gas;
    car.brakeInput = brake;
    car.handbrakeInput = 0;
    car.steerInput = wheel;
    car.boostInput = 0;
}

} // namespace wa
