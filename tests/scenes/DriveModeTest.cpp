// The drive mode on a real arena: the battle's cars on the slots with the asked number of
// bots, the chosen car while the profile keeps the garage's, no clock and no end, the
// player's car driven through the battle's controls plus the handbrake and boost keys, and
// cars put back on a slot by the battle's rules.
#include "scenes/DriveMode.h"

#include "battle/AI_myController.h"
#include "battle/OverGame.h"
#include "battle/Timer.h"
#include "controls/Controls.h"
#include "controls/Joystick.h"
#include "controls/TypeControls.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/CameraRig.h"
#include "support/InputFeeder.h"

#include "battle/BattleFixture.h"

#include <functional>

namespace wa::test {
namespace {

// Puts the drive mode to work in the real arenas and checks where it keeps to a battle's rules and
// where it departs from them. Each test goes through drive(), which arms the mode and then loads
// the arena, and afterwards gives input or moves the car and lets the engine run. Input goes
// straight into the Input service or, as a callback, through the feeder just before a step.
// Results are read back from the player's car, the bots and the scene's objects.
class DriveModeTest : public BattleFixture {
protected:
    DriveModeTest() {
        input = &h.engine.addService(std::make_unique<Input>());
        feed = &h.engine.addService(std::make_unique<InputFeeder>(*input));
    }

    // Arms the drive mode and loads its arena; its objects have run their first frame.
    void drive(const DriveModeOptions& o) {
        // Arming comes before loading, so that the options are there when the arena is set up.
        // They outlast one load: the restart test loads the arena again without arming and still
        // gets car 7.
        setUpDriveMode(h.engine, o);
        h.engine.loadScene(o.arena);
        h.step();
        h.step();
    }
    CarController& car() { return *player().getComponent<CarController>(); }

    Input* input = nullptr;
    InputFeeder* feed = nullptr;
};

TEST_F(DriveModeTest, TheBattlePutsTheChosenCarAndTheAskedBotsOnTheSlots) {
    struct Case {
        int bots, expected; // -1: one on every free slot
    } const cases[] = {{0, 0}, {2, 2}, {50, -1}};
    // All cases run in one engine, so a bot left over from the case before would spoil the count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bots);
        drive({.arena = ArenaScenes::kDocks, .carIndex = 5, .bots = c.bots});
        const std::size_t free = slots().size() - 1;
        // The negative marker is tested before the cast, as -1 turned into size_t would be a huge
        // count. Asking for 50 gives one bot on each slot the player's car leaves free.
        EXPECT_EQ(bots().size(), c.expected < 0 ? free : static_cast<std::size_t>(c.expected));
        EXPECT_EQ(player().name(), Characteristics::nameCar[5]);
        EXPECT_TRUE(onSomeSlot(player()));
        EXPECT_FALSE(car().isAI);
        auto* rig = main3D().FollowingCamera->getComponent<CameraRig>();
        EXPECT_EQ(rig->target(), &car());
        for (GameObject* bot : bots()) {
            EXPECT_TRUE(onSomeSlot(*bot));
            EXPECT_TRUE(bot->compareTag("enemie"));
            EXPECT_NE(bot->getComponent<AI_myController>(), nullptr);
        }
    }
}

TEST_F(DriveModeTest, TheProfileKeepsTheGaragesCar) {
    h.engine.registerScene("elsewhere", [](Scene&) {});
    drive({.arena = ArenaScenes::kHangar, .carIndex = 7, .bots = 1});
    EXPECT_EQ(player().name(), Characteristics::nameCar[7]);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::currentCar), 0);
    EXPECT_EQ(GarageState::currentCar, 7) << "the loadout of a replacement bot reads it";
    h.engine.loadScene(ArenaScenes::kHangar); // a restart
    h.step();
    EXPECT_EQ(player().name(), Characteristics::nameCar[7]);
    // Leaving the arena is what puts the garage's car back: GarageState goes from 7 to 0 again,
    // while the stored preference reads 0 during the mode as well as after it.
    h.engine.loadScene("elsewhere");
    h.step();
    EXPECT_EQ(GarageState::currentCar, 0);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::currentCar), 0);

    // Without a car of its own the mode drives the garage's.
    GarageState::currentCar = 2;
    Prefs::SetIntPrefs(Prefs::currentCar, 2);
    drive({.arena = ArenaScenes::kDesert, .bots = 0});
    EXPECT_EQ(player().name(), Characteristics::nameCar[2]);
}

