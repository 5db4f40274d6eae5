// Renders every arena with cars on its start slots, and the line-up of all eleven cars,
// into PNG files (WA_SCREENSHOT_DIR, else ./screenshots). Needs a display: skipped
// without one (run under xvfb-run -s "-screen 0 1280x720x24").
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderService.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/arenas/Arenas.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/cars/WeaponModels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wa {
namespace {

std::filesystem::path outputDir() {
    const char* dir = std::getenv("WA_SCREENSHOT_DIR");
    std::filesystem::path p = dir && *dir ? dir : "screenshots";
    std::filesystem::create_directories(p);
    return p;
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        WindowSettings ws;
        ws.width = 1280;
        ws.height = 720;
        ws.fullscreen = false;
        ws.vsync = false;
        ws.stateFile.clear();
        const std::string why = window_.open(ws, windowLog_);
        if (!why.empty()) GTEST_SKIP() << why;
        engine_ = std::make_unique<Engine>(clock_, 7);
        render_ = &engine_->addService(std::make_unique<RenderService>(*engine_, window_));
        if (!render_->drawsImages()) GTEST_SKIP() << "the renderer draws no images";
    }
    void TearDown() override { engine_.reset(); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock_.advance(1.0 / 60);
            engine_->frame();
        }
    }
    void shoot(const std::string& file) {
        const auto path = outputDir() / file;
        std::filesystem::remove(path);
        render_->saveScreenshot(path.string());
        step(1);
        window_.swap();
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // A blank or single-colour frame compresses to almost nothing.
        EXPECT_GT(std::filesystem::file_size(path), 60000u) << path;
    }
    GameObject& camera(const Vec3& at, const Vec3& lookAt, float fov = 55) {
        GameObject& o = engine_->activeScene()->createObject("Shot Camera");
        o.setPosition(at);
        o.lookAt(lookAt);
        o.addComponent<Camera>().fieldOfView = fov;
        return o;
    }

    Log windowLog_;
    Window window_; // outlives the engine, whose renderer draws into it
    VirtualClock clock_;
    std::unique_ptr<Engine> engine_;
    RenderService* render_ = nullptr;
};

// For each arena: where the camera stands and what it looks at.
struct View {
    int arena;
    Vec3 camera, lookAt;
};

TEST_F(Screenshots, EveryArenaWithCarsOnItsSlots) {
    const View views[] = {
        {0, {-38, 5.5f, -30}, {6, 0, 6}},   {1, {-22, 6, -54}, {0, 0, 14}},
        {2, {-64, 6.5f, -14}, {12, 0, -8}}, {3, {-32, 6, -10}, {8, 3, 30}},
        {4, {-22, 5, -58}, {2, 2, 0}},
    };
    registerArenaScenes(*engine_);
    for (const View& v : views) {
        const char* name = ArenaScenes::kNames[v.arena];
        engine_->loadScene(name);
        step(1);
        Scene& s = *engine_->activeScene();
        ASSERT_EQ(s.name(), name);
        std::vector<GameObject*> slots;
        s.findAllWithTag(ArenaNames::kStartPositionTag, slots);
        Vec3 middle(0);
        for (GameObject* slot : slots)
            middle += slot->position() / static_cast<float>(slots.size());
        // Every car starts off towards the middle, armed with a different weapon.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            GameObject& slot = *slots[i];
            const Vec3 ahead = slot.child(0)->position() - slot.position();
            GameObject& car = s.instantiate(carTemplate(static_cast<int>(i % kCarCount)),
                                            slot.position(), lookRotation({ahead.x, 0, ahead.z}));
            car.findChild(kWeaponSlots[i % kWeaponCount].name)->setActive(true);
            car.addComponent<AICarController>().setChasePoint(middle);
            car.getComponent<CarController>()->startEngine();
        }
        step(100); // they set off
        camera(v.camera, v.lookAt, 58);
        step(2);
        shoot(std::string("arena-") + name + ".png");
    }
}

TEST_F(Screenshots, TheElevenCarsInALineUp) {
    engine_->registerScene("lineup", [](Scene& s) {
        RenderSettings& r = RenderSettings::of(s);
        r.skyTop = {0.2f, 0.3f, 0.5f};
        r.skyHorizon = {0.75f, 0.7f, 0.65f};
        r.fogColor = {0.75f, 0.7f, 0.65f};
        r.fogDensity = 0.01f;
        r.ambientIntensity = 0.7f;
        GameObject& sun = s.createObject("Sun");
        sun.setEulerAngles({48, 160, 0});
        sun.addComponent<Light>().intensity = 1.25f;
        GameObject& floor = s.createObject("Floor");
        auto m = std::make_shared<Material>();
        m->specular = 0.3f;
        floor.addComponent<MeshRenderer>(
            std::make_shared<const Mesh>(makePlane({120, 120}, 4, {0.42f, 0.42f, 0.44f, 1})), m);
        for (int i = 0; i < kCarCount; ++i) {
            const int row = i < 6 ? 0 : 1, col = row == 0 ? i : i - 6;
            const float x = (row == 0 ? -13.75f : -11.f) + 5.5f * static_cast<float>(col);
            GameObject& car =
                s.instantiate(carModelTemplate(i, Layers::kDefault), {x, 0, row == 0 ? 4.f : -5.f},
                              eulerToQuat({0, 200, 0}));
            car.findChild(kWeaponSlots[i % kWeaponCount].name)->setActive(true);
        }
    });
    engine_->loadScene("lineup");
    step(1);
    camera({-3, 9.5f, -22}, {0, 0.6f, 0}, 45);
    step(3);
    shoot("cars.png");
}

} // namespace
} // namespace wa
