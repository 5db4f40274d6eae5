/*
 * Drives cars over flat ground in 0.02 s steps and checks the motion that results, from settling
 * on the springs to top speed, braking, turning and explosion impulses. Requests go through one
 * shared driver record, which the fixture's input rule copies into a player car's inputs during a
 * step, so a change to it shows only after stepping. Because that record serves all player cars,
 * tests that compare runs destroy one car before driving the next. Car speeds are in km/h, body
 * velocities in m/s.
 */
#include "VehicleFixture.h"

#include <cmath>

namespace wa::test {
namespace {

using CarControllerTest = VehicleFixture;

TEST_F(CarControllerTest, SettlesUprightOnItsWheelsAndComesToRest) {
    CarController& c = car({0, 0.3f, 0});
    seconds(4);
    const GameObject& o = c.gameObject();
    EXPECT_EQ(c.wheelsOnGround(), 4);
    EXPECT_LT(angleBetween(o.up(), kUp), 1.5f);
    EXPECT_LT(c.speed(), 0.3f);
    // Resting on its springs: the origin sits about the spring sag below the ground line.
    EXPECT_NEAR(o.position().y, -0.11f, 0.05f);
    EXPECT_NEAR(o.position().x, 0, 0.02f);
    EXPECT_NEAR(o.position().z, 0, 0.05f);
}

TEST_F(CarControllerTest, ReachesItsTopSpeedAndHoldsIt) {
    for (float top : {120.f, 160.f, 220.f}) {
        CarDef def;
        def.maxSpeed = top;
        CarController& c = car({top * 2, 0, 0}, def);
        driver = CarInputs{};
        driver.gas = 1;
        float fastest = 0;
        // The longest run fits the ground: 220 km/h is 61 m/s, so 30 s covers at most about 1,840
        // m, and the ground reaches 2,000 m from its centre.
        for (int i = 0; i < 1500; ++i) { // 30 s
            steps(1);
            fastest = std::max(fastest, c.forwardSpeed());
        }
        EXPECT_NEAR(c.forwardSpeed(), top, 4.f) << top;
        EXPECT_LE(fastest, top + 1.f) << top;
        EXPECT_LT(angleBetween(c.gameObject().up(), kUp), 3.f);
        h.scene().destroy(c.gameObject());
    }
}

TEST_F(CarControllerTest, SpeedAndDirectionReadBackwardsWhenReversing) {
    CarController& c = car();
    driver.gas = -1;
    seconds(8);
    EXPECT_EQ(c.direction(), -1);
    EXPECT_LT(c.forwardSpeed(), -30.f);
    EXPECT_NEAR(c.speed(), c.def.reverseSpeed, 3.f);
    // At yaw 0 the car faces +Z, so reversing takes it to negative z.
    EXPECT_LT(c.gameObject().position().z, -20.f);
}

TEST_F(CarControllerTest, BrakePedalBacksTheCarUpOnceItStopsWhenGasIsNegative) {
    CarController& c = car();
    driver.gas = -1;
    driver.brake = 1;
    seconds(3);
    EXPECT_EQ(c.direction(), -1) << "brake does not hold a car that asks to reverse";
}

TEST_F(CarControllerTest, BrakeTorqueFollowsTheBrakeRule) {
    CarController& c = car();
    HookToken brakeMultiplierRule = settings.brakeMultiplier.install(5);
    steps(2);
    struct Case {
        float brake, handbrake;
        float front, rear; // N·m per wheel
    } cases[] = {
        {1.f, 0.f, 1200 * 5.f, 600 * 5.f},
        {0.5f, 0.f, 600 * 5.f, 300 * 5.f},
        {2.f, 0.f, 1200 * 5.f, 600 * 5.f}, // the input is clamped to 0..1
        {0.5f, 1.f, 600 * 5.f, 4000.f},    // handbrake: the car's own, unscaled torque
        {0.f, 0.1f, 0.f, 0.f},             // 0.1 is not above 0.1
        {0.f, 0.11f, 0.f, 4000.f},
    };
    // A half brake gives each front wheel 0.5 × 1200 × 5 = 3000 N·m. With the handbrake on as
    // well, the rear value is 4000 and not 1500 + 4000, so the handbrake replaces the rear brake
    // torque rather than adding to it.
    for (const Case& k : cases) {
        driver = CarInputs{};
        driver.brake = k.brake;
        driver.handbrake = k.handbrake;
        steps(1);
        for (std::size_t w = 0; w < 4; ++w)
            EXPECT_FLOAT_EQ(c.wheelBrakeTorque(w), c.def.wheels[w].front ? k.front : k.rear)
                << "brake " << k.brake << " handbrake " << k.handbrake << " wheel " << w;
    }
}

TEST_F(CarControllerTest, ALargerBrakeMultiplierStopsSooner) {
    float distance[2];
    const float multipliers[2] = {1, 5};
    for (int i = 0; i < 2; ++i) {
        HookToken brakeMultiplierRule = settings.brakeMultiplier.install(multipliers[i]);
        CarController& c = car({i * 50.f, 0, 0});
        speedUpTo(c, 100);
        // speedUpTo also returns when its 30 s run out, so a car that is still too slow must end
        // the test before a shorter stop is measured.
        ASSERT_GE(c.speed(), 100.f);
        const float from = c.gameObject().position().z;
        driver = CarInputs{};
        driver.brake = 1;
        // The limit of 1000 steps, or 20 s, ends the loop for a car that does not stop; the speed
        // check below then fails.
        for (int s = 0; s < 1000 && c.speed() > 0.5f; ++s)
            steps(1);
        distance[i] = c.gameObject().position().z - from;
        EXPECT_LT(c.speed(), 0.5f);
        h.scene().destroy(c.gameObject());
    }
    EXPECT_LT(distance[1], distance[0] * 0.7f);
    EXPECT_GT(distance[1], 15.f) << "the tyres still limit a full stop from 100 km/h";
}

// Heading change and sideways slip after a second of turning at speed.
struct TurnResult {
    float turned; // degrees
    float slip;   // degrees between heading and travel at the end
};

// Measures one turn. The run-up comes first because speedUpTo overwrites the driver; only then are
// steering and handbrake set and held for one second. The driver is left as set, so callers can
// still read the car in mid-turn.
TurnResult turn(VehicleFixture& f, CarController& c, float startKmh, float steer, float help,
                float handbrake) {
    c.setSteeringHelp(help);
    f.speedUpTo(c, startKmh);
    const float start = VehicleFixture::heading(c.gameObject());
    f.driver = CarInputs{};
    f.driver.steer = steer;
    f.driver.handbrake = handbrake;
    f.driver.gas = handbrake > 0 ? 0.f : 0.6f;
    f.seconds(1);
    const GameObject& o = c.gameObject();
    const Vec3 v = c.body()->velocity();
    TurnResult r;
    // Headings wrap at 180 degrees, so a plain subtraction would not do: from 170 to -170 it gives
    // 340 for a turn of 20.
    r.turned = std::abs(deltaAngle(start, VehicleFixture::heading(o)));
    // Below 1 m/s the direction of travel means little, and a zero vector has none, so slip counts
    // as 0. Dropping y keeps bounce and pitch out of the angle.
    r.slip = glm::length(v) > 1
                 ? angleBetween(Vec3(v.x, 0, v.z), Vec3(o.forward().x, 0, o.forward().z))
                 : 0.f;
    return r;
}

TEST_F(CarControllerTest, HandbrakeMakesTheRearSlideOut) {
    CarController& a = car({0, 0, 0});
    const TurnResult grip = turn(*this, a, 70, 0.5f, 0.5f, 0);
    h.scene().destroy(a.gameObject());
    CarController& b = car({60, 0, 0});
    const TurnResult slide = turn(*this, b, 70, 0.5f, 0.5f, 1);
    EXPECT_GT(slide.slip, grip.slip + 8.f);
    EXPECT_GT(slide.turned, grip.turned);
    EXPECT_GT(b.skid(), 0.3f);
    EXPECT_TRUE(b.sound(CarSound::Skid).playing);
}

TEST_F(CarControllerTest, SteeringHelpTurnsTheCarMoreSharplyAtSpeed) {
    float turned[3];
    const float helps[3] = {0, 0.5f, 1};
    for (int i = 0; i < 3; ++i) {
        CarController& c = car({i * 80.f, 0, 0});
        turned[i] = turn(*this, c, 110, 1, helps[i], 0).turned;
        h.scene().destroy(c.gameObject());
    }
    EXPECT_GT(turned[1], turned[0] + 2.f);
    EXPECT_GT(turned[2], turned[1] + 2.f);
}

TEST_F(CarControllerTest, SteeringRightTurnsRight) {
    CarController& c = car();
    speedUpTo(c, 30);
    driver.steer = 1;
    seconds(1);
    EXPECT_GT(heading(c.gameObject()), 20.f) << "yaw grows: +Z turns toward +X";
    EXPECT_GT(c.gameObject().position().x, 1.f);
}

TEST_F(CarControllerTest, AStoppedEngineDoesNotDriveTheCar) {
    CarController& c = car();
    c.stopEngine();
    driver.gas = 1;
    seconds(2);
    EXPECT_LT(c.speed(), 0.5f);
    // The gas is still at 1, so starting the engine is the single change between the standing car
    // and the moving one.
    c.toggleEngine();
    EXPECT_TRUE(c.engineRunning());
    seconds(2);
    EXPECT_GT(c.speed(), 20.f);
}

TEST_F(CarControllerTest, ACarThatMayNotBeDrivenIgnoresItsDriver) {
    CarController& c = car();
    c.canControl = false;
    driver.gas = 1;
    driver.steer = 1;
    seconds(2);
    EXPECT_LT(c.speed(), 0.5f);
}

TEST_F(CarControllerTest, ExplosionThrowsCloserCarsFaster) {
    const float distances[] = {2.f, 5.f, 9.f};
    CarController* cars[3];
    for (int i = 0; i < 3; ++i)
        cars[i] = &car({i * 30.f, 0, 0});
    seconds(2);
    for (int i = 0; i < 3; ++i) {
        // The blast point lies on the car's -X side: for the first car 0.9 + 2 = 2.9 m from its
        // origin, so the push is toward +X.
        const Vec3 side = cars[i]->gameObject().position() + Vec3(-0.9f - distances[i], 0.5f, 0);
        cars[i]->body()->addExplosionForce(30000, side, 10, 1, ForceMode::Impulse);
    }
    float speed[3];
    // No step runs between the impulses and this reading, so it shows what the impulses gave
    // before gravity or tyres act.
    for (int i = 0; i < 3; ++i)
        speed[i] = glm::length(cars[i]->body()->velocity());
    EXPECT_GT(speed[0], speed[1]);
    EXPECT_GT(speed[1], speed[2]);
    EXPECT_GT(speed[2], 0.5f);
    EXPECT_GT(cars[0]->body()->velocity().x, 0) << "away from the blast";
    EXPECT_GT(cars[0]->body()->velocity().y, 0) << "and upwards";
}

TEST_F(CarControllerTest, ANewDefAppliedWhileLiveRebuildsTheCar) {
    CarController& c = car();
    seconds(2);
    const float before = c.gameObject().position().y;
    // The ground holds the wheels, so lowering them in the def lifts the body: an origin at -0.11
    // settles near 0.09.
    for (WheelDef& w : c.def.wheels)
        w.position.y -= 0.2f; // wheels lower under the body
    c.applyDef();
    seconds(2);
    EXPECT_NEAR(c.gameObject().position().y - before, 0.2f, 0.02f) << "rides 20 cm higher";
    EXPECT_EQ(c.wheelsOnGround(), 4);
}

TEST_F(CarControllerTest, VisualWheelsFollowTheSuspension) {
    // Built with setupCar and not car(), so that the wheel models are in place before the engine
    // starts and the first step runs.
    GameObject& root = h.scene().createObject("car");
    CarController& c = setupCar(root);
    for (int i = 0; i < 4; ++i)
        c.wheelModels.push_back(h.scene().createObject("wheel", &root).ref());
    c.startEngine();
    seconds(2);
    for (int i = 0; i < 4; ++i) {
        const GameObject& w = *c.wheelModels[static_cast<std::size_t>(i)].get();
        EXPECT_NEAR(w.position().y, c.def.wheelRadius, 0.02f) << "on the ground";
        EXPECT_NEAR(w.position().x, c.def.wheels[static_cast<std::size_t>(i)].position.x, 0.02f);
    }
    speedUpTo(c, 20);
    // Local rotation leaves out the car's own turning. At 20 km/h three steps cover about 0.33 m,
    // which must show as roll.
    const Quat spun = c.wheelModels[2].get()->localRotation();
    steps(3);
    EXPECT_GT(angleBetween(spun * kUp, c.wheelModels[2].get()->localRotation() * kUp), 5.f)
        << "the wheel rolls";
}

} // namespace
} // namespace wa::test
