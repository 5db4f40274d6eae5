/*
 * Runs particle systems in a headless engine and checks how many particles live, when emission
 * stops and how systems are batched for drawing. A system is added with its settings and begins to
 * emit once the engine steps, so the tests step before they count. Counts and bounds come from the
 * system itself, draw calls from the render service's statistics for the last frame.
 */
#include "platform/render/ParticleSystem.h"
#include "RenderFixture.h"
#include "platform/render/ParticlePresets.h"

namespace wa {
namespace {

using ParticleSystemTest = test::RenderFixture;

ParticleSystem& addParticles(Scene& scene, const ParticleSettings& s, const Vec3& at) {
    GameObject& o = scene.createObject("particles");
    o.setPosition(at);
    return o.addComponent<ParticleSystem>(s);
}

TEST_F(ParticleSystemTest, PoolNeverGrowsPastItsCapacity) {
    ParticleSettings s;
    s.maxParticles = 50;
    s.burst = 1000;
    s.rate = 5000;
    // Particles outlive the whole test, so no slot is freed. The burst, the rate and the direct
    // emit() each ask for more than the 50 places.
    s.lifetime = {10, 10};
    ParticleSystem& p = addParticles(h.scene(), s, {0, 0, 5});
    h.step();
    EXPECT_EQ(p.particleCount(), 50);
    h.run(1);
    p.emit(500);
    EXPECT_EQ(p.particleCount(), 50);
    EXPECT_EQ(p.capacity(), 50);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndDiesOutWhenSwitchedOff) {
    ParticleSettings s = smokeParticles();
    s.rate = 30;
    s.lifetime = {2, 2};
    // At 30 per second and a life of 2 s about 60 are alive at most, so the pool does not limit
    // the count.
    s.maxParticles = 200;
    ParticleSystem& p = addParticles(h.scene(), s, {0, 0, 5});
    h.step(); // wakes and starts emitting
    h.run(1);
    EXPECT_NEAR(p.particleCount(), 30, 1);
    p.setEmission(false);
    // The youngest particle is about 1.9 s old after this and still alive; 0.2 s more takes it
    // past its 2 s.
    h.run(1.9);
    EXPECT_GT(p.particleCount(), 0);
    h.run(0.2);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_TRUE(p.bounds().isEmpty());
}

TEST_F(ParticleSystemTest, BurstPresetEmitsOnceAndPausedTimeFreezesIt) {
    ParticleSystem& p = addParticles(h.scene(), explosionParticles(), {0, 0, 5});
    h.step();
    const int burst = explosionParticles().burst;
    EXPECT_EQ(p.particleCount(), burst);
    EXPECT_FALSE(p.emission());
    const Bounds before = p.bounds();
    // With time scaled to zero, five seconds of running must neither age nor move a particle, so
    // the bounds are compared exactly.
    h.engine.time().setTimeScale(0);
    h.run(5);
    EXPECT_EQ(p.particleCount(), burst);
    EXPECT_EQ(p.bounds().max, before.max);
    h.engine.time().setTimeScale(1);
    h.run(2);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DurationEndsEmission) {
    ParticleSettings s = sparksParticles();
    s.duration = 0.5f;
    ParticleSystem& p = addParticles(h.scene(), s, {0, 0, 5});
    h.step();
    h.run(0.6);
    EXPECT_FALSE(p.emission());
    // Starts emission again after the duration has run out.
    p.play();
    EXPECT_TRUE(p.emission());
}

TEST_F(ParticleSystemTest, NeighbouringSystemsShareADrawCall) {
    Camera& cam = addCamera({0, 0, 0}, {0, 0, 1});
    ParticleSystem* glow[3];
    for (int i = 0; i < 3; ++i)
        glow[i] = &addParticles(h.scene(), flameParticles(), {i * 2.f, 0, 10});
    addParticles(h.scene(), smokeParticles(), {0, 1, 10});
    h.run(0.2);
    // Four systems from two presets still fit in one call.
    EXPECT_EQ(render.stats().particleDrawCalls, 1);
    EXPECT_GT(render.stats().particles, 0);

    // Hides only the middle flame from the camera. The first flame is drawn alone, and the third
    // goes together with the smoke.
    glow[1]->gameObject().setLayer(9);
    cam.cullingMask = ~(1u << 9);
    h.step();
    EXPECT_EQ(render.stats().particleDrawCalls, 2); // the gap splits the run

    for (ParticleSystem* p : glow)
        p->gameObject().setPosition({0, 0, -30}); // behind
    // Particles already emitted stay where they were when their object moves, so they must expire
    // before only the smoke is left in view.
    h.run(1);                                     // the old flames die out
    EXPECT_EQ(render.stats().particleDrawCalls, 1);
}

TEST_F(ParticleSystemTest, SwitchingOffClearsTheParticles) {
    ParticleSystem& p = addParticles(h.scene(), flameParticles(), {0, 0, 5});
    h.run(0.3);
    EXPECT_GT(p.particleCount(), 0);
    p.gameObject().setActive(false);
    // Checked before any step: deactivating the object empties the system at once.
    EXPECT_EQ(p.particleCount(), 0);
    h.step();
    EXPECT_EQ(render.stats().particles, 0);
}

} // namespace
} // namespace wa
