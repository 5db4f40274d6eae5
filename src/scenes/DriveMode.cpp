#include "scenes/DriveMode.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/cars/SlotTour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace wa {

namespace {

constexpr float kDeadZone = 0.15f;       // of a stick's travel, ignored
constexpr float kMouseSteerSpan = 0.35f; // share of the screen width from centre to full lock
constexpr float kFallenBelow = -8;       // metres: a car this low has left the arena
constexpr float kTiltedLimit = 4;        // seconds on its side before a car is put back

float strongest(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

float stick(float v) {
    if (std::abs(v) < kDeadZone) return 0;
    return std::copysign((std::abs(v) - kDeadZone) / (1 - kDeadZone), v);
}

std::vector<GameObject*> startSlots(Scene& scene) {
    std::vector<GameObject*> slots;
    scene.findAllWithTag(ArenaNames::kStartPositionTag, slots);
    return slots;
}

Quat facing(const GameObject& slot) {
    const GameObject* direction = slot.childCount() ? slot.child(0) : nullptr;
    if (!direction) return slot.rotation();
    const Vec3 d = direction->position() - slot.position();
    return lookRotation({d.x, 0, d.z});
}

// Puts a car back in play when it has fallen out of the arena or lies on its side.
class KeepInPlay : public Component {
public:
    void fixedUpdate() override {
        GameObject& o = gameObject();
        const float roll = o.eulerAngles().z;
        const bool onItsSide = roll > 60 && roll < 300;
        tilted_ = onItsSide ? tilted_ + Time::kFixedDelta : 0;
        if (o.position().y > kFallenBelow && tilted_ < kTiltedLimit) return;
        tilted_ = 0;
        if (auto* car = o.getComponent<CarController>()) car->RestartCar();
    }

private:
    float tilted_ = 0;
};

class DriveMode : public EngineModule {
public:
    DriveMode(Engine& engine, DriveModeOptions options)
        : engine_(engine), options_(std::move(options)) {}

    void sceneChanged(const Scene& scene) override {
        if (scene.name() == options_.arena && engine_.activeScene())
            populate(*engine_.activeScene());
    }

private:
    GameObject& addCar(Scene& s, int carIndex, GameObject& slot) {
        GameObject& car = s.instantiate(carTemplate(carIndex), slot.position(), facing(slot));
        car.addComponent<KeepInPlay>();
        if (auto* controller = car.getComponent<CarController>()) controller->startEngine();
        return car;
    }

    void populate(Scene& s) {
        std::vector<GameObject*> slots = startSlots(s);
        if (slots.empty()) {
            engine_.log().warning("drive: {} has no start slots", s.name());
            return;
        }
        const int first = engine_.random().rangeExclusive(0, static_cast<int>(slots.size()));
        const int car = std::clamp(options_.carIndex, 0, kCarCount - 1);
        GameObject& player = addCar(s, car, *slots[static_cast<std::size_t>(first)]);
        if (options_.autoplay) {
            player.addComponent<AICarController>();
            player.addComponent<SlotTour>();
        }
        GameObject& rig = CameraRig::build(s);
        rig.getComponent<CameraRig>()->setTarget(player.getComponent<CarController>());

        const int bots = std::clamp(options_.bots, 0, static_cast<int>(slots.size()) - 1);
        for (int i = 1; i <= bots; ++i) {
            const auto slot =
                static_cast<std::size_t>((first + i) % static_cast<int>(slots.size()));
            GameObject& bot = addCar(s, (car + i) % kCarCount, *slots[slot]);
            bot.setTag("enemie");
            bot.addComponent<AICarController>().setChaseTarget(&player);
        }
        engine_.log().info("drive: {} with car {} and {} bots{}", s.name(), car, bots,
                           options_.autoplay ? ", autoplay" : "");
    }

    Engine& engine_;
    DriveModeOptions options_;
};

} // namespace

CarInputs readDriveInputs(const Input& input, int screenWidth) {
    CarInputs in;
    const bool up = input.key(Key::Up) || input.key(Key::W);
    const bool down = input.key(Key::Down) || input.key(Key::S);
    const bool left = input.key(Key::Left) || input.key(Key::A);
    const bool right = input.key(Key::Right) || input.key(Key::D);
    // Back on the brake pedal also reverses once the car has stopped.
    in.gas = (up ? 1.f : 0.f) - (down ? 1.f : 0.f);
    in.brake = down ? 1.f : 0.f;
    in.steer = (right ? 1.f : 0.f) - (left ? 1.f : 0.f);
    in.handbrake = input.key(Key::Space) ? 1.f : 0.f;
    in.boost = input.key(Key::Shift) ? 1.f : 0.f;

    if (input.gamepadConnected()) {
        const float forward = input.padAxis(PadAxis::RightTrigger);
        const float back = input.padAxis(PadAxis::LeftTrigger);
        in.gas = strongest(in.gas, forward - back);
        in.brake = std::max(in.brake, back);
        in.steer = strongest(in.steer, stick(input.padAxis(PadAxis::LeftX)));
        if (input.padButton(PadButton::A)) in.handbrake = 1;
        if (input.padButton(PadButton::X)) in.boost = 1;
    }

    // The mouse is finger 0: held down, it drives towards the pointer.
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.touch(i);
        if (t.fingerId != 0 || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            continue;
        const float half = std::max(1, screenWidth) * 0.5f;
        const float toward =
            std::clamp((t.position.x - half) / (half * 2 * kMouseSteerSpan), -1.f, 1.f);
        in.gas = strongest(in.gas, 1.f);
        in.steer = strongest(in.steer, toward);
    }
    return in;
}

void setUpDriveMode(Engine& engine, const DriveModeOptions& options) {
    VehicleSettings& vehicles = VehicleSettings::of(engine);
    vehicles.playerInput = [&engine](CarController&, CarInputs& in) {
        const Input* input = engine.service<Input>();
        if (!input) return;
        const Screen* screen = engine.service<Screen>();
        in = readDriveInputs(*input, screen ? screen->width : 1280);
    };
    vehicles.placeOnRestart = [&engine](CarController& car) {
        Scene& s = car.gameObject().scene();
        std::vector<GameObject*> slots = startSlots(s);
        if (slots.empty()) return;
        GameObject& slot = *slots[static_cast<std::size_t>(
            engine.random().rangeExclusive(0, static_cast<int>(slots.size())))];
        car.gameObject().setPositionAndRotation(slot.position(), facing(slot));
    };
    engine.addService(std::make_unique<DriveMode>(engine, options));
}

} // namespace wa
