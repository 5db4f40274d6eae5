// A headless flat world for cars: a 4 km ground box, 0.02 s frames (one physics step
// each), and a scripted driver that the input layer hook hands to every player car.
#pragma once

#include "EngineHarness.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarSetup.h"
#include "platform/vehicle/VehicleSettings.h"

#include <gtest/gtest.h>

namespace wa::test {

struct VehicleFixture : ::testing::Test {
    EngineHarness h;
    PhysicsWorld& world = PhysicsWorld::of(h.scene());
    VehicleSettings& settings = VehicleSettings::of(h.engine);
    CarInputs driver;           // what the scripted driver asks, every step
    HookToken playerInputRule_; // the scripted driver at the wheel

    VehicleFixture() {
        GameObject& g = h.scene().createObject("ground");
        g.setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().size = {4000, 1, 4000};
        playerInputRule_ =
            settings.playerInput.install([this](CarController&, CarInputs& in) { in = driver; });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            h.step(0.02);
    }
    void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

    CarController& car(const Vec3& at = {0, 0, 0}, const CarDef& def = defaultCarDef(),
                       float yaw = 0) {
        GameObject& root = h.scene().createObject("car");
        root.setPositionAndRotation(at, eulerToQuat({0, yaw, 0}));
        CarController& c = setupCar(root, def);
        c.startEngine();
        return c;
    }
    // Drives straight until the car reaches `kmh` (or the time runs out).
    void speedUpTo(CarController& c, float kmh, float maxSeconds = 30) {
        driver = CarInputs{};
        driver.gas = 1;
        for (int i = 0; i < static_cast<int>(maxSeconds / 0.02f) && c.speed() < kmh; ++i)
            steps(1);
    }
    static float heading(const GameObject& o) {
        return glm::degrees(std::atan2(o.forward().x, o.forward().z));
    }
};

} // namespace wa::test
