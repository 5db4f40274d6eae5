// The measured loops of the benchmarks.
//   measuredFrames: `frames` engine frames of 1/60 s, selected by name with callgrind's
//     --toggle-collect='*measuredFrames*';
//   measure: `steps` calls of run.step() between callgrind's counters, dumped under
//     `label`, so one run reports each of several variants on its own.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

#include <valgrind/callgrind.h>

#include <string>

inline __attribute__((noinline)) void measuredFrames(wa::Engine& engine, wa::VirtualClock& clock,
                                                     int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.advance(1.0 / 60);
        engine.frame();
    }
}

// Kept out of line, so the loop is the same code in every variant.
template <class Run>
__attribute__((noinline)) void measure(Run& run, int steps, const std::string& label) {
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < steps; ++i)
        run.step();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(label.c_str());
}
