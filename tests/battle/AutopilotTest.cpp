// The built-in driver plays through the player's controls: its stick asks the schemes for
// what the car's AI advises, it hunts and reaches bots under every kind of scheme, and it
// lets go of everything once the match is over.
#include "battle/Autopilot.h"
#include "battle/HealthPosition.h"
#include "battle/OverGame.h"
#include "controls/Joystick.h"
#include "platform/input/Input.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

TEST(StickFor, AsksTheJoystickSchemesForTheGasAndTheSteering) {
    struct Case {
        float gas, steer;
        Vec2 stick;
    } const cases[] = {
        {1, 0, {0, 1}},
        {1, -0.6f, {-0.6f, 0.8f}},
        {0, 0.5f, {0.5f, 0}},
        {-1, 0, {0, -1}},
        // At full lock the knob stays past a pedal's press, forward and back.
        {1, 1, {0.8f, 0.6f}},
        {-1, 1, {0.8f, -0.6f}},
        {-1, -3, {-0.8f, -0.6f}},
    };
    for (const Case& c : cases) {
        const Vec2 s = stickFor(c.gas, c.steer);
        EXPECT_NEAR(s.x, c.stick.x, 1e-5f) << c.gas << " " << c.steer;
        EXPECT_NEAR(s.y, c.stick.y, 1e-5f) << c.gas << " " << c.steer;
        EXPECT_LE(glm::length(s), 1.f + 1e-5f);
    }
}

class AutopilotTest : public BattleFixture {
protected:
    AutopilotTest() { input = &h.engine.addService(std::make_unique<Input>()); }

    struct Hunt {
        float closest = 1e9f; // m, the nearest the car came to its prey
        float driven = 0;     // m along its way
        float fastest = 0;    // km/h
    };
    Hunt hunt(Autopilot& pilot, double seconds) {
        Hunt out;
        for (double t = 0; t < seconds; t += 0.1) {
            const Vec3 before = player().position();
            h.run(0.1);
            out.driven += glm::length(player().position() - before);
            out.fastest = std::max(out.fastest, player().getComponent<CarController>()->speed());
            if (const GameObject* prey = pilot.prey())
                out.closest =
                    std::min(out.closest, glm::length(prey->position() - player().position()));
        }
        return out;
    }

    Input* input = nullptr;
};

TEST_F(AutopilotTest, HuntsBotsThroughEveryKindOfScheme) {
    // A joystick, the pedal buttons, and the pedals with automatic gas.
    for (int scheme : {4, 3, 2}) {
        SCOPED_TRACE(scheme);
        Prefs::SetIntPrefs(Prefs::activeControl, scheme);
        loadArena(0);
        auto& pilot = player().addComponent<Autopilot>();
        const Hunt run = hunt(pilot, 20);
        EXPECT_LT(run.closest, 6.f) << "it reached a bot";
        // Rams and back-outs eat into the way; a car left to the bots' shoves gets nowhere.
        EXPECT_GT(run.driven, 40.f);
        EXPECT_GT(run.fastest, 25.f);
        EXPECT_TRUE(input->gamepadConnected());
        EXPECT_FALSE(player().getComponent<CarController>()->isAI) << "the player's controls drive";
    }
}

TEST_F(AutopilotTest, TheJoystickCarriesItsPush) {
    Prefs::SetIntPrefs(Prefs::activeControl, 4);
    loadArena(0);
    auto& pilot = player().addComponent<Autopilot>();
    h.run(3);
    ASSERT_NE(Joystick::Instance.get(), nullptr);
    ASSERT_NE(pilot.stick(), Vec2(0));
    h.step();
    const Joystick& stick = *Joystick::Instance.get();
    EXPECT_TRUE(stick._isPressed);
    EXPECT_NEAR(stick.impulse, std::min(1.f, glm::length(pilot.stick())), 0.05);
}

TEST_F(AutopilotTest, LowOnHitPointsItHeadsForAPickup) {
    loadArena(0);
    h.run(10.5); // the first pickup stands on its spot
    auto& pilot = player().addComponent<Autopilot>();
    h.step();
    ASSERT_NE(pilot.prey(), nullptr);
    EXPECT_NE(pilot.prey()->getComponent<CarCharacteristics>(), nullptr) << "a bot, at first";
    player().getComponent<CarCharacteristics>()->armor = health(player()).maxHealth * 0.2f;
    h.step();
    ASSERT_NE(pilot.prey(), nullptr);
    const auto* spot = pilot.prey()->getComponent<HealthPosition>();
    ASSERT_NE(spot, nullptr);
    EXPECT_FALSE(spot->isEmpty);
    EXPECT_FALSE(pilot.firing()) << "nothing to shoot at a pickup";
}

TEST_F(AutopilotTest, LetsGoOnceTheMatchIsOver) {
    loadArena(0);
    auto& pilot = player().addComponent<Autopilot>();
    h.run(5);
    OverGame::isOverGame = true;
    h.step();
    EXPECT_EQ(pilot.stick(), Vec2(0));
    EXPECT_FALSE(pilot.firing());
    EXPECT_EQ(input->padAxis(PadAxis::LeftX), 0.f);
    EXPECT_EQ(input->padAxis(PadAxis::LeftY), 0.f);
    EXPECT_EQ(input->padAxis(PadAxis::RightTrigger), 0.f);
}

} // namespace
} // namespace wa::test
