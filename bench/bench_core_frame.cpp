// Frame cost of the bare engine: a scene of N objects with one frame handler each.
// Run under callgrind; the instructions between the two markers are N frames' worth:
//   valgrind --tool=callgrind --toggle-collect='*measuredFrames*' build/normal/bench/bench_core_frame 1000 600
// Instructions per frame = the callgrind total / frames.
#include "platform/core/Engine.h"

#include "MeasuredLoop.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Spinner : wa::Component {
    float angle = 0;
    void update() override { angle += 90.f * time().deltaTime(); }
};


} // namespace

int main(int argc, char** argv) {
    const int objects = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    wa::VirtualClock clock;
    wa::Engine engine(clock);
    engine.registerScene("bench", [objects](wa::Scene& s) {
        for (int i = 0; i < objects; ++i) s.createObject("o").addComponent<Spinner>();
    });
    engine.loadScene("bench");
    for (int i = 0; i < 10; ++i) { // warm up: load, wake, start
        clock.advance(1.0 / 60);
        engine.frame();
    }
    measuredFrames(engine, clock, frames);
    std::printf("bench_core_frame: %d objects with one frame handler, %d frames measured\n",
                objects, frames);
    return 0;
}
