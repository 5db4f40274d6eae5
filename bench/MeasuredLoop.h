// One measured loop of a benchmark: `steps` calls of run.step() between callgrind's
// counters, dumped under `label`, so one run reports each variant on its own.
#pragma once

#include <valgrind/callgrind.h>

#include <string>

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
