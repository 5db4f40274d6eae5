// Renders every arena with cars on its start slots, and the line-up of all eleven cars,
// into PNG files (WA_SCREENSHOT_DIR, else ./screenshots). Needs a display: skipped
// without one (run under xvfb-run -s "-screen 0 1280x720x24").
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "platform/stack/ServiceStack.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/arenas/Arenas.h"
#include "scenes/cars/CarTemplates.h"
#include "support/ScreenshotWindow.h"
#include "weapons/WeaponDefs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace wa {
namespace {

// Draws real frames into a window and judges them by their pixels. SetUp opens the window, builds
// the engine on a hand-driven clock and gives the renderer that window; a test then loads an
// arena, places cars, adds a camera, lets frames pass and calls shoot(). carsSeen() takes a second
// picture with the cars hidden and compares the two at each car's place. It leaves the cars
// inactive, so it has to come last.
class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = test::openScreenshotWindow(window_, windowLog_);
        // The skip returns from SetUp at once, so the engine is not built. TearDown still runs and
        // resets an empty pointer, which does nothing.
        if (!why.empty()) GTEST_SKIP() << why;
        engine_ = std::make_unique<Engine>(clock_, 7);
        ServiceStackDef def = ServiceStackDef::bare();
        def.window = &window_;
        def.render = true;
        render_ = addServiceStack(*engine_, def).render;
        if (!render_->drawsImages())
            GTEST_SKIP() << test::cannotRender("the renderer draws no images");
    }
    void TearDown() override { engine_.reset(); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Time is moved by hand, a sixtieth of a second before each frame, so step(60) is one
            // second of the game however long the drawing takes.
            clock_.advance(1.0 / 60);
            engine_->frame();
        }
    }
    test::FrameImage shoot(const std::string& file) {
        // The helper is handed a way to run frames, and each one it runs also moves the scene on.
        test::FrameImage frame = test::shootFrame(*render_, window_, file, [this] { step(1); });
        const RenderStats& st = render_->stats();
        std::cout << "[ figures  ] " << file << ": " << st.drawCalls << " draw calls ("
                  << st.meshDrawCalls << " mesh, " << st.shadowDrawCalls << " shadow), "
                  << st.trianglesDrawn << " triangles, " << st.renderersDrawn << " renderers\n";
        return frame;
    }
    // Of the `cars` whose middle falls inside the frame, how many it shows (their middle
    // looks different once every car is hidden); and how many fall inside.
    struct Seen {
        int shown = 0, inFrame = 0;
    };
    Seen carsSeen(const test::FrameImage& shot, const Camera& view,
                  const std::vector<GameObject*>& cars, const std::string& emptyFile) {
        std::vector<Vec3> onScreen;
        // The points are taken while the cars are still active, 0.7 above the origin so that they
        // fall on the body and not on the ground line.
        for (GameObject* car : cars)
            onScreen.push_back(view.worldToScreenPoint(car->position() + Vec3(0, 0.7f, 0)));
        for (GameObject* car : cars)
            car->setActive(false);
        const test::FrameImage empty = shoot(emptyFile);
        Seen seen;
        for (const Vec3& p : onScreen) {
            // A point with z at or below 0 is not in front of the camera, so its x and y are no
            // use. Cars outside the picture count in neither number.
            if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x >= static_cast<float>(shot.width) ||
                p.y >= static_cast<float>(shot.height))
                continue;
            ++seen.inFrame;
            // A small patch is compared rather than one pixel, and a difference up to 0.08 counts
            // as not shown: where a building hides the car, both pictures look nearly the same.
            if (test::meanDifference(shot, empty, {Vec2(p), Vec2(14, 10)}) > 0.08f) ++seen.shown;
        }
        return seen;
    }
    GameObject& camera(const Vec3& at, const Vec3& lookAt, float fov = 55) {
        // The camera belongs to the active scene, so each arena needs a new one, made after its
        // load.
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
        std::vector<GameObject*> slots, cars;
        s.findAllWithTag(Tags::kStartPosition, slots);
        Vec3 middle(0);
        for (GameObject* slot : slots)
            middle += slot->position() / static_cast<float>(slots.size());
        // Every car starts off towards the middle, armed with a different weapon.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            GameObject& slot = *slots[i];
            // The slot's first child marks the way ahead. The height difference is dropped below,
            // so that the car starts level.
            const Vec3 ahead = slot.child(0)->position() - slot.position();
            GameObject& car = s.instantiate(carTemplate(static_cast<int>(i % kCarCount)),
                                            slot.position(), lookRotation({ahead.x, 0, ahead.z}));
            car.findChild(kWeaponDefs[i % kWeaponDefs.size()].object)->setActive(true);
            car.addComponent<AICarController>().setChasePoint(middle);
            car.getComponent<CarController>()->startEngine();
            cars.push_back(&car);
        }
        step(100); // they set off
        const Camera& view = *camera(v.camera, v.lookAt, 58).getComponent<Camera>();
        step(2);
        std::string file = std::string("arena-") + name + ".png";
        // tolower needs a value that fits unsigned char; a plain char may be negative, which is
        // undefined.
        for (char& c : file)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const test::FrameImage shot = shoot(file);
        ASSERT_FALSE(shot.empty());
        // Buildings, props and other cars hide many of them; some must show.
        EXPECT_GE(carsSeen(shot, view, cars, "empty-" + file).shown, 1) << name;
    }
}

TEST_F(Screenshots, TheElevenCarsInALineUp) {
    // Small cars in front, the trucks behind, each turned to show its side and armed.
    const int front[] = {3, 1, 0, 2, 5}, back[] = {8, 4, 6, 7, 9, 10};
    registerArenaScenes(*engine_);
    engine_->loadScene(ArenaScenes::kHangar);
    step(1);
    Scene& s = *engine_->activeScene();
    std::vector<GameObject*> cars;
    const auto place = [&](int car, const Vec3& at, float yaw) {
        GameObject& c =
            s.instantiate(carModelTemplate(car, Layers::kDefault), at, eulerToQuat({0, yaw, 0}));
        c.findChild(kWeaponDefs[static_cast<std::size_t>(car % kWeaponCount)].object)
            ->setActive(true);
        cars.push_back(&c);
    };
    for (int i = 0; i < 5; ++i)
        place(front[i], {-11 + 5.5f * static_cast<float>(i), 0, 2},
              205 - 12.f * static_cast<float>(i));
    // Here x runs from -16 to 16 in steps of 6.4, against -11 to 11 in steps of 5.5 in front, so
    // no car of the back row stands straight behind one of the front row.
    for (int i = 0; i < 6; ++i)
        place(back[i], {-16 + 6.4f * static_cast<float>(i), 0, 11},
              210 - 12.f * static_cast<float>(i));
    const Camera& view = *camera({0, 4.8f, -10.5f}, {0, 1.2f, 6}, 52).getComponent<Camera>();
    step(3);
    const test::FrameImage shot = shoot("cars.png");
    ASSERT_FALSE(shot.empty());
    const Seen seen = carsSeen(shot, view, cars, "cars-empty.png");
    // The two rows name each of the eleven cars once. A shortfall here means the camera does not
    // take in the whole line-up; one in the next count alone means that a car in the frame is
    // hidden.
    EXPECT_EQ(seen.inFrame, kCarCount);
    EXPECT_EQ(seen.shown, kCarCount);
}

} // namespace
} // namespace wa