TEST_F(DriveModeTest, NoClockRunsAndTheMatchNeverEnds) {
    drive({.arena = ArenaScenes::kHangar, .bots = 1});
    Timer* timer = h.scene().findObjectOfType<Timer>();
    ASSERT_NE(timer, nullptr);
    timer->timerValue = 0; // a battle's match ends in the next frame
    h.run(1);
    EXPECT_FALSE(OverGame::isOverGame) << "no result window";
    const GameObject* scheme = nullptr;
    // The list may hold several schemes. The one wanted is active along with its parents, and the
    // clock to look at is that scheme's own label.
    for (const ObjectRef& s : h.scene().findObjectOfType<Controls>()->controlsList)
        if (s->activeInHierarchy()) scheme = s.get();
    ASSERT_NE(scheme, nullptr);
    const Label& clock = *scheme->getComponent<TypeControls>()->activeTimerLabel;
    EXPECT_FALSE(clock.gameObject().activeInHierarchy());
    // The kill counter still showing proves that the scheme is visible, so the clock is not
    // missing merely because everything around it is hidden.
    EXPECT_TRUE(scheme->findChild("Kills")->activeInHierarchy());
}

TEST_F(DriveModeTest, KeysAndPadDriveThroughTheSchemesWithTheHandbrakeAndBoostOnTop) {
    // One function both presses and releases, told by its flag. Controls left out of the expected
    // inputs keep their defaults and are compared too, so a key that also moves another control
    // fails.
    struct Case {
        const char* name;
        std::function<void(Input&, bool)> press;
        CarInputs expected;
    };
    const auto key = [](Key k) { return [k](Input& in, bool on) { in.keyChanged(k, on); }; };
    const auto pad = [](PadButton b) {
        return [b](Input& in, bool on) {
            in.padConnectedChanged(true);
            in.padButtonChanged(b, on);
        };
    };
    const auto axis = [](PadAxis a, float v) {
        return [a, v](Input& in, bool on) {
            in.padConnectedChanged(true);
            in.padAxisChanged(a, on ? v : 0);
        };
    };
    const Case cases[] = {
        {"W", key(Key::W), {.gas = 1}},
        {"up arrow", key(Key::Up), {.gas = 1}},
        // The knob at the right rim: the gas follows the whole push.
        {"D", key(Key::D), {.gas = 1, .steer = 1}},
        {"left arrow", key(Key::Left), {.gas = 1, .steer = -1}},
        // Slow: pulled back brakes and backs away.
        {"S", key(Key::S), {.gas = -1, .brake = 1}},
        {"space", key(Key::Space), {.handbrake = 1}},
        {"shift", key(Key::Shift), {.boost = 1}},
        {"pad stick up", axis(PadAxis::LeftY, 1), {.gas = 1}},
        {"pad left trigger", axis(PadAxis::LeftTrigger, 1), {.gas = -1, .brake = 1}},
        {"pad B", pad(PadButton::B), {.handbrake = 1}},
        {"pad X", pad(PadButton::X), {.boost = 1}},
        {"pad A fires, it holds no brake", pad(PadButton::A), {}},
    };
    drive({.arena = ArenaScenes::kDesert, .bots = 0});
    player().getComponent<Rigidbody>()->setKinematic(true); // slow, whatever it is asked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        feed->next([&c](Input& in) { c.press(in, true); });
        h.step();
        h.step(); // the knob moves in a frame's update, the car reads it in the next step
        const CarInputs in = car().inputs();
        EXPECT_NEAR(in.gas, c.expected.gas, 1e-4f);
        EXPECT_NEAR(in.brake, c.expected.brake, 1e-4f);
        EXPECT_NEAR(in.steer, c.expected.steer, 1e-4f);
        EXPECT_NEAR(in.handbrake, c.expected.handbrake, 1e-4f);
        EXPECT_NEAR(in.boost, c.expected.boost, 1e-4f);
        // The rows share one loaded arena, so the control is released here; left held, it would
        // mix into the next row's inputs.
        feed->next([&c](Input& in) { c.press(in, false); });
        h.step();
        h.step();
        EXPECT_EQ(car().inputs().gas, 0.f) << "let go";
    }
}

