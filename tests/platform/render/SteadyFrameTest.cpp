// A steady frame of the renderer allocates nothing: counted through the global operator
// new of this test program.
#include "RenderFixture.h"
#include "platform/render/Light.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "support/HeapCounter.h"

namespace wa {
namespace {

// Drives in and out of the camera's view every second.
class Shuttle : public Component {
public:
    float phase = 0;
    void update() override {
        phase += time().deltaTime();
        gameObject().setPosition({0, 0, std::fmod(phase, 2.f) < 1 ? 10.f : -60.f});
    }
};

class Hud : public Component {
public:
    Canvas2D* canvas = nullptr;
    void onGui() override {
        const Vertex2D quad[6] = {};
        canvas->draw({}, quad, 6);
        canvas->draw({}, quad, 6);
    }
};

using SteadyFrameTest = test::RenderFixture;

TEST_F(SteadyFrameTest, AllocatesNothingOnceWarm) {
    addCamera({0, 3, -15}, {0, 0, 0});
    Camera& minimap = addCamera({0, 40, 0}, {0, 0, 0}, 1);
    minimap.rect = {0.75f, 0.75f, 0.25f, 0.25f};
    GameObject& sun = h.scene().createObject("sun");
    sun.setEulerAngles({50, 20, 0});
    sun.addComponent<Light>();
    auto other = std::make_shared<Material>();
    test::VisibilityCounts counts;
    for (int i = 0; i < 20; ++i)
        addCube({i - 10.f, 0, 2}, nullptr, i % 2 ? other : grey);
    addCube({0, 0, 10}, &counts).addComponent<Shuttle>();
    h.scene().createObject("flame").addComponent<ParticleSystem>(flameParticles());
    h.scene().createObject("smoke").addComponent<ParticleSystem>(smokeParticles());
    h.scene().createObject("hud").addComponent<Hud>().canvas = &render.canvas();

    h.run(4); // two trips in and out; the pools fill
    const long before = test::heapAllocations();
    h.run(4);
    EXPECT_EQ(test::heapAllocations() - before, 0);
    EXPECT_GE(counts.visible, 4); // the frames measured did the full work
    EXPECT_GE(counts.invisible, 4);
    EXPECT_GT(render.stats().particles, 0);
    EXPECT_EQ(render.stats().canvasDrawCalls, 2);
}

} // namespace
} // namespace wa
