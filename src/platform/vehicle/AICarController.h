// AICarController: drives its car toward a chase target (an object, or else a point).
// It steers at the target, throttles, brakes before sharp turns, steers away from walls and
// cars seen by five feeler rays, and backs out when its nose or tail is pressed against
// something, it makes no progress or it crawls while throttling. Each further stall in the
// same spot backs out farther, on the same lock while the car keeps turning (a turn in several
// goes) and on the other once it does not. A target it keeps stalling on, or gets no closer
// to for long, is reported through `onUnreachable`. As a last resort it restarts the car
// (CarController::RestartCar) when it lies on its side or stays stuck for long.
// It drives only while the car may be driven (canControl) and VehicleSettings::aiMayDrive
// allows; otherwise it leaves the pedals at rest. The car calls drive() each physics step
// while its AI flag is set; switching this component on sets the flag, off clears it.
// With `takesTheWheel` off it only advises: the flag stays clear, the car keeps its own
// driver, and advise() tells what it would do this step (a built-in driver that has to go
// through the player's controls).
// Does not: choose targets (the game does). Depends on: core, physics.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/vehicle/VehicleSettings.h"

#include <functional>
#include <optional>

namespace wa {

class CarController;
class VehicleSettings;

class AICarController : public Component {
public:
    enum class Mode : std::uint8_t { Chase, Stop };
    Mode mode = Mode::Chase;

    float arriveDistance = 4.f;              // m: closer than this it lets the car roll
    float approachDeceleration = 5.f;        // m/s²: it keeps a speed it can stop from at the goal
    float sharpTurnAngle = 45.f;             // degrees off the nose that count as a sharp turn
    float sharpTurnSpeed = 45.f;             // km/h above which it brakes for a sharp turn
    float feelerLength = 8.f;                // m at standstill; grows by `feelerPerKmh` with speed
    float feelerPerKmh = 0.2f;               // m per km/h
    std::uint32_t obstacleMask = kAllLayers; // what the feelers see: scenery and other cars
    float stuckSeconds = 1.2f;               // without 1 m of progress, under 5 km/h: back out
    float crawlSeconds = 1.2f;               // throttling below 4 km/h this long: back out
    float reverseMetres = 3.f;               // how far it first backs out; more on each stall
    float reverseSeconds = 2.f;              // and at most how long
    float resetAfterSeconds = 8.f;           // stuck this long in all: restart the car (0: never)
    float tippedSeconds = 2.f;               // on its side or off its wheels: restart (0: never)
    int unreachableAfterStalls = 2;          // stalls in a row that make the target unreachable
    float unreachableSeconds = 10.f;         // as does this long without getting 3 m closer
    // Called when the target counts as unreachable; the game may pick a new one. Until it
    // does, the AI keeps trying.
    std::function<void(AICarController&)> onUnreachable;
    bool takesTheWheel = true; // set before switching the component on

    void setChaseTarget(GameObject* target);
    void setChasePoint(const Vec3& point);
    void clearChase();
    GameObject* chaseTarget() const { return target_.get(); }
    // Where it heads: the target's position, else the point; none without either.
    std::optional<Vec3> destination() const;
    bool backingOut() const { return reverseLeft_ > 0; }

    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

    // One driving step: writes the car's inputs.
    void drive(CarController& car);
    // One driving step as advice: what drive() would write, the car's inputs left as they were.
    CarInputs advise(CarController& car);

private:
    struct Feelers {
        float left = 1, ahead = 1, right = 1; // free share of each feeler, 1: nothing there
        float reach = 0;                      // m, the feelers' length now
    };
    Feelers feel(const CarController& car) const;
    float roomBehind(const CarController& car) const; // m, up to kRearReach
    float steerFor(const Feelers& f, float toGoal, float dt);
    void trackProgress(CarController& car, bool wantsToMove, float dt);
    void trackHeadway(float distance, float dt);
    void startBackingOut(const CarController& car, float angle);
    bool restartIfHopeless(CarController& car, float dt);

    const VehicleSettings* settings_ = nullptr;
    ObjectRef target_;
    std::optional<Vec3> point_;
    Vec3 progressAt_{0}, stalledAt_{0}, reverseFrom_{0};
    float sinceProgress_ = 0, stuckTotal_ = 0, reverseLeft_ = 0, reverseSteer_ = 0;
    float crawling_ = 0, tipped_ = 0, reverseFor_ = 0; // s
    float closest_ = 1e9f, sinceCloser_ = 0;           // m to the goal at best, s since
    float backOut_ = 0;                                // m to back out this time
    float stalledYaw_ = 0;                             // degrees, heading at the last stall
    int stalls_ = 0, heldUpBacking_ = 0;               // stalls, and back-outs held up, in this run
    bool touchAhead_ = false,
         touchBehind_ = false;                  // pushed on the nose or tail since the last step
    float detourLeft_ = 0, sinceDetour_ = 1e9f; // s
    float detourSide_ = 1;                      // 1: round the right, -1: round the left
    bool haveProgress_ = false;
};

} // namespace wa
