// A lit arena scene for the renderer: cars built from merged shapes, containers, ramps,
// barrels, a dune heightfield, the sun with shadows, fog, the sky, and flame, smoke,
// sparks and an explosion. Windowed it draws with OpenGL and can save a screenshot;
// headless it runs the same scene work on the null backend.
//   xvfb-run -s "-screen 0 1280x720x24" build/normal/bench/bench_render_scene
//       --frames 120 --screenshot docs/screenshots/render-demo.png
//   valgrind --tool=callgrind --toggle-collect='*measuredFrames*'
//       build/normal/bench/bench_render_scene --headless --frames 300
// (each one command). It prints the draw calls of the last frame and, windowed, the
// frames per second. Measured headless: about 75,000 instructions per frame.
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputPump.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "platform/stack/ServiceStack.h"

#include "MeasuredLoop.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace wa;

// Each call makes a new Material, while place() only passes the pointer on. Objects given the same
// pointer share one material, so a later change, such as the sand texture or the pickup's
// emission, shows on every object that holds it.
std::shared_ptr<Material> paint(const Vec4& color, float specular = 0.3f, float shininess = 32) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->specular = specular;
    m->shininess = shininess;
    return m;
}

// Yaw is in degrees about the vertical axis, with pitch and roll set to 0. An object that needs a
// tilt gets its angles set again afterwards, as the wreck does.
GameObject& place(Scene& s, const char* name, std::shared_ptr<const Mesh> mesh,
                  std::shared_ptr<Material> material, const Vec3& at, float yaw = 0) {
    GameObject& o = s.createObject(name);
    o.setPosition(at);
    o.setEulerAngles({0, yaw, 0});
    o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// A low car: rounded body, cabin with dark glass, bumpers, four wheels with hubs and a
// twin gun on the roof, all one mesh.
std::shared_ptr<const Mesh> carMesh(const Vec4& body) {
    const Vec4 glass{0.12f, 0.16f, 0.22f, 1}, rubber{0.08f, 0.08f, 0.09f, 1};
    const Vec4 steel{0.55f, 0.57f, 0.6f, 1}, trim{0.16f, 0.16f, 0.18f, 1};
    // Cylinders stand along Y, so a quarter turn about Z lays them along X, the axle direction.
    const Quat side = eulerToQuat({0, 0, 90});
    MeshBuilder b;
    b.add(makeRoundedBox({1.9f, 0.55f, 4.2f}, 0.2f, 3, body), makeTransform({0, 0.68f, 0}));
    b.add(makeRoundedBox({1.6f, 0.5f, 2.1f}, 0.16f, 3, body), makeTransform({0, 1.15f, -0.35f}));
    // At 1.64 wide against the cabin's 1.6, the glass stands 0.02 out on each side, which keeps
    // the side faces from lying in the same plane and flickering.
    b.add(makeBox({1.64f, 0.3f, 1.8f}, glass), makeTransform({0, 1.17f, -0.35f}));
    b.add(makeBox({1.5f, 0.3f, 1.95f}, glass), makeTransform({0, 1.17f, -0.35f}));
    for (float z : {-2.12f, 2.12f})
        b.add(makeRoundedBox({1.95f, 0.25f, 0.2f}, 0.06f, 2, trim), makeTransform({0, 0.55f, z}));
    for (float x : {-0.95f, 0.95f})
        for (float z : {-1.35f, 1.35f}) {
            // The centre height equals the radius, 0.42, so the tyres touch y = 0 of the mesh and
            // a car's position is its ground point.
            b.add(makeCylinder(0.42f, 0.34f, 18, rubber), makeTransform({x, 0.42f, z}, side));
            // The hub is 0.02 longer than the tyre, so it shows 0.01 beyond each tyre face instead
            // of being hidden inside it.
            b.add(makeCylinder(0.22f, 0.36f, 12, steel), makeTransform({x, 0.42f, z}, side));
        }
    // A quarter turn about X points the gun barrels along +Z. With length 1.3 and centre z = 0.6
    // they run from -0.05 to 1.25, just short of the player's flame at z = 1.3.
    const Quat forward = eulerToQuat({90, 0, 0});
    b.add(makeBox({0.5f, 0.25f, 0.7f}, trim), makeTransform({0, 1.5f, -0.2f}));
    for (float x : {-0.12f, 0.12f})
        b.add(makeCylinder(0.07f, 1.3f, 10, steel), makeTransform({x, 1.55f, 0.6f}, forward));
    // The part colours are stored in the mesh, so the whole car needs one renderer and one white
    // material.
    return std::make_shared<Mesh>(b.build());
}

std::shared_ptr<const Mesh> containerMesh(const Vec4& color) {
    MeshBuilder b;
    b.add(makeBox({2.4f, 2.6f, 6}, color));
    // Scaling by 0.8 also takes alpha from 1 to 0.8, and the added 0.2 brings it back to 1. A red
    // of 0.72 becomes 0.576.
    const Vec4 ridge = color * 0.8f + Vec4(0, 0, 0, 0.2f);
    // Nine ridges, 0.65 apart, run from z = -2.6 to 2.6. At x = 1.22 and 0.06 thick, a ridge spans
    // 1.19 to 1.25: it sinks 0.01 into the wall at 1.2 and stands 0.05 out of it.
    for (int i = 0; i < 9; ++i)
        for (float x : {-1.22f, 1.22f})
            b.add(makeBox({0.06f, 2.4f, 0.18f}, ridge),
                  makeTransform({x, 0, -2.6f + 0.65f * static_cast<float>(i)}));
    return std::make_shared<Mesh>(b.build());
}

// Height of the sand at a point. Two gentle waves add at most 0.55 either way. The rim term is 0
// within 30 m of the centre along both axes and full from 55 m on, where it adds 1.2 to 6 m.
// Squaring edge makes the slope start without a crease: at 42.5 m edge is 0.5, so a quarter of the
// rim height applies.
float dune(float x, float z) {
    const float edge = std::clamp((std::max(std::abs(x), std::abs(z)) - 30) / 25, 0.f, 1.f);
    return 0.35f * std::sin(x * 0.13f) * std::cos(z * 0.11f) +
           0.2f * std::sin(x * 0.31f + z * 0.23f) +
           edge * edge * 6 * (0.6f + 0.4f * std::sin(x * 0.07f + z * 0.05f));
}

// Sand: soft blotches, ripples and grain that multiply the vertex colour, tiling.
TextureId sandTexture(RenderService& render) {
    constexpr int kSize = 256;
    std::vector<float> lattice(16 * 16);
    // The fixed seed gives the same texture on every run. The lattice takes the first 256 numbers
    // and the pixel grain goes on from there, so reordering the calls changes the picture.
    std::uint32_t seed = 12345;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, and divides by 2^24, so the result
        // lies in [0, 1).
        return static_cast<float>(seed >> 8) / 16777216.f;
    };
    for (float& v : lattice)
        v = next();
    // Smooth value noise over [0, period)², wrapping at the period so the tile repeats.
    const auto blotch = [&](float x, float y, int period) {
        // The cast truncates, which equals floor only for coordinates that are not negative.
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const float fx = x - x0, fy = y - y0, sx = fx * fx * (3 - 2 * fx),
                    sy = fy * fy * (3 - 2 * fy);
        // Rows are 16 values apart whatever the period, so a period may be at most 16. At the last
        // cell x0 + 1 equals the period and wraps to 0, which makes opposite edges meet.
        const auto at = [&](int i, int j) { return lattice[(j % period) * 16 + (i % period)]; };
        return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), sx),
                        glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx), sy);
    };
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            // Fourteen whole ripples fit in the tile, so the sine meets itself at the seam; a
            // fractional count would leave a visible line. The blotch term bends the ripples by up
            // to 0.04 of the tile, about half a ripple.
            const float wave = (v + 0.04f * blotch(u * 8, v * 8, 8)) * 14 * 2 * 3.14159265f;
            const float ripple = 0.5f + 0.5f * std::sin(wave);
            // The sum runs from about 0.765 to 1.025, so it can pass 1. Without the clamp below,
            // the brightest pixels would not fit in a byte.
            const float shade =
                0.8f + 0.14f * blotch(u * 4, v * 4, 4) + 0.05f * ripple + 0.07f * (next() - 0.5f);
            const auto c = static_cast<std::uint8_t>(std::clamp(shade, 0.f, 1.f) * 255);
            std::uint8_t* p = &pixels[static_cast<std::size_t>(y * kSize + x) * 4];
            p[0] = p[1] = p[2] = c;
            p[3] = 255;
        }
    return render.createTexture(kSize, kSize, pixels.data());
}

