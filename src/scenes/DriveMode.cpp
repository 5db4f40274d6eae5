#include "scenes/DriveMode.h"

#include "battle/Main3D.h"
#include "battle/Timer.h"
#include "controls/Controls.h"
#include "controls/SchemeInput.h"
#include "controls/TypeControls.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/vehicle/CarController.h"
#include "profile/GarageState.h"
#include "profile/Prefs.h"
#include "scenes/BattleScene.h"
#include "scenes/arenas/Arenas.h"

#include <cassert>
#include <memory>
#include <optional>

namespace wa {

namespace {

void addDriveKeys(const Input& input, CarInputs& in) {
    const bool pad = input.gamepadConnected();
    if (input.key(Key::Space) || (pad && input.padButton(PadButton::B))) in.handbrake = 1;
    if (input.key(Key::Shift) || (pad && input.padButton(PadButton::X))) in.boost = 1;
}

// The timer never runs, so the match never ends; the schemes' clock plates go with it.
void switchOffTheClock(Scene& s) {
    if (auto* timer = s.findObjectOfType<Timer>()) timer->setEnabled(false);
    const auto* controls = s.findObjectOfType<Controls>();
    if (!controls) return;
    for (const ObjectRef& scheme : controls->controlsList) {
        const auto* type = scheme ? scheme->getComponent<TypeControls>() : nullptr;
        const Label* clock = type ? type->activeTimerLabel.get() : nullptr;
        if (GameObject* plate = clock ? clock->gameObject().parent() : nullptr)
            plate->setActive(false);
    }
}

class DriveMode : public EngineModule {
public:
    DriveMode(Engine& engine, DriveModeOptions options)
        : engine_(engine), options_(std::move(options)) {}

    // The last build step of the arena, after the battle's objects.
    void arm(Scene& s) {
        if (auto* m = s.findObjectOfType<Main3D>()) m->botLimit = options_.bots;
        switchOffTheClock(s);
        if (options_.carIndex < 0) return;
        // The battle manager reads the car from the profile as the arena wakes, and the
        // loadout reads the garage's for every car it sets up (replacement bots too).
        if (!garageCar_) garageCar_ = GarageState::currentCar;
        storedCar_ = Prefs::GetIntPrefs(Prefs::currentCar);
        Prefs::SetIntPrefs(Prefs::currentCar, options_.carIndex);
        GarageState::currentCar = options_.carIndex;
    }

    void sceneChanged(const Scene& scene) override {
        if (scene.name() != options_.arena) {
            driveInput_.reset(); // the drive rules end with the arena
            if (garageCar_) GarageState::currentCar = *garageCar_;
            garageCar_.reset();
            return;
        }
        // The profile holds the driven car only until the battle manager has read it.
        if (storedCar_) Prefs::SetIntPrefs(Prefs::currentCar, *storedCar_);
        storedCar_.reset();
        // Controls installed the schemes' rules as the arena woke; these call them.
        VehicleSettings& vehicles = VehicleSettings::of(engine_);
        driveInput_ =
            vehicles.playerInput.install([this, &vehicles](CarController& car, CarInputs& in) {
                in = SchemeInput::read(vehicles, car.speed(), car.direction());
                if (const Input* input = engine_.service<Input>()) addDriveKeys(*input, in);
            });
    }

private:
    Engine& engine_;
    DriveModeOptions options_;
    std::optional<int> garageCar_; // GarageState's car while the drive arena has its own
    std::optional<int> storedCar_; // the profile's car until the arena has woken
    HookToken driveInput_;         // the drive keys over the schemes, while in the arena
};

} // namespace

void setUpDriveMode(Engine& engine, const DriveModeOptions& options) {
    const int arena = arenaIdOf(options.arena);
    assert(arena >= 0 && "the drive mode needs one of the five arenas");
    DriveMode& mode = engine.addService(std::make_unique<DriveMode>(engine, options));
    SceneDef def = arenaSceneDef(arena);
    def.steps.push_back(buildBattleObjects);
    def.steps.push_back([&mode](Scene& s) { mode.arm(s); });
    engine.registerScene(options.arena, std::move(def));
}

} // namespace wa
