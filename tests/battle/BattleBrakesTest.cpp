// The catalogue's brake multiplier in a real battle: a hangar car driven with the pedal
// scheme's keys stops from speed in a shorter distance than the bare vehicle package's.
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleSettings.h"
#include "support/InputFeeder.h"

#include "BattleFixture.h"

#include <algorithm>

namespace wa::test {
namespace {

class BattleBrakesTest : public BattleFixture {
protected:
    BattleBrakesTest() {
        Input& in = h.engine.addService(std::make_unique<Input>());
        feed = &h.engine.addService(std::make_unique<InputFeeder>(in));
        Prefs::SetIntPrefs(Prefs::activeControl, 2); // the pedals: the brake key is the foot brake
    }
    void key(Key k, bool held) {
        feed->next([=](Input& in) { in.keyChanged(k, held); });
    }

    struct Stop {
        float fromKmh = 0; // speed when the brake went on
        float metres = 0;  // travelled until the car stood
        float frontNm = 0; // the most brake torque a front wheel had meanwhile
    };
    // Across the hangar, clear of the bots: gas to `kmh`, then the brake key.
    Stop brakeFrom(float kmh) {
        for (GameObject* bot : bots())
            h.scene().destroy(*bot);
        GameObject& car = player();
        CarController& c = *car.getComponent<CarController>();
        car.setPositionAndRotation({-46, 0.2f, 3}, eulerToQuat({0, 90, 0}));
        auto& body = *car.getComponent<Rigidbody>();
        body.setKinematic(true);
        body.setKinematic(false);
        h.run(1);
        key(Key::Up, true);
        for (int i = 0; i < 60 * 20 && c.speed() < kmh; ++i)
            h.step();
        key(Key::Up, false);
        key(Key::Down, true);
        Stop out;
        out.fromKmh = c.speed();
        const float from = car.position().x;
        for (int i = 0; i < 60 * 20 && c.forwardSpeed() > 1.f; ++i) {
            h.step();
            out.frontNm = std::max(out.frontNm, c.wheelBrakeTorque(0));
        }
        out.metres = car.position().x - from;
        key(Key::Down, false);
        return out;
    }

    InputFeeder* feed = nullptr;
};

TEST_F(BattleBrakesTest, TheCatalogueMultiplierStopsAHangarCarInHalfTheDistance) {
    loadArena(0);
    const Stop game = brakeFrom(80);
    const CarDef def = player().getComponent<CarController>()->def;
    loadArena(0);
    const HookToken ownBrakes = VehicleSettings::of(h.engine).brakeMultiplier.install(1);
    const Stop bare = brakeFrom(80);

    ASSERT_GE(game.fromKmh, 80.f);
    ASSERT_GE(bare.fromKmh, 80.f);
    ASSERT_TRUE(def.wheels[0].front);
    EXPECT_FLOAT_EQ(game.frontNm, def.brakeTorque * Characteristics::brakeSpeed);
    EXPECT_FLOAT_EQ(bare.frontNm, def.brakeTorque);
    // From 80 km/h, measured: 13.2 m against 26.4 m. Half, not a fifth: the brake pedal
    // takes a moment to go down, and the tyres' grip limits the stop.
    EXPECT_NEAR(game.metres, 13.2f, 1.f);
    EXPECT_LT(game.metres, bare.metres * 0.6f);
}

} // namespace
} // namespace wa::test