// Carries the explosion out of the scene builder to main, which starts it. The pointer is null
// until buildArena has run, does not own the component and is usable only while the scene lives.
struct Demo {
    ParticleSystem* explosion = nullptr;
};

void buildArena(Scene& s, RenderService& render, Demo& demo) {
    RenderSettings& look = RenderSettings::of(s);
    look.skyTop = {0.25f, 0.47f, 0.8f};
    look.skyHorizon = {0.86f, 0.83f, 0.76f};
    // Fog in the horizon's colour lets distant ground fade into the sky without an edge.
    look.fogColor = look.skyHorizon;
    look.fogDensity = 0.009f;

    GameObject& sun = s.createObject("Sun");
    sun.setEulerAngles({42, 55, 0});
    sun.addComponent<Light>();

    Heightfield field;
    field.columns = field.rows = 101;
    field.cellSize = 1.4f;
    // Heights go in row by row. The offset of 50 centres the 101 by 101 grid on the origin,
    // reaching 70 m each way; the 1.4 here must match cellSize, or the dunes are stretched.
    for (int r = 0; r < field.rows; ++r)
        for (int c = 0; c < field.columns; ++c)
            field.heights.push_back(dune((c - 50) * 1.4f, (r - 50) * 1.4f));
    auto ground = std::make_shared<Mesh>(makeHeightfield(field, [](const Vec3& p, const Vec3& n) {
        // Higher sand is lighter and steep sand darker. Flat ground at y = 0 gets 0.9; at y = 5
        // the height factor reaches its cap of 1.1.
        const float shade = std::clamp(0.9f + p.y * 0.04f, 0.75f, 1.1f) * (0.75f + 0.25f * n.y);
        return Vec4(Vec3(0.86f, 0.72f, 0.5f) * shade, 1);
    }));
    auto sand = paint({1, 1, 1, 1}, 0.05f, 8);
    sand->texture = sandTexture(render);
    sand->textureScale = 0.08f;
    place(s, "Ground", ground, sand, {0, 0, 0}).getComponent<MeshRenderer>()->castShadows = false;

    auto concrete = paint({0.66f, 0.64f, 0.6f, 1}, 0.1f, 12);
    auto wall = std::make_shared<const Mesh>(makeBox({12, 2.2f, 0.8f}));
    // Seven 12 m pieces at 12.5 m spacing leave gaps of 0.5 m. The second row is turned by 90
    // degrees so that its length runs along Z.
    for (int i = -3; i <= 3; ++i) {
        place(s, "Wall", wall, concrete, {i * 12.5f, 0.9f, 38});
        place(s, "Wall", wall, concrete, {38, 0.9f, i * 12.5f}, 90);
    }
    auto ramp = std::make_shared<const Mesh>(makeWedge({5, 1.6f, 7}));
    place(s, "Ramp", ramp, concrete, {-13, 0.7f, 21}, 20);
    place(s, "Ramp", ramp, concrete, {12, 0.7f, 22}, 60);

    const Vec4 containerColors[] = {{0.72f, 0.2f, 0.14f, 1},
                                    {0.16f, 0.36f, 0.62f, 1},
                                    {0.22f, 0.5f, 0.3f, 1},
                                    {0.85f, 0.55f, 0.12f, 1}};
    auto metal = paint({1, 1, 1, 1}, 0.35f, 40);
    // i % 2 picks the column and i / 2, an integer division, the tier. Container 3 stands at x =
    // 23, y = 1.3 + 2.6 = 3.9, z = 9.8, turned by 24 degrees.
    for (int i = 0; i < 4; ++i)
        place(s, "Container", containerMesh(containerColors[i]), metal,
              {20 + (i % 2) * 3.f, 1.3f + (i / 2) * 2.6f, 8 + i * 0.6f}, 8.f * i);
    place(s, "Container", containerMesh(containerColors[1]), metal, {-16, 1.3f, 26}, 75);

    auto barrel = std::make_shared<const Mesh>(makeCylinder(0.45f, 1.2f, 16));
    auto red = paint({0.75f, 0.12f, 0.1f, 1}, 0.4f, 40),
         yellow = paint({0.9f, 0.7f, 0.15f, 1}, 0.4f, 40);
    // Rows of four, then three, with odd barrels set back 0.3. Barrels 0, 3 and 6 are yellow.
    // Barrel 5 lands at x = -12.9, z = 7.4.
    for (int i = 0; i < 7; ++i)
        place(s, "Barrel", barrel, i % 3 ? red : yellow,
              {-14 + (i % 4) * 1.1f, 0.65f, 6 + (i / 4) * 1.1f + (i % 2) * 0.3f});

    auto carPaint = paint({1, 1, 1, 1}, 0.6f, 64);
    GameObject& player =
        place(s, "Player", carMesh({0.9f, 0.55f, 0.1f, 1}), carPaint, {0, 0.1f, 2}, 10);
    place(s, "Bot", carMesh({0.2f, 0.45f, 0.85f, 1}), carPaint, {6, 0.05f, 12}, -150);
    place(s, "Bot", carMesh({0.25f, 0.65f, 0.3f, 1}), carPaint, {-5, 0.05f, 18}, 160);
    GameObject& wreck = place(s, "Wreck", carMesh({0.1f, 0.1f, 0.1f, 1}),
                              paint({1, 1, 1, 1}, 0.05f, 8), {9, 0.2f, 4}, 70);
    // This replaces all three angles, so the yaw of 70 is repeated to keep it while the roll of 12
    // is added.
    wreck.setEulerAngles({0, 70, 12});

    auto glow = paint({1, 1, 1, 1});
    glow->emission = {0.4f, 1.4f, 0.6f};
    place(s, "Pickup", std::make_shared<const Mesh>(makeSphere(0.5f, 20, {0.5f, 1, 0.6f, 1})), glow,
          {-3, 1.2f, 9});

    GameObject& flame = s.createObject("Flame", &player);
    flame.setLocalPosition({0, 1.55f, 1.3f});
    flame.addComponent<ParticleSystem>(flameParticles());
    GameObject& smoke = s.createObject("Smoke", &wreck);
    smoke.setLocalPosition({0, 1.2f, 0});
    // Turns the emitter's +Z axis to point straight up.
    smoke.setEulerAngles({-90, 0, 0});
    smoke.addComponent<ParticleSystem>(smokeParticles());
    GameObject& fire = s.createObject("WreckFire", &wreck);
    fire.setLocalPosition({0, 1, 0.6f});
    fire.setEulerAngles({-90, 0, 0});
    // A local copy of the preset, so the changes below leave the player's flame as it is.
    ParticleSettings burning = flameParticles();
    burning.speed = {1, 2.5f};
    burning.rate = 40;
    burning.coneAngle = 25;
    fire.addComponent<ParticleSystem>(burning);
    GameObject& sparks = s.createObject("Sparks");
    sparks.setPosition({3.2f, 0.6f, 8});
    sparks.setEulerAngles({-60, -120, 0});
    sparks.addComponent<ParticleSystem>(sparksParticles());
    GameObject& blast = s.createObject("Explosion");
    blast.setPosition({14, 1.5f, 24});
    ParticleSettings boom = explosionParticles();
    // Keeps the blast from going off as the scene wakes; it waits for play() through
    // demo.explosion.
    boom.playOnAwake = false;
    demo.explosion = &blast.addComponent<ParticleSystem>(boom);

    GameObject& cam = s.createObject("Camera");
    cam.setPosition({-7, 5.2f, -11});
    // Must follow setPosition, since the direction to the target depends on where the camera
    // stands.
    cam.lookAt({3, 0.8f, 12});
    cam.addComponent<Camera>().fieldOfView = 55;
}

