/*
 * Turns the command line into a run and passes on the exit status of whichever stage ends the
 * program.
 */
#include "app/GameRun.h"
#include "app/Options.h"

#include <cstdio>

int main(int argc, char** argv) {
    const wa::ParsedOptions parsed = wa::parseOptions(argc, argv);
    if (parsed.exitStatus) return *parsed.exitStatus;
    wa::GameRun run(parsed.options);
    if (run.failed()) {
        std::fprintf(stderr, "wreck-arena: %s\n", run.error().c_str());
        return *run.failed();
    }
    return run.run();
}
