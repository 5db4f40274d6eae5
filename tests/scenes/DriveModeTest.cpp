// The drive mode: the player's car on a slot with the camera behind it and bots chasing
// it; keyboard, pad and mouse driving; the autoplay driver; cars put back in play.
#include "scenes/DriveMode.h"
#include "platform/input/Input.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"
#include "profile/Characteristics.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/cars/SlotTour.h"

#include "ArenaFixture.h"

#include <gtest/gtest.h>

namespace wa::test {
namespace {

// ---- inputs ------------------------------------------------------------------------------

struct InputCase {
    const char* name;
    void (*feed)(Input&);
    CarInputs expected;
};

const InputCase kInputCases[] = {
    {"nothing", [](Input&) {}, {}},
    {"W", [](Input& i) { i.keyChanged(Key::W, true); }, {.gas = 1}},
    {"up arrow", [](Input& i) { i.keyChanged(Key::Up, true); }, {.gas = 1}},
    {"S brakes and backs", [](Input& i) { i.keyChanged(Key::S, true); }, {.gas = -1, .brake = 1}},
    {"down arrow", [](Input& i) { i.keyChanged(Key::Down, true); }, {.gas = -1, .brake = 1}},
    {"A", [](Input& i) { i.keyChanged(Key::A, true); }, {.steer = -1}},
    {"right arrow", [](Input& i) { i.keyChanged(Key::Right, true); }, {.steer = 1}},
    {"left and right cancel",
     [](Input& i) {
         i.keyChanged(Key::Left, true);
         i.keyChanged(Key::D, true);
     },
     {}},
    {"space", [](Input& i) { i.keyChanged(Key::Space, true); }, {.handbrake = 1}},
    {"shift", [](Input& i) { i.keyChanged(Key::Shift, true); }, {.boost = 1}},
    {"right trigger",
     [](Input& i) {
         i.padConnectedChanged(true);
         i.padAxisChanged(PadAxis::RightTrigger, 0.8f);
     },
     {.gas = 0.8f}},
    {"left trigger brakes and backs",
     [](Input& i) {
         i.padConnectedChanged(true);
         i.padAxisChanged(PadAxis::LeftTrigger, 0.6f);
     },
     {.gas = -0.6f, .brake = 0.6f}},
    {"stick inside the dead zone",
     [](Input& i) {
         i.padConnectedChanged(true);
         i.padAxisChanged(PadAxis::LeftX, 0.1f);
     },
     {}},
    {"stick full left",
     [](Input& i) {
         i.padConnectedChanged(true);
         i.padAxisChanged(PadAxis::LeftX, -1);
     },
     {.steer = -1}},
    {"pad buttons",
     [](Input& i) {
         i.padConnectedChanged(true);
         i.padButtonChanged(PadButton::A, true);
         i.padButtonChanged(PadButton::X, true);
     },
     {.handbrake = 1, .boost = 1}},
    {"a pad that went away",
     [](Input& i) {
         i.padAxisChanged(PadAxis::RightTrigger, 1);
         i.padConnectedChanged(false);
     },
     {}},
    {"mouse held right of centre",
     [](Input& i) {
         i.touchDown(0, {1000, 300});
     },
     {.gas = 1, .steer = 360.f / 448.f}},
    {"mouse held at centre",
     [](Input& i) {
         i.touchDown(0, {640, 100});
     },
     {.gas = 1}},
    {"mouse held at the left edge",
     [](Input& i) {
         i.touchDown(0, {0, 100});
     },
     {.gas = 1, .steer = -1}},
    {"mouse released a frame later",
     [](Input& i) {
         i.touchDown(0, {1000, 300});
         i.gatherInput();
         i.touchUp(0, {1000, 300});
     },
     {}},
    {"a second finger is not the mouse",
     [](Input& i) {
         i.touchDown(1, {1000, 300});
     },
     {}},
    {"the strongest steering wins",
     [](Input& i) {
         i.keyChanged(Key::A, true);
         i.touchDown(0, {1000, 300});
     },
     {.gas = 1, .steer = -1}},
};

class DriveInputsTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(DriveInputsTest, MapsTheDevicesOntoTheCarsControls) {
    Input input;
    input.gatherInput();
    GetParam().feed(input);
    const CarInputs in = readDriveInputs(input, 1280);
    const CarInputs& want = GetParam().expected;
    EXPECT_NEAR(in.gas, want.gas, 1e-4f);
    EXPECT_NEAR(in.brake, want.brake, 1e-4f);
    EXPECT_NEAR(in.steer, want.steer, 1e-4f);
    EXPECT_NEAR(in.handbrake, want.handbrake, 1e-4f);
    EXPECT_NEAR(in.boost, want.boost, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Devices, DriveInputsTest, ::testing::ValuesIn(kInputCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// ---- the mode ----------------------------------------------------------------------------

class DriveModeTest : public ::testing::Test {
protected:
    EngineHarness h;
    Input& input = h.engine.addService(std::make_unique<Input>());

    void start(const DriveModeOptions& o) {
        registerArenaScenes(h.engine);
        setUpDriveMode(h.engine, o);
        h.engine.loadScene(o.arena);
        h.step();
        h.step();
    }
    std::vector<GameObject*> slots() {
        std::vector<GameObject*> out;
        h.scene().findAllWithTag(ArenaNames::kStartPositionTag, out);
        return out;
    }
    GameObject* player() { return h.scene().findWithTag("Player"); }
    std::vector<GameObject*> bots() {
        std::vector<GameObject*> out;
        h.scene().findAllWithTag("enemie", out);
        return out;
    }
    float nearestSlot(const GameObject& car) {
        float best = 1e9f;
        for (GameObject* s : slots())
            best = std::min(best, glm::distance(s->position(), car.position()));
        return best;
    }
};

TEST_F(DriveModeTest, PutsThePlayerOnASlotWithTheCameraBehindAndBotsChasingIt) {
    start({.arena = ArenaScenes::kDocks, .carIndex = 5, .bots = 3});
    GameObject* me = player();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->name(), Characteristics::nameCar[5]);
    EXPECT_LT(nearestSlot(*me), 1.f);
    auto* car = me->getComponent<CarController>();
    EXPECT_TRUE(car->engineRunning());
    EXPECT_FALSE(car->isAI);
    auto* rig = h.scene().findObjectOfType<CameraRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->target(), car);
    ASSERT_NE(rig->camera(), nullptr);

    const auto chasing = bots();
    ASSERT_EQ(chasing.size(), 3u);
    for (GameObject* bot : chasing) {
        EXPECT_LT(nearestSlot(*bot), 1.f);
        EXPECT_GT(glm::distance(bot->position(), me->position()), 5.f)
            << "a bot on the player's slot";
        auto* ai = bot->getComponent<AICarController>();
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->chaseTarget(), me);
        EXPECT_TRUE(bot->getComponent<CarController>()->engineRunning());
    }
}

TEST_F(DriveModeTest, NeverPutsMoreBotsThanThereAreFreeSlotsAndOnlyInItsArena) {
    registerArenaScenes(h.engine);
    setUpDriveMode(h.engine, {.arena = ArenaScenes::kHangar, .carIndex = 99, .bots = 50});
    h.engine.loadScene(ArenaScenes::kCity);
    h.step();
    EXPECT_EQ(player(), nullptr) << "armed for the hangar, not the city";
    h.engine.loadScene(ArenaScenes::kHangar);
    h.step();
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->name(), Characteristics::nameCar[10]) << "the car index is clamped";
    EXPECT_EQ(bots().size(), slots().size() - 1);
}

TEST_F(DriveModeTest, TheKeyboardDrivesThePlayersCar) {
    start({.arena = ArenaScenes::kDesert, .carIndex = 0, .bots = 0});
    GameObject* me = player();
    const Vec3 from = me->position(), ahead = me->forward();
    h.run(1); // the engine settles
    input.keyChanged(Key::W, true);
    h.run(3);
    auto* car = me->getComponent<CarController>();
    EXPECT_GT(car->forwardSpeed(), 40.f);
    EXPECT_GT(glm::dot(me->position() - from, ahead), 15.f);
    input.keyChanged(Key::W, false);
    input.keyChanged(Key::S, true);
    h.run(3);
    EXPECT_LT(car->forwardSpeed(), 0.f) << "braked, then backing up";
}

TEST_F(DriveModeTest, AutoplayDrivesThePlayersCarRoundTheSlots) {
    start({.arena = ArenaScenes::kDesert, .carIndex = 2, .bots = 0, .autoplay = true});
    GameObject* me = player();
    auto* tour = me->getComponent<SlotTour>();
    ASSERT_NE(tour, nullptr);
    EXPECT_TRUE(me->getComponent<CarController>()->isAI);
    h.run(30);
    EXPECT_GE(tour->reached(), 2);
}

TEST_F(DriveModeTest, ACarThatFallsOutOfTheArenaComesBackOnASlot) {
    start({.arena = ArenaScenes::kHangar, .carIndex = 0, .bots = 0});
    GameObject* me = player();
    me->setPosition({400, -30, 400});
    h.step();
    h.step();
    EXPECT_LT(nearestSlot(*me), 1.f);
}

TEST_F(DriveModeTest, ACarLyingOnItsSideComesBackOnASlot) {
    start({.arena = ArenaScenes::kHangar, .carIndex = 3, .bots = 0});
    GameObject* me = player();
    me->setPositionAndRotation({0, 1.5f, 10}, eulerToQuat({0, 0, 90}));
    h.run(2);
    EXPECT_GT(std::abs(me->up().y - 1.f), 0.5f) << "it lies on its side";
    h.run(3.5);
    EXPECT_LT(nearestSlot(*me), 1.5f);
    EXPECT_GT(me->up().y, 0.95f);
}

} // namespace
} // namespace wa::test