void printStats(const RenderStats& s) {
    std::printf("draw calls %d (shadow %d, sky %d, meshes %d, particles %d, canvas %d), "
                "renderers drawn %d, triangles %ld, particles %d\n",
                s.drawCalls, s.shadowDrawCalls, s.skyDrawCalls, s.meshDrawCalls,
                s.particleDrawCalls, s.canvasDrawCalls, s.renderersDrawn, s.trianglesDrawn,
                s.particles);
}

} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int frames = 90, width = 1280, height = 720;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        // Tells whether a value follows. An option that needs one but comes last fails its test
        // and ends in the usage message.
        const bool more = i + 1 < argc;
        // The --size branch has an empty body because sscanf in its condition already stores both
        // numbers. A value such as 1280 fills only one, so the test fails and usage is printed. A
        // --frames value below 1, or one that is no number, becomes 1.
        if (!std::strcmp(argv[i], "--headless"))
            headless = true;
        else if (!std::strcmp(argv[i], "--frames") && more)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--screenshot") && more)
            screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--size") && more &&
                 std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {
        } else {
            std::fprintf(stderr,
                         "usage: %s [--headless] [--frames N] [--size WxH] [--screenshot PATH]\n",
                         argv[0]);
            return 2;
        }
    }

    // Declared ahead of both engines, because the scene builders hold a reference to it.
    Demo demo;
    if (headless) {
        // Time moves only through advance(), so every frame simulates 1/60 s however slowly the
        // process runs under callgrind.
        VirtualClock clock;
        Engine engine(clock);
        ServiceStackDef def = ServiceStackDef::bare();
        def.render = true;
        RenderService& render = *addServiceStack(engine, def).render;
        engine.registerScene("arena", [&](Scene& s) { buildArena(s, render, demo); });
        engine.loadScene("arena");
        for (int i = 0; i < 30; ++i) { // warm up: load, wake, fill the particle pools
            clock.advance(1.0 / 60);
            engine.frame();
        }
        // Comes after the warm-up, when the builder has set the pointer, and right before the
        // measured loop, so the burst is part of the counted work.
        demo.explosion->play();
        measuredFrames(engine, clock, frames);
        std::printf("bench_render_scene (null backend), %d frames measured: ", frames);
        printStats(render.stats());
        return 0;
    }

    SteadyClock clock;
    Engine engine(clock);
    WindowSettings ws;
    ws.title = "Wreck Arena render demo";
    ws.width = width;
    ws.height = height;
    ws.fullscreen = false;
    // With vsync on, the display's refresh rate would cap the frames per second.
    ws.vsync = false;
    ws.stateFile.clear();
    Window& window = engine.addService(std::make_unique<Window>());
    // open() reports failure through a non-empty message. The window has to be open before the
    // service stack receives its pointer below.
    if (const std::string error = window.open(ws, engine.log()); !error.empty()) {
        std::fprintf(stderr, "bench_render_scene: %s; try --headless\n", error.c_str());
        return 1;
    }
    ServiceStackDef def = ServiceStackDef::bare();
    def.window = &window;
    def.input = def.deviceInput = def.render = true;
    RenderService& render = *addServiceStack(engine, def).render;
    engine.registerScene("arena", [&](Scene& s) { buildArena(s, render, demo); });
    engine.loadScene("arena");

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        // Starts the blast 21 frames before the last one, so that it has spread by the time of the
        // screenshot. With the default 90 frames that is i = 68; runs shorter than 22 frames never
        // play it.
        if (i == frames - 22) demo.explosion->play();
        if (i == frames - 1 && !screenshot.empty()) render.saveScreenshot(screenshot);
        engine.frame();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("bench_render_scene (%s), %d frames at %.1f per second: ", render.backendName(),
                frames, frames / seconds);
    printStats(render.stats());
    return 0;
}
