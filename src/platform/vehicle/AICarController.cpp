#include "platform/vehicle/AICarController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wa {
namespace {
constexpr float kFar = 1e9f;           // m, farther than any goal
constexpr float kHeadway = 3.f;        // m closer to the goal that count as headway
constexpr float kProgress = 1.f;       // m that count as progress
constexpr float kFeelerSpread = 30.f;  // degrees of the side feelers off the nose
constexpr float kWallMargin = 3.f;     // m it means to stop short of a wall
constexpr float kCrawl = 12.f;         // km/h it may always do, to steer round things
constexpr float kBlocked = 0.6f;       // share of the front feeler below which the way is blocked
constexpr float kDetourHold = 1.f;     // s it keeps going round after the way clears
constexpr float kOnCourse = 0.25f;     // share of full lock within which the goal is dead ahead
constexpr float kRememberSide = 3.f;   // s within which a new obstacle is passed the same side
constexpr float kCrawlSpeed = 4.f;     // km/h below which a throttled car is crawling
constexpr float kRolling = 5.f;        // km/h at which a slow starter is still under way
constexpr float kClearOfStall = 6.f;   // m from the last stall that end a run of stalls
constexpr float kRearReach = 4.f;      // m the rear feelers look
constexpr float kRearMargin = 0.4f;    // m behind at which backing out stops
constexpr float kTippedUp = 0.5f;      // the car's up vector below this height: on its side
constexpr float kDrivableSlope = 0.7f; // a hit whose normal points this far up is a ramp
constexpr float kHeadOn = 0.5f;        // share of a contact's push along the car: nose or tail on
constexpr float kFrontMargin = 0.5f;   // m ahead at which it stops pushing and backs out
constexpr float kRearGrace = 0.3f;     // s backing out before it looks behind
constexpr float kReverseGrace = 1.f;   // s backing out before it checks it is getting anywhere
constexpr float kBackingSlow = 3.f;    // km/h below which backing out is held up
constexpr int kWedgedAfter = 2;        // back-outs in a row held up with no headway either way
constexpr float kStillTurning = 4.f;   // degrees turned between two stalls that show headway
} // namespace

void AICarController::setChaseTarget(GameObject* target) {
    target_ = ObjectRef(target);
    closest_ = kFar;
}

void AICarController::setChasePoint(const Vec3& point) {
    target_.reset();
    point_ = point;
    closest_ = kFar;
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
    if (auto* car = gameObject().getComponent<CarController>(); car && takesTheWheel) {
        car->isAI = true;
        car->ai_ = Ref<AICarController>(this);
    }
    haveProgress_ = false;
    reverseLeft_ = sinceProgress_ = stuckTotal_ = crawling_ = tipped_ = 0;
    stalls_ = 0;
}

void AICarController::onDisable() {
    if (auto* car = gameObject().getComponent<CarController>(); car && car->ai_.get() == this) {
        car->isAI = false;
        car->gasInput = car->brakeInput = car->steerInput = car->handbrakeInput = 0;
    }
}

// Touching something nose or tail on: the feelers miss what is closer than their start.
void AICarController::onCollisionEnter(const Collision& collision) {
    onCollisionStay(collision);
}

void AICarController::onCollisionStay(const Collision& collision) {
    const Quat toLocal = glm::inverse(gameObject().rotation());
    for (std::uint8_t k = 0; k < collision.contactCount; ++k) {
        const Vec3 n = toLocal * collision.contacts[k].normal; // from the other side to this car
        if (std::abs(n.y) > kDrivableSlope) continue; // the ground, or something on the roof
        touchAhead_ = touchAhead_ || n.z < -kHeadOn;
        touchBehind_ = touchBehind_ || n.z > kHeadOn;
    }
}

// Five feelers from the nose: three straight ahead, from the corners and the middle, so a
// post narrower than the car is not missed between them, and two splayed outwards.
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
        if (world.raycast(from, dir, hit, f.reach, obstacleMask, QueryTriggers::Ignore,
                          car.body()) &&
            hit.normal.y < kDrivableSlope)
            return hit.distance / f.reach;
        return 1.f;
    };
    const float aheadLeft = room(-1, 0), aheadRight = room(1, 0);
    f.ahead = std::min({aheadLeft, aheadRight, room(0, 0)});
    f.left = std::min(room(-1, -kFeelerSpread), aheadLeft);
    f.right = std::min(room(1, kFeelerSpread), aheadRight);
    return f;
}

