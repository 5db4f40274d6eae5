/*
 * Checks the rules that turn the player's controls, the speed and the direction of travel into the
 * car's inputs, first alone and then in a moving car. The static flags in `Controls` select the
 * scheme, and `SchemeInput::read` finds the joystick or pedals by itself. The table test therefore
 * writes straight into the controls' fields, runs some frames and reads the result. The driving
 * test instead stores a scheme, builds the HUD and presses keys, so the whole chain has to work.
 */
#include "ControlsFixture.h"

#include "controls/Controls.h"
#include "controls/Joystick.h"
#include "controls/SchemeInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarSetup.h"
#include "platform/vehicle/PedalButton.h"
#include "scenes/hud/ControlsHud.h"

namespace wa::test {
namespace {

// Maps onto two flags: Joystick sets `isJoistick`, Autogas sets `autogas`, and Pedals is what
// remains when both are false.
enum class Scheme { Joystick, Pedals, Autogas };

struct Knob {
    double impulse = 0, xImpulse = 0;
    int yDirection = 0;
};

struct Pedals {
    bool gas = false, brake = false, left = false, right = false;
};

struct Row {
    const char* name;
    Scheme scheme;
    Knob knob;
    Pedals pedals;
    float speed; // km/h
    // 1 is driving forward, -1 reversing.
    int direction;
    CarInputs want;
};

// `boost` is left at its default, as the rows expect none.
CarInputs in(float gas, float brake, float handbrake, float steer) {
    CarInputs c;
    c.gas = gas;
    c.brake = brake;
    c.handbrake = handbrake;
    c.steer = steer;
    return c;
}

class SchemeInputTest : public ControlsFixture {
protected:
    PedalButton& pedal(PedalKind kind) {
        auto& p = make("pedal").addComponent<PedalButton>();
        p.kind = kind;
        return p;
    }
};

// Joystick steering is `xImpulse` times `impulse`: half left gives -0.5 × 0.5 = -0.25, and a
// released stick steers 0 whatever `xImpulse` it kept. Braking forward at 30 pulls the handbrake
// for the joystick and automatic gas, while at 10, or in reverse, it uses the foot brake with gas
// -1. The pedal scheme uses the foot brake even at 30.
TEST_F(SchemeInputTest, EverySchemeTurnsItsControlsIntoTheCarsInputs) {
    const Row rows[] = {
        // Joystick: gas follows the whole push unless the knob is below the centre.
        {"released", Scheme::Joystick, {0, 0.7, 0}, {}, 30, 1, in(0, 0, 0, 0)},
        {"up to the rim", Scheme::Joystick, {1, 0, 1}, {}, 30, 1, in(1, 0, 0, 0)},
        {"right rim", Scheme::Joystick, {1, 1, 1}, {}, 30, 1, in(1, 0, 0, 1)},
        {"half left", Scheme::Joystick, {0.5, -0.5, 1}, {}, 0, 1, in(0.5f, 0, 0, -0.25f)},
        {"down, fast", Scheme::Joystick, {1, 0, -1}, {}, 30, 1, in(-1, 0, 1, 0)},
        {"down, at 10", Scheme::Joystick, {1, 0, -1}, {}, 10, 1, in(-1, 1, 0, 0)},
        {"down, reversing", Scheme::Joystick, {1, 0, -1}, {}, 30, -1, in(-1, 1, 0, 0)},
        {"down-left, fast", Scheme::Joystick, {1, -0.6, -1}, {}, 50, 1, in(-1, 0, 1, -0.6f)},
        // Pedal buttons.
        {"no pedal", Scheme::Pedals, {}, {}, 30, 1, in(0, 0, 0, 0)},
        {"gas", Scheme::Pedals, {}, {true}, 30, 1, in(1, 0, 0, 0)},
        {"brake: stop, then back", Scheme::Pedals, {}, {false, true}, 30, 1, in(-1, 1, 0, 0)},
        {"gas and brake", Scheme::Pedals, {}, {true, true}, 30, 1, in(1, 1, 0, 0)},
        {"left", Scheme::Pedals, {}, {false, false, true}, 30, 1, in(0, 0, 0, -1)},
        {"left and right", Scheme::Pedals, {}, {false, false, true, true}, 30, 1, in(0, 0, 0, 0)},
        // Automatic gas: drives on until the brake is held.
        {"auto, nothing held", Scheme::Autogas, {}, {}, 0, 1, in(1, 0, 0, 0)},
        {"auto, brake fast", Scheme::Autogas, {}, {false, true}, 30, 1, in(0, 0, 1, 0)},
        {"auto, brake at 10", Scheme::Autogas, {}, {false, true}, 10, 1, in(-1, 1, 0, 0)},
        {"auto, brake reversing", Scheme::Autogas, {}, {false, true}, 30, -1, in(-1, 1, 0, 0)},
        {"auto, right", Scheme::Autogas, {}, {false, false, false, true}, 30, 1, in(1, 0, 0, 1)},
        {"auto ignores gas", Scheme::Autogas, {}, {true, true}, 30, 1, in(0, 0, 1, 0)},
    };
    Joystick& j = make("stick").addComponent<Joystick>();
    PedalButton& gas = pedal(PedalKind::Gas);
    PedalButton& brake = pedal(PedalKind::Brake);
    PedalButton& left = pedal(PedalKind::Left);
    PedalButton& right = pedal(PedalKind::Right);
    step();
    // `read` is not handed a joystick, so the rows mean something only if the one written to below
    // is the registered one.
    ASSERT_EQ(Joystick::Instance.get(), &j);
    const VehicleSettings& v = VehicleSettings::of(h.engine);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row sets both flags and all the control fields, so nothing carries over from the
        // row before.
        Controls::isJoistick = r.scheme == Scheme::Joystick;
        Controls::autogas = r.scheme == Scheme::Autogas;
        j.impulse = r.knob.impulse;
        j.xImpulse = r.knob.xImpulse;
        j.yDirection = r.knob.yDirection;
        gas.pressed = r.pedals.gas;
        brake.pressed = r.pedals.brake;
        left.pressed = r.pedals.left;
        right.pressed = r.pedals.right;
        h.run(0.5); // the buttons reach their full value
        const CarInputs got = SchemeInput::read(v, r.speed, r.direction);
        EXPECT_NEAR(got.gas, r.want.gas, 1e-5);
        EXPECT_NEAR(got.brake, r.want.brake, 1e-5);
        EXPECT_NEAR(got.handbrake, r.want.handbrake, 1e-5);
        EXPECT_NEAR(got.steer, r.want.steer, 1e-5);
        EXPECT_EQ(got.boost, 0.f);
    }
}

// No joystick is made here, so `Instance` is empty and `read` must cope with that by returning
// zeros.
TEST_F(SchemeInputTest, AJoystickSchemeWithoutAJoystickGivesNothing) {
    Controls::isJoistick = true;
    step();
    const CarInputs got = SchemeInput::read(VehicleSettings::of(h.engine), 30, 1);
    EXPECT_EQ(got.gas, 0.f);
    EXPECT_EQ(got.brake, 0.f);
    EXPECT_EQ(got.handbrake, 0.f);
    EXPECT_EQ(got.steer, 0.f);
}

// The whole way: a key pushes the HUD joystick, the rules feed the car, the car moves.
class SchemeDriving : public SchemeInputTest {
protected:
    SchemeDriving() {
        GameObject& g = h.scene().createObject("ground");
        g.setPosition({0, -0.5f, 0});
        // One unit thick and centred at -0.5, so the surface the car stands on is at height 0.
        g.addComponent<BoxCollider>().size = {4000, 1, 4000};
        PhysicsWorld::of(h.scene());
    }
    CarController& car() {
        CarController& c = setupCar(h.scene().createObject("car"), defaultCarDef());
        c.startEngine();
        return c;
    }
    // The key keeps its state after the call, until another call changes it.
    void hold(Key k, bool on, float seconds) {
        queueKey(k, on);
        h.run(seconds, 0.02);
    }
};

TEST_F(SchemeDriving, TheStoredSchemeDrivesThePlayersCarForwardAndBack) {
    for (int position : {4, 2, 3}) {
        SCOPED_TRACE(position);
        // Stored before the HUD is built, since nothing else in the loop selects a scheme.
        Prefs::SetIntPrefs(Prefs::activeControl, position);
        Controls& c = buildControlsHud(root.gameObject());
        CarController& player = car();
        h.run(1, 0.02); // settle on the springs
        // Measured after settling, so the distance below comes from driving and not from the drop
        // onto the springs.
        const float z0 = player.gameObject().position().z;
        hold(Key::Up, true, position == 3 ? 0 : 3); // automatic gas needs no key
        if (position == 3) h.run(3, 0.02);
        hold(Key::Up, false, 0);
        EXPECT_GT(player.forwardSpeed(), 20.f);
        EXPECT_GT(player.gameObject().position().z, z0 + 5);
        // Six seconds have to cover both losing the forward speed and gaining speed backwards.
        hold(Key::Down, true, 6); // brakes, stops, then backs away
        EXPECT_LT(player.forwardSpeed(), -3.f);
        hold(Key::Down, false, 0.1f);
        h.scene().destroy(c.gameObject());
        h.scene().destroy(player.gameObject());
        // The dispatcher sits beside the controls under the root, so destroying the controls does
        // not remove it. Each round builds a HUD and a car again and must not meet the old ones.
        h.scene().destroy(*h.scene().find("UI Root/TouchInput"));
        h.run(0.1, 0.02);
    }
}

} // namespace
} // namespace wa::test