TEST_F(DriveModeTest, TheKeyboardDrivesThePlayersCar) {
    drive({.arena = ArenaScenes::kDesert, .bots = 0});
    const Vec3 from = player().position(), ahead = player().forward();
    h.run(1); // the engine starts
    input->keyChanged(Key::W, true);
    h.run(3);
    EXPECT_GT(car().forwardSpeed(), 40.f);
    // Only the distance along the starting direction counts, so sliding sideways does not pass for
    // driving ahead.
    EXPECT_GT(glm::dot(player().position() - from, ahead), 15.f);
    input->keyChanged(Key::W, false);
    input->keyChanged(Key::S, true);
    h.run(3);
    EXPECT_LT(car().forwardSpeed(), 0.f) << "braked, then backing up";
}

TEST_F(DriveModeTest, TheMouseHeldRightOfTheJoysticksCentreDrivesAndSteersRight) {
    drive({.arena = ArenaScenes::kDesert, .bots = 0});
    const Joystick& stick = *Joystick::Instance;
    const Camera& hud = *dashboard().mainCam2D->getComponent<Camera>();
    const Vec3 right = stick.gameObject().position() + Vec3(stick.radius * 0.6f, 0, 0);
    const Vec2 at(hud.worldToScreenPoint(right));
    feed->next([at](Input& in) { in.touchDown(0, at); });
    h.run(0.5);
    // The knob is held at 0.6 of the radius. The gas follows the push, 0.6, while the expected
    // steering is its square, 0.6 * 0.6 = 0.36; at the rim both reach 1.
    EXPECT_NEAR(car().inputs().gas, 0.6f, 0.05f);
    EXPECT_NEAR(car().inputs().steer, 0.36f, 0.05f);
    feed->next([at](Input& in) { in.touchUp(0, at); });
    h.step();
    h.step();
    EXPECT_EQ(car().inputs().gas, 0.f);
}

TEST_F(DriveModeTest, ACarOutOfBoundsOrOnItsSideComesBackOnASlot) {
    drive({.arena = ArenaScenes::kHangar, .bots = 0});
    const GameObject& wall = *h.scene().find("Walls")->child(0);
    player().setPosition({wall.position().x - 4, 0.5f, 0});
    // The two runs bracket the wait: not on a slot yet at 1.9 s, back on one by 2.2 s.
    h.run(1.9);
    EXPECT_FALSE(onSomeSlot(player())) << "the battle's wait out of bounds";
    h.run(0.3);
    EXPECT_TRUE(onSomeSlot(player()));

    // Turned 90 degrees about z, the car's up axis lies level and up().y starts near 0. Below 0.5
    // means tipped by more than 60 degrees, above 0.95 within about 18 degrees of upright.
    player().setPositionAndRotation({0, 1.5f, 10}, eulerToQuat({0, 0, 90}));
    h.run(2);
    EXPECT_LT(player().up().y, 0.5f) << "it lies on its side";
    EXPECT_FALSE(onSomeSlot(player()));
    // With the 2 s already run, the car has 5.5 s in all to be put back.
    h.run(3.5);
    EXPECT_TRUE(onSomeSlot(player()));
    EXPECT_GT(player().up().y, 0.95f);
}

} // namespace
} // namespace wa::test
