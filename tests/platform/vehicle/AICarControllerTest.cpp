/*
 * Drives AI cars through small physical courses and judges them by what the car does: where it
 * gets, how long it stalls and which inputs it receives. A test builds its obstacles first, adds a
 * car and its controller, sets a goal and then steps the simulation in ticks of 0.02 s. Rules that
 * belong to the game, such as whether the AI may drive or where a restarted car goes, are
 * installed as hooks on the fixture's settings. Time limits are simulated seconds, so they bound
 * the driving and not the speed of the machine.
 */
#include "VehicleFixture.h"

#include "platform/vehicle/AICarController.h"

#include <vector>

namespace wa::test {
namespace {

// Adds obstacle building and AI set-up to the vehicle fixture. Blocks are placed by their centre
// and have a collider but no rigidbody, so cars cannot push them away.
struct AICarControllerTest : VehicleFixture {
    GameObject& block(const Vec3& at, const Vec3& size) {
        GameObject& b = h.scene().createObject("block");
        b.setPosition(at);
        b.addComponent<BoxCollider>().size = size;
        return b;
    }
    // An 80 m square walled arena with a few obstacles.
    void arena() {
        // The walls are 82 m long and stand 40 m from the centre, so they overlap at the corners
        // and leave no gap to escape through.
        block({0, 1.5f, 40}, {82, 3, 1});
        block({0, 1.5f, -40}, {82, 3, 1});
        block({40, 1.5f, 0}, {1, 3, 82});
        block({-40, 1.5f, 0}, {1, 3, 82});
        block({0, 1, 0}, {6, 2, 6});
        block({20, 1, 5}, {2, 2, 12});
        block({-15, 1, -20}, {10, 2, 2});
    }
    // The controller goes on the car's own object, so tests can also fetch it from there later.
    AICarController& bot(CarController& c) {
        auto& ai = c.gameObject().addComponent<AICarController>();
        return ai;
    }
};

TEST_F(AICarControllerTest, ChasesAListOfPointsAroundAnArenaWithoutGettingStuck) {
    arena();
    CarController& c = car({-30, 0, -30});
    AICarController& ai = bot(c);
    const Vec3 targets[] = {{30, 0, 30}, {-30, 0, 30}, {30, 0, -30}, {-30, 0, -30},
                            {0, 0, 25},  {25, 0, -5},  {-30, 0, 0}};
    std::size_t next = 0;
    ai.setChasePoint(targets[0]);
    float still = 0, longestStill = 0;
    for (int i = 0; i < 3000 && next < std::size(targets); ++i) { // 60 s
        steps(1);
        const Vec3 p = c.gameObject().position();
        // Height is left out, since the car's body need not sit at the target's y of 0.
        if (glm::length(Vec2(p.x - targets[next].x, p.z - targets[next].z)) < 5.f) {
            // The next point is handed over in the same tick that the last one is reached. The
            // bound is checked after the increment, so reaching the final target ends the loop
            // without reading past the array.
            if (++next < std::size(targets)) ai.setChasePoint(targets[next]);
        }
        // Counts time spent below 2 m/s without a break, and one faster tick clears it. Stops of 2
        // s and 1.5 s with movement between them therefore give a longest of 2 s, not 3.5 s.
        still = c.speed() < 2.f ? still + 0.02f : 0.f;
        longestStill = std::max(longestStill, still);
    }
    EXPECT_EQ(next, std::size(targets)) << "targets reached in 60 s";
    EXPECT_LT(longestStill, 3.f);
    EXPECT_TRUE(c.isAI);
}

TEST_F(AICarControllerTest, FollowsAMovingTargetObject) {
    CarController& c = car({0, 0, 0});
    AICarController& ai = bot(c);
    GameObject& prey = h.scene().createObject("prey");
    prey.setPosition({-40, 0, 60});
    ai.setChaseTarget(&prey);
    // The prey is about 72 m away, so coming within 10 m in 8 s takes an average of nearly 8 m/s,
    // including the turn towards it.
    seconds(8);
    EXPECT_LT(glm::length(c.gameObject().position() - prey.position()), 10.f);
    prey.setPosition({60, 0, -20});
    seconds(15);
    EXPECT_LT(glm::length(c.gameObject().position() - prey.position()), 10.f);
    // The controller must notice that its target is gone, report none and bring the car to rest,
    // not drive on to the last known place.
    h.scene().destroy(prey);
    seconds(3);
    EXPECT_EQ(ai.chaseTarget(), nullptr);
    EXPECT_LT(c.speed(), 1.f) << "with nothing to chase it stops";
}

TEST_F(AICarControllerTest, DrivesOnlyWhileTheGameAndTheCarAllowIt) {
    bool allowed = false;
    // The rule reads the flag by reference, so changing it later takes effect without installing
    // the hook again. The token is kept in a variable for the whole test.
    HookToken aiMayDriveRule = settings.aiMayDrive.install([&] { return allowed; });
    CarController& c = car();
    bot(c).setChasePoint({0, 0, 100});
    seconds(2);
    EXPECT_LT(c.speed(), 0.5f);
    allowed = true;
    seconds(2);
    EXPECT_GT(c.speed(), 10.f);
    AICarController& ai = *c.gameObject().getComponent<AICarController>();
    ai.mode = AICarController::Mode::Stop;
    steps(1);
    EXPECT_EQ(c.brakeInput, 1.f) << "told to stop, it brakes";
    ai.mode = AICarController::Mode::Chase;
    ai.clearChase();
    steps(1);
    EXPECT_EQ(c.gasInput, 0.f) << "nothing to chase";
    ai.setChasePoint({0, 0, 100});
    steps(1);
    // The tick before this one gave the car a chase point again, so the zero gas below comes from
    // the car being barred and not from a lack of anything to chase.
    c.canControl = false;
    const float was = c.speed();
    seconds(2);
    EXPECT_EQ(c.gasInput, 0.f);
    EXPECT_LT(c.speed(), was - 3.f) << "a car that may not be driven coasts";
}

TEST_F(AICarControllerTest, SteersRoundAWallAcrossItsPath) {
    // The wall covers x from -15 to 15, so the car has to leave its straight line by a wide margin
    // to get past an end.
    block({0, 1, 8}, {30, 2, 1});
    CarController& c = car();
    bot(c).setChasePoint({0, 0, 40}); // straight through the wall
    seconds(15);
    EXPECT_GT(c.gameObject().position().z, 30.f);
}

TEST_F(AICarControllerTest, BacksOutOfADeadEnd) {
    // An alley barely wider than the car, closed ahead; the goal lies beyond its end.
    block({1.6f, 1, 2}, {0.4f, 2, 14});
    block({-1.6f, 1, 2}, {0.4f, 2, 14});
    block({0, 1, 9}, {3.6f, 2, 0.4f});
    CarController& c = car();
    AICarControllerTest::bot(c).setChasePoint({0, 0, 40});
    AICarController& ai = *c.gameObject().getComponent<AICarController>();
    bool backed = false;
    for (int i = 0; i < 600 && !backed; ++i) { // 12 s
        steps(1);
        backed = ai.backingOut();
    }
    ASSERT_TRUE(backed);
    // Backing out is detected as soon as it is decided, before the car need be moving backwards.
    // The next 40 ticks, 0.8 s, give it time to pick up speed, which counts as negative in
    // reverse.
    float lowest = 0;
    for (int i = 0; i < 40; ++i) {
        steps(1);
        lowest = std::min(lowest, c.forwardSpeed());
    }
    EXPECT_LT(lowest, -3.f) << "rolling backwards";
}

TEST_F(AICarControllerTest, RestartsACarStuckForGood) {
    int restarts = 0;
    // This hook only counts and leaves the car in the pen, so the car can get stuck again and be
    // restarted more than once. That is why the check below is for at least one.
    HookToken placeOnRestartRule =
        settings.placeOnRestart.install([&](CarController&) { ++restarts; });
    // A pen barely larger than the car.
    block({0, 1, 2.55f}, {4, 2, 0.5f});
    block({0, 1, -2.45f}, {4, 2, 0.5f});
    block({1.8f, 1, 0}, {0.5f, 2, 6});
    block({-1.8f, 1, 0}, {0.5f, 2, 6});
    CarController& c = car();
    AICarController& ai = bot(c);
    ai.resetAfterSeconds = 4;
    ai.setChasePoint({0, 0, 50});
    seconds(12);
    EXPECT_GE(restarts, 1);
}

// Drives `c` toward `goal` for up to `limit` seconds; how long it went at most without
// getting 2 m from where it last was, and whether it got within 5 m of the goal.
struct Trip {
    float longestStall = 0;
    bool arrived = false;
};

// The car must already have an AI controller. Progress is measured from an anchor that moves only
// when the car is 2 m away from it, so rocking 1.5 m back and forth counts as stalling however
// fast it is. Arrival ignores height and ends the run early.
Trip driveTo(AICarControllerTest& t, CarController& c, const Vec3& goal, float limit) {
    Trip run;
    c.gameObject().getComponent<AICarController>()->setChasePoint(goal);
    Vec3 anchor = c.gameObject().position();
    float since = 0;
    for (int i = 0; i < static_cast<int>(limit / 0.02f) && !run.arrived; ++i) {
        t.steps(1);
        const Vec3 p = c.gameObject().position();
        since += 0.02f;
        if (glm::distance(p, anchor) >= 2) {
            anchor = p;
            since = 0;
        }
        run.longestStall = std::max(run.longestStall, since);
        run.arrived = glm::length(Vec2(p.x - goal.x, p.z - goal.z)) < 5;
    }
    return run;
}

TEST_F(AICarControllerTest, GetsPastAPostNarrowerThanTheCarDeadAhead) {
    // Between the corner feelers of the car; a post this thin used to be rammed.
    block({0, 1.5f, 12}, {0.4f, 3, 0.4f});
    CarController& c = car();
    bot(c);
    const Trip run = driveTo(*this, c, {0, 0, 40}, 20);
    EXPECT_TRUE(run.arrived);
    EXPECT_LT(run.longestStall, 3.f);
}

TEST_F(AICarControllerTest, TurnsRoundInALaneBarelyLongerThanTheCar) {
    // Facing the wall of a lane 6 m across; the goal is down the lane, to the right. Turning
    // takes a few goes back and forth on the spot.
    block({0, 1, 3.5f}, {60, 2, 1});
    block({0, 1, -3.5f}, {60, 2, 1});
    CarController& c = car();
    bot(c);
    const Trip run = driveTo(*this, c, {25, 0, 0}, 25);
    EXPECT_TRUE(run.arrived);
    // Shuffling within 2 m counts as a stall for driveTo, so the limit is looser here than for the
    // post, where the car should keep moving.
    EXPECT_LT(run.longestStall, 6.f);
}

TEST_F(AICarControllerTest, TwoCarsNoseToNoseGetPastEachOther) {
    CarController& a = car({0, 0, 0});
    CarController& b = car({0, 0, 7}, defaultCarDef(), 180);
    bot(a).setChasePoint({0, 0, 40});
    bot(b).setChasePoint({0, 0, -33});
    bool aThere = false, bThere = false;
    for (int i = 0; i < 1000 && !(aThere && bThere); ++i) { // 20 s
        steps(1);
        // Each flag stays set once its car has passed, because the two need not be there at the
        // same moment. Both lines are 5 m short of that car's goal.
        aThere = aThere || a.gameObject().position().z > 35;
        bThere = bThere || b.gameObject().position().z < -28;
    }
    EXPECT_TRUE(aThere);
    EXPECT_TRUE(bThere);
}

TEST_F(AICarControllerTest, ReportsATargetItKeepsStallingOnAndTakesTheNewOne) {
    // The goal is inside a closed box; the hook hands it one in the open.
    block({0, 1, 30}, {12, 2, 1});
    block({0, 1, 42}, {12, 2, 1});
    block({6, 1, 36}, {1, 2, 12});
    block({-6, 1, 36}, {1, 2, 12});
    CarController& c = car();
    AICarController& ai = bot(c);
    int reports = 0;
    ai.onUnreachable = [&](AICarController& self) {
        ++reports;
        // The new goal is set from inside the callback, while the controller is still reporting.
        // Exactly one report is expected, so the stalls counted against the old goal must not
        // carry over to the new one.
        self.setChasePoint({-30, 0, 10});
    };
    ai.setChasePoint({0, 0, 36});
    bool there = false;
    for (int i = 0; i < 1500 && !there; ++i) { // 30 s
        steps(1);
        const Vec3 p = c.gameObject().position();
        there = glm::length(Vec2(p.x + 30, p.z - 10)) < 5;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(there);
}

TEST_F(AICarControllerTest, RestartsACarLyingOnItsSide) {
    int restarts = 0;
    HookToken placeOnRestartRule = settings.placeOnRestart.install([&](CarController& car) {
        ++restarts;
        // Unlike a hook that only counts, this one puts the car upright again, so the cause is
        // gone and a single restart is expected.
        car.gameObject().setPositionAndRotation({0, 0.5f, 0}, Quat(1, 0, 0, 0));
    });
    CarController& c = car({0, 1.5f, 0});
    c.gameObject().setRotation(eulerToQuat({0, 0, 90}));
    AICarController& ai = bot(c);
    ai.setChasePoint({0, 0, 50});
    // The wait follows the controller's own setting, with 1.5 s on top for the car to drop and
    // settle after the restart.
    seconds(ai.tippedSeconds + 1.5f);
    EXPECT_EQ(restarts, 1);
    EXPECT_GT(c.gameObject().up().y, 0.9f);
}

TEST_F(AICarControllerTest, SwitchingTheAIOffHandsTheCarBackAtRest) {
    CarController& c = car();
    AICarController& ai = bot(c);
    ai.setChasePoint({0, 0, 100});
    seconds(1);
    EXPECT_TRUE(c.isAI);
    // No tick runs between switching off and the checks, so the car must be handed back at once
    // and with its gas released.
    ai.setEnabled(false);
    EXPECT_FALSE(c.isAI);
    EXPECT_EQ(c.gasInput, 0.f);
}

TEST_F(AICarControllerTest, AnAdviserLeavesTheWheelToTheCarsDriver) {
    CarController& c = car();
    auto& ai = c.gameObject().addComponent<AICarController>();
    // The flag is changed while the controller is off, so that it is already in place when
    // enabling decides who drives.
    ai.setEnabled(false);
    ai.takesTheWheel = false;
    ai.setEnabled(true);
    ai.setChasePoint({30, 0, 30}); // ahead and to the right
    seconds(0.5);
    EXPECT_FALSE(c.isAI);
    // The value points left while the advice must point right, so an adviser that wrote to the
    // car's input would be caught by the last check.
    c.steerInput = -0.25f;
    const CarInputs advice = ai.advise(c);
    EXPECT_GT(advice.gas, 0.f);
    EXPECT_GT(advice.steer, 0.f);
    EXPECT_EQ(c.steerInput, -0.25f) << "the car's own input is left alone";
}

} // namespace
} // namespace wa::test
