// A headless engine for tests: a virtual clock, an engine on it, and an empty active
// scene named "test". step() advances the clock and runs one frame.
#pragma once

#include "platform/core/Engine.h"

namespace wa::test {

struct EngineHarness {
    VirtualClock clock;
    Engine engine{clock};

    EngineHarness() {
        engine.registerScene("test", [](Scene&) {});
        engine.loadScene("test");
        engine.frame();
    }
    Scene& scene() { return *engine.activeScene(); }
    void step(double dt = 1.0 / 60) {
        clock.advance(dt);
        engine.frame();
    }
    void run(double seconds, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += dt) step(dt);
    }
};

} // namespace wa::test