// Two feelers straight back from the rear corners.
float AICarController::roomBehind(const CarController& car) const {
    const GameObject& o = car.gameObject();
    PhysicsWorld& world = PhysicsWorld::of(o.scene());
    const float halfWidth = car.def.bodySize.x * 0.5f;
    const Vec3 tail = car.def.bodyCenter - Vec3(0, 0, car.def.bodySize.z * 0.5f + 0.2f);
    const Vec3 back = o.rotation() * -kForward;
    float room = kRearReach;
    for (float side : {-1.f, 1.f}) {
        RaycastHit hit;
        if (world.raycast(o.transformPoint(tail + Vec3(side * halfWidth, 0, 0)), back, hit,
                          kRearReach, obstacleMask, QueryTriggers::Ignore, car.body()) &&
            hit.normal.y < kDrivableSlope)
            room = std::min(room, hit.distance);
    }
    return room;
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
        if (std::abs(toGoal) < kOnCourse) detourLeft_ = 0; // round it already
    }
    if (detourLeft_ > 0) return std::clamp(detourSide_ + 0.5f * away, -1.f, 1.f);
    return std::clamp(toGoal + away, -1.f, 1.f);
}

// Progress is a metre travelled; time without it while trying to move counts as stuck. A run
// of stalls lasts until the car is well clear of the first one, and all of it counts as stuck.
void AICarController::trackProgress(CarController& car, bool wantsToMove, float dt) {
    const Vec3 at = car.gameObject().position();
    if (stalls_ > 0 && glm::length(at - stalledAt_) > kClearOfStall) stalls_ = heldUpBacking_ = 0;
    if (stalls_ > 0) {
        stuckTotal_ += dt;
    } else if (!wantsToMove) {
        stuckTotal_ = 0;
    }
    if (reverseLeft_ > 0) {
        progressAt_ = at; // measured afresh once it drives on
        sinceProgress_ = crawling_ = 0;
        return;
    }
    crawling_ = wantsToMove && std::abs(car.forwardSpeed()) < kCrawlSpeed ? crawling_ + dt : 0;
    if (!haveProgress_ || !wantsToMove) {
        progressAt_ = at;
        haveProgress_ = true;
        sinceProgress_ = 0;
        return;
    }
    if (glm::length(at - progressAt_) > kProgress) {
        progressAt_ = at;
        sinceProgress_ = 0;
        if (stalls_ == 0) stuckTotal_ = 0;
        return;
    }
    sinceProgress_ += dt;
    if (stalls_ == 0) stuckTotal_ += dt;
}

// Getting no closer to the goal for long (round and round a block, say) also makes it
// unreachable.
void AICarController::trackHeadway(float distance, float dt) {
    if (distance < closest_ - kHeadway) {
        closest_ = distance;
        sinceCloser_ = 0;
        return;
    }
    closest_ = std::min(closest_, distance + kHeadway);
    if ((sinceCloser_ += dt) < unreachableSeconds || unreachableSeconds <= 0) return;
    sinceCloser_ = 0;
    closest_ = kFar;
    if (onUnreachable) onUnreachable(*this);
}

