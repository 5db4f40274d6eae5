/*
 * Checks the points where rules from outside act on the cars: pedals, driver input, holding still,
 * restart placement, impacts and sounds. A rule is installed on the shared settings and is tied to
 * the token that install returns; resetting the token takes the rule away, and the cars fall back
 * to their own behaviour. The wall tests install recording rules before building a car, drive it
 * with the fixture's driver and then check the recorded lists.
 */
#include "VehicleFixture.h"

#include "platform/vehicle/PedalButton.h"

#include <vector>

namespace wa::test {
namespace {

using CarHooksTest = VehicleFixture;

TEST_F(CarHooksTest, PedalButtonsRiseWhileHeldAndFallWhenLetGo) {
    GameObject& hud = h.scene().createObject("hud");
    auto& gas = hud.addComponent<PedalButton>();
    gas.kind = PedalKind::Gas;
    h.step(0);
    gas.pressed = true;
    for (int i = 0; i < 5; ++i)
        h.step(0.02); // 0.1 s at 5/s
    EXPECT_NEAR(gas.input(), 0.5f, 1e-4f);
    // Another 0.2 s at 5/s would bring 0.5 to 1.5, but the value stops at 1. The fall below starts
    // from there: 1 - 0.1 × 8 = 0.2.
    for (int i = 0; i < 10; ++i)
        h.step(0.02);
    EXPECT_FLOAT_EQ(gas.input(), 1.f);
    gas.pressed = false;
    for (int i = 0; i < 5; ++i)
        h.step(0.02); // falls at 8/s
    EXPECT_NEAR(gas.input(), 0.2f, 1e-4f);
    EXPECT_NEAR(settings.pedal(PedalKind::Gas), 0.2f, 1e-4f);
    // No step follows, so the pedal must read exactly 0 at once instead of falling at its usual
    // rate.
    hud.setActive(false);
    EXPECT_EQ(settings.pedal(PedalKind::Gas), 0.f) << "a hidden button gives nothing";
}

TEST_F(CarHooksTest, WithoutRulesThePedalButtonsDriveThePlayerCar) {
    // The fixture's scripted rule would overwrite what the pedals ask, so it has to go first.
    playerInputRule_.reset();
    GameObject& hud = h.scene().createObject("hud");
    PedalButton* buttons[4];
    for (PedalKind k : {PedalKind::Gas, PedalKind::Brake, PedalKind::Left, PedalKind::Right}) {
        auto& b = h.scene().createObject("button", &hud).addComponent<PedalButton>();
        b.kind = k;
        // Slots follow the enum's values; the presses below count on gas at 0, left at 2 and right
        // at 3.
        buttons[static_cast<int>(k)] = &b;
    }
    CarController& c = car();
    buttons[0]->pressed = true;
    buttons[3]->pressed = true;
    seconds(2);
    EXPECT_FLOAT_EQ(c.gasInput, 1.f);
    EXPECT_FLOAT_EQ(c.steerInput, 1.f);
    EXPECT_GT(c.speed(), 20.f);
    EXPECT_GT(heading(c.gameObject()), 10.f);
    buttons[2]->pressed = true; // left and right together cancel
    seconds(1);
    EXPECT_FLOAT_EQ(c.steerInput, 0.f);
}

TEST_F(CarHooksTest, InputRulesReachOnlyDriveablePlayerCars) {
    CarController& player = car({0, 0, 0});
    CarController& bot = car({10, 0, 0});
    bot.isAI = true;
    CarController& parked = car({20, 0, 0});
    parked.canControl = false;
    std::vector<CarController*> asked;
    HookToken playerInputRule = settings.playerInput.install([&](CarController& c, CarInputs& in) {
        asked.push_back(&c);
        in.gas = 0.5f;
        in.boost = 1;
    });
    steps(3);
    // Three steps give three entries. Comparing the whole list also rules out a call for the AI
    // car or the one that may not be driven.
    EXPECT_EQ(asked, (std::vector<CarController*>{&player, &player, &player}));
    EXPECT_FLOAT_EQ(player.gasInput, 0.5f);
    EXPECT_TRUE(player.sound(CarSound::Nitro).playing);
}

TEST_F(CarHooksTest, HoldStillIgnoresTheDriverAndLetsTheCarsCoastToAStop) {
    bool over = false;
    // The rule captures the flag by reference, so setting it later turns the hold on without a new
    // install.
    HookToken holdStillRule = settings.holdStill.install([&] { return over; });
    CarController& c = car();
    speedUpTo(c, 80);
    over = true;
    driver.gas = 1;
    driver.steer = 1;
    steps(1);
    EXPECT_EQ(c.gasInput, 0.f);
    EXPECT_EQ(c.steerInput, 0.f);
    // The driver asks for no handbrake; the hold sets it to 1 in place of the driver's 0.
    EXPECT_EQ(c.handbrakeInput, 1.f);
    seconds(8);
    EXPECT_LT(c.speed(), 0.5f);
    EXPECT_TRUE(c.engineRunning()) << "holding still does not stop the engine";
}

TEST_F(CarHooksTest, RestartPlacesTheCarThroughTheHookAndCancelsItsMotion) {
    HookToken placeOnRestartRule = settings.placeOnRestart.install([](CarController& c) {
        c.gameObject().setPositionAndRotation({50, 0.2f, 50}, eulerToQuat({0, 90, 0}));
    });
    CarController& c = car();
    speedUpTo(c, 60);
    c.RestartCar();
    EXPECT_EQ(c.body()->velocity(), Vec3(0));
    EXPECT_EQ(c.body()->angularVelocity(), Vec3(0));
    // speedUpTo left the gas at 1, which would drive the car off its new place.
    driver = CarInputs{};
    seconds(1);
    EXPECT_NEAR(c.gameObject().position().x, 50.f, 0.1f);
    EXPECT_NEAR(c.gameObject().position().z, 50.f, 0.1f);
    EXPECT_NEAR(heading(c.gameObject()), 90.f, 1.f);
    EXPECT_LT(c.speed(), 1.f);
    placeOnRestartRule.reset();
    c.RestartCar(); // without a hook it stays where it is
    EXPECT_NEAR(c.gameObject().position().x, 50.f, 0.1f);
}

// The wall is centred at z 30 and 1 m thick, so its near face is at 29.5, straight ahead of a car
// at the origin.
struct WallRun : VehicleFixture {
    std::vector<Collision> impacts;
    std::vector<Vec3> sparks;
    std::vector<std::pair<CarSound, float>> sounds;
    GameObject* wall = nullptr;
    // Declared after the lists, so the tokens are destroyed before the vectors that their
    // callbacks fill.
    HookToken onImpactRule_, onSparkRule_, onSoundRule_;
    WallRun() {
        wall = &h.scene().createObject("wall");
        wall->setPosition({0, 1, 30});
        wall->addComponent<BoxCollider>().size = {20, 2, 1};
        onImpactRule_ = settings.onImpact.install(
            [this](CarController&, const Collision& c) { impacts.push_back(c); });
        onSparkRule_ = settings.onSpark.install(
            [this](CarController&, const Vec3& p, const Vec3&) { sparks.push_back(p); });
        onSoundRule_ = settings.onSound.install([this](CarController&, CarSound k, float v) {
            sounds.push_back({k, v});
        });
    }
    int count(CarSound k) const {
        int n = 0;
        for (auto& s : sounds)
            n += s.first == k;
        return n;
    }
};

TEST_F(WallRun, AHardHitReachesTheImpactHookOnceWithTheWallAndShakesTheCamera) {
    CarController& c = car();
    speedUpTo(c, 50);
    // The gas stays at 1 and keeps pressing the car against the wall, so a count of one also shows
    // that lasting contact is not reported as new hits.
    seconds(2);
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts[0].gameObject.get(), wall);
    EXPECT_GT(glm::length(impacts[0].relativeVelocity), 12.f);
    EXPECT_EQ(sparks.size(), 1u);
    EXPECT_NEAR(sparks[0].z, 29.5f, 0.3f) << "at the contact, the wall's near face";
    EXPECT_EQ(count(CarSound::Crash), 1);
    EXPECT_GT(c.takeCameraShake(), 0.2f);
    EXPECT_EQ(c.takeCameraShake(), 0.f) << "taken once";
}

TEST_F(WallRun, ATouchBelowTheMinimumForceIsIgnored) {
    CarDef def;
    // 20 m/s is 72 km/h, so a hit at about 50 km/h, or 13.9 m/s, stays under it.
    def.minCollisionForce = 20; // m/s
    CarController& c = car({0, 0, 0}, def);
    speedUpTo(c, 50);
    seconds(2);
    EXPECT_TRUE(impacts.empty());
    EXPECT_EQ(count(CarSound::Crash), 0);
    EXPECT_EQ(c.takeCameraShake(), 0.f);
}

TEST_F(WallRun, EngineSoundsFollowTheEngineAndGearsAreAnnounced) {
    std::vector<CarSound> routed;
    HookToken soundGroupRule = settings.soundGroup.install([&](CarController&, CarSound k) {
        routed.push_back(k);
        return k == CarSound::EngineRunning || k == CarSound::Brake ? 2 : 1;
    });
    // Built by hand because car() would start the engine. At x = 100 the run is clear of the wall,
    // which ends at x = 10.
    GameObject& root = h.scene().createObject("car");
    root.setPosition({100, 0, 0});
    CarController& c = setupCar(root);
    steps(1);
    EXPECT_EQ(routed.size(), static_cast<std::size_t>(kCarSoundCount));
    EXPECT_EQ(c.sound(CarSound::EngineRunning).outputGroup, 2);
    EXPECT_EQ(c.sound(CarSound::Wind).outputGroup, 1);
    EXPECT_FALSE(c.sound(CarSound::EngineRunning).playing);
    c.startEngine();
    // Starting a running engine must not announce the start sound again.
    c.startEngine();
    EXPECT_EQ(count(CarSound::EngineStart), 1);
    speedUpTo(c, 100);
    EXPECT_TRUE(c.sound(CarSound::EngineRunning).playing);
    EXPECT_GE(count(CarSound::GearChange), 2);
    EXPECT_GT(c.gear(), 2);
    EXPECT_TRUE(c.sound(CarSound::Wind).playing);
    c.stopEngine();
    steps(1);
    EXPECT_EQ(count(CarSound::EngineOff), 1);
    EXPECT_FALSE(c.sound(CarSound::EngineRunning).playing);
}

} // namespace
} // namespace wa::test
