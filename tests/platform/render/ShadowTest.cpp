// Shadows in a real window (skipped without OpenGL 3.3): lit faces carry none of their own,
// standing or driving, and a box's shadow still meets its foot.
#include "EngineHarness.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderService.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"
#include "support/ScreenshotWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace wa {
namespace {

namespace fs = std::filesystem;
using test::FrameImage;
using test::ScreenBox;

// A 2 × 1.2 × 4 m box on the ground, lit from behind and above as the desert's sun lights a
// car; the camera follows it from behind, where it sees the lit top and tail.
struct ShadowTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("wa-shadow-" + std::to_string(::getpid()));
    test::EngineHarness h;
    Window* window = nullptr;
    RenderService* render = nullptr;
    GameObject* box = nullptr;
    GameObject* eye = nullptr;
    std::shared_ptr<Material> matte = std::make_shared<Material>();

    void SetUp() override {
        window = &h.engine.addService(std::make_unique<Window>());
        WindowSettings ws;
        ws.width = 1280;
        ws.height = 720;
        ws.vsync = false;
        ws.stateFile.clear();
        test::ignoreDriverLeaks();
        if (const std::string e = window->open(ws, h.engine.log()); !e.empty())
            GTEST_SKIP() << test::cannotRender(e);
        render = &h.engine.addService(std::make_unique<RenderService>(h.engine, *window));
        if (!render->drawsImages()) GTEST_SKIP() << test::cannotRender("no images");
        fs::create_directories(dir);
        RenderSettings::of(h.scene()).fog = false;
        matte->color = {0.8f, 0.8f, 0.8f, 1};
        matte->specular = 0; // flat faces then shade evenly
        GameObject& ground = h.scene().createObject("ground");
        ground.setPosition({0, -0.5f, 0});
        ground.addComponent<MeshRenderer>(std::make_shared<Mesh>(makeBox({200, 1, 200})), matte);
        box = &solid("box", {2, 1.2f, 4}, {0, 0.6f, 0});
        GameObject& sun = h.scene().createObject("sun");
        sun.setEulerAngles({48, 35, 0});
        sun.addComponent<Light>();
        eye = &h.scene().createObject("eye");
        eye->addComponent<Camera>().fieldOfView = 40;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    GameObject& solid(const char* name, const Vec3& size, const Vec3& at,
                      GameObject* parent = nullptr) {
        GameObject& o = h.scene().createObject(name, parent);
        o.setLocalPosition(at);
        o.addComponent<MeshRenderer>(std::make_shared<Mesh>(makeBox(size)), matte);
        return o;
    }
    // Runs `frames` frames, each moving the box and the camera `step` metres; returns the
    // last one.
    FrameImage frames(int count, const Vec3& step = Vec3(0)) {
        const fs::path shot = dir / "shot.png";
        for (int i = 0; i < count; ++i) {
            box->setPosition(box->position() + step);
            eye->setPosition(eye->position() + step);
            if (i == count - 1) render->saveScreenshot(shot.string());
            h.step();
        }
        return test::readPng(shot);
    }
    // The middle part of the box's face around its local point `at`, spanning `half` of
    // the face's local extent each way, on the screen.
    ScreenBox face(const Vec3& at, const Vec3& a, const Vec3& b) const {
        const Camera& cam = *eye->getComponent<Camera>();
        const Vec3 c = cam.worldToScreenPoint(box->transformPoint(at));
        Vec2 lo(1e9f), hi(-1e9f);
        for (const Vec3& d : {a, -a, b, -b}) {
            const Vec2 p(cam.worldToScreenPoint(box->transformPoint(at + d)));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {Vec2(c), (hi - lo) * 0.5f};
    }
};

float medianLuminance(const FrameImage& f, const ScreenBox& box) {
    std::vector<float> lum;
    test::forEachPixel(
        f, box, [&](int x, int y) { lum.push_back(test::luminance(Vec3(f.atScreen(x, y)))); });
    if (lum.empty()) return 0;
    std::nth_element(lum.begin(), lum.begin() + static_cast<std::ptrdiff_t>(lum.size() / 2),
                     lum.end());
    return lum[lum.size() / 2];
}

// The share of the box's pixels darker than the face looks evenly lit (`lit`): what shadow
// stripes or patches on it make.
float darkShare(const FrameImage& f, const ScreenBox& box, float lit) {
    int dark = 0, all = 0;
    test::forEachPixel(f, box, [&](int x, int y) {
        ++all;
        if (test::luminance(Vec3(f.atScreen(x, y))) < lit * 0.85f) ++dark;
    });
    return all ? static_cast<float>(dark) / static_cast<float>(all) : 1.f;
}

TEST_F(ShadowTest, LitFacesCarryNoShadowOfTheirOwn) {
    struct Case {
        const char* what;
        Vec3 step;    // metres per frame
        bool spoiler; // a plank over the tail as on the first car: 0.05 m thick, 0.2 m up
    } const cases[] = {
        {"standing", Vec3(0), false},
        {"driving with the light at 86 km/h", {0, 0, 0.4f}, false},
        {"driving against it", {0, 0, -0.4f}, false},
        {"under a spoiler", Vec3(0), true},
    };
    // The tail faces the camera and the sun; the top beyond the spoiler, and under it.
    struct Face {
        const char* name;
        Vec3 at, a, b; // box-local middle and half extents of the part checked
    } const faces[] = {
        {"tail", {0, 0, -2}, {0.8f, 0, 0}, {0, 0.4f, 0}},
        {"top", {0, 0.6f, 0.5f}, {0.8f, 0, 0}, {0, 0, 1.2f}},
        {"top under the spoiler", {0, 0.6f, -1.9f}, {0.7f, 0, 0}, {0, 0, 0.08f}},
    };
    float lit[3] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->setPosition({0, 0.6f, 0});
        eye->setPosition({0, 3.8f, -8.5f});
        eye->lookAt({0, 0.9f, 0});
        GameObject* spoiler =
            c.spoiler ? &solid("spoiler", {1.9f, 0.05f, 0.32f}, {0, 0.83f, -1.84f}, box) : nullptr;
        const FrameImage shot = frames(4, c.step);
        ASSERT_FALSE(shot.empty());
        for (int i = 0; i < 3; ++i) {
            const ScreenBox part = face(faces[i].at, faces[i].a, faces[i].b);
            if (&c == cases) lit[i] = medianLuminance(shot, part); // standing: the reference
            EXPECT_LT(darkShare(shot, part, lit[i]), 0.01f) << faces[i].name;
        }
        if (spoiler) h.scene().destroy(*spoiler);
        h.step();
    }
}

TEST_F(ShadowTest, ABoxsShadowMeetsItsFoot) {
    // From the side the sun shines away from: the ground there lies in the box's shadow up
    // to the box itself, while the ground beyond the shadow is lit.
    eye->setPosition({7, 3, -1});
    eye->lookAt({1, 0, 0});
    const FrameImage shot = frames(3);
    ASSERT_FALSE(shot.empty());
    const Camera& cam = *eye->getComponent<Camera>();
    const auto at = [&](const Vec3& p) {
        return ScreenBox{Vec2(cam.worldToScreenPoint(p)), Vec2(3)};
    };
    const auto lum = [&](const Vec3& p) {
        float sum = 0;
        int n = 0;
        test::forEachPixel(shot, at(p), [&](int x, int y) {
            sum += test::luminance(Vec3(shot.atScreen(x, y)));
            ++n;
        });
        return n ? sum / static_cast<float>(n) : 0.f;
    };
    const float lit = lum({3, 0, -3});
    ASSERT_GT(lit, 0.3f) << "the open ground is in view";
    for (float gap : {0.06f, 0.15f, 0.4f})
        EXPECT_LT(lum({1 + gap, 0, 0}), lit * 0.7f) << gap << " m from the box's side";
}

} // namespace
} // namespace wa