// The first time it backs out with the wheels turned away from the goal's side, which swings
// the nose toward it (or round the obstacle). Further stalls in the same spot back out longer,
// on the same lock while the car keeps turning (a turn in several goes, in a narrow lane), on
// the other lock once it no longer turns; and a little longer or shorter than another car
// would, so two cars jammed nose to nose do not keep meeting again.
void AICarController::startBackingOut(const CarController& car, float angle) {
    const GameObject& o = car.gameObject();
    const Vec3 fw = o.forward();
    const float yaw = glm::degrees(std::atan2(fw.x, fw.z));
    if (stalls_ == 0) {
        reverseSteer_ = (detourLeft_ > 0 ? detourSide_ : angle) >= 0 ? -1.f : 1.f;
        stalledAt_ = o.position();
    } else {
        const float turned = std::abs(std::remainder(yaw - stalledYaw_, 360.f));
        if (turned < kStillTurning) reverseSteer_ = -reverseSteer_;
    }
    stalledYaw_ = yaw;
    ++stalls_;
    const float longer = 1.f + 0.5f * static_cast<float>(std::min(stalls_ - 1, 3));
    const float behind = std::abs(angle) > 90.f ? 1.6f : 1.f;
    reverseLeft_ = reverseSeconds * longer * behind;
    backOut_ = reverseMetres * longer * behind * engine().random().rangeClosed(0.8f, 1.2f);
    reverseFor_ = 0;
    reverseFrom_ = o.position();
    sinceProgress_ = crawling_ = 0;
    if (stalls_ >= unreachableAfterStalls && onUnreachable) onUnreachable(*this);
}

// The last resort: a car on its side, off its wheels or stuck for long is put back.
bool AICarController::restartIfHopeless(CarController& car, float dt) {
    const bool tipped = car.gameObject().up().y < kTippedUp || car.wheelsOnGround() == 0;
    tipped_ = tipped ? tipped_ + dt : 0;
    const bool lying = tippedSeconds > 0 && tipped_ > tippedSeconds;
    // Held up whichever way it drives: wedged on something, no use trying on.
    const bool wedged = heldUpBacking_ >= kWedgedAfter && stalls_ > kWedgedAfter;
    if (!lying && !wedged && !(resetAfterSeconds > 0 && stuckTotal_ > resetAfterSeconds))
        return false;
    stuckTotal_ = tipped_ = reverseLeft_ = 0;
    stalls_ = heldUpBacking_ = 0;
    haveProgress_ = false;
    car.RestartCar();
    return true;
}

void AICarController::drive(CarController& car) {
    const float dt = Time::kFixedDelta;
    const VehicleSettings& s = *settings_;
    const std::optional<Vec3> goal = destination();
    const bool touchAhead = std::exchange(touchAhead_, false);
    const bool touchBehind = std::exchange(touchBehind_, false);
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
        stalls_ = 0; // there: whatever held it up is behind it
    } else if (car.speed() > limit + 5.f) {
        gas = 0;
        brake = 1;
    } else if (car.speed() > limit) {
        gas = 0;
    }

    trackProgress(car, gas > 0, dt);
    trackHeadway(distance, dt);
    // Nose against something: no use pushing.
    const bool pressed = gas > 0 && (ahead < kFrontMargin || touchAhead) && car.speed() < kCrawl;
    if (reverseLeft_ <= 0 &&
        (pressed || (sinceProgress_ > stuckSeconds && car.speed() < kRolling) ||
         crawling_ > crawlSeconds))
        startBackingOut(car, angle);
    float wheel = steer;
    if (reverseLeft_ > 0) {
        reverseLeft_ -= dt;
        reverseFor_ += dt;
        gas = -1;
        brake = 0;
        wheel = reverseSteer_;
        // Far enough, about to back into something or held up behind as well: drive on,
        // round the side the nose has swung to.
        const float backed = glm::length(o.position() - reverseFrom_);
        const bool heldUp = reverseFor_ > kReverseGrace && car.speed() < kBackingSlow;
        if (backed > backOut_ ||
            (reverseFor_ > kRearGrace && (touchBehind || roomBehind(car) < kRearMargin)))
            reverseLeft_ = heldUpBacking_ = 0;
        else if (heldUp) {
            reverseLeft_ = 0;
            ++heldUpBacking_;
        }
        if (reverseLeft_ <= 0) {
            // Should the way still be blocked, it goes round the side the nose swung to.
            detourSide_ = -reverseSteer_;
            sinceDetour_ = 0;
        }
    }
    if (restartIfHopeless(car, dt)) return;
    car.setInputs({gas, brake, 0, wheel, 0});
}

CarInputs AICarController::advise(CarController& car) {
    const CarInputs kept = car.inputs();
    drive(car);
    const CarInputs advice = car.inputs();
    car.setInputs(kept);
    return advice;
}

} // namespace wa
