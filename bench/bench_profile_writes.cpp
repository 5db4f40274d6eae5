// Cost of profile writes per frame: one component writes K int values through Prefs in
// its frame handler, and the profile store commits them at the end of each frame.
// Run under callgrind, one process per K; the instructions between the markers are
// N frames' worth (K = 0 gives the engine frame and an empty commit alone):
//   valgrind --tool=callgrind --toggle-collect='*measuredFrames*'
//   build/normal/bench/bench_profile_writes 10 300
// Instructions per frame = the callgrind total / frames. callgrind counts user-space
// instructions only; the file system's share of a commit (the fsync) is not in them.
#include "platform/core/Engine.h"
#include "platform/stack/ServiceStack.h"
#include "platform/store/ProfileStore.h"
#include "profile/Game.h"
#include "profile/Prefs.h"

#include "MeasuredLoop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Writer : wa::Component {
    std::vector<std::string> keys; // built before the measured frames
    int frame = 0;
    void update() override {
        ++frame;
        for (const auto& key : keys)
            wa::Prefs::SetIntPrefs(key, frame);
    }
};

} // namespace

int main(int argc, char** argv) {
    const int writes = argc > 1 ? std::atoi(argv[1]) : 10;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    std::string folder = (std::filesystem::temp_directory_path() / "wa-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        return 1;
    }

    int status = 0;
    {
        wa::VirtualClock clock;
        wa::Engine engine(clock);
        wa::ServiceStackDef def = wa::ServiceStackDef::bare();
        def.store = true;
        wa::ProfileStore& store = *wa::addServiceStack(engine, def).store;
        const auto opened = store.open(std::filesystem::path(folder) / "profile.db");
        if (!opened.ok()) {
            std::fprintf(stderr, "%s\n", opened.message.c_str());
            return 2;
        }
        wa::Game::Bind(&engine);
        engine.registerScene("bench", [writes](wa::Scene& s) {
            auto& writer = s.createObject("writer").addComponent<Writer>();
            for (int i = 0; i < writes; ++i)
                writer.keys.push_back(wa::Prefs::Key(wa::Prefs::carSpeed, i));
        });
        engine.loadScene("bench");
        for (int i = 0; i < 10; ++i) { // warm up: load, start, insert every key once
            clock.advance(1.0 / 60);
            engine.frame();
        }
        const auto started = std::chrono::steady_clock::now();
        measuredFrames(engine, clock, frames);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - started;
        const auto* writer = engine.findObjectOfType<Writer>();
        if (!writer || (writes > 0 && store.getInt(writer->keys.front()) != writer->frame))
            status = 1; // the writes did not land
        std::printf(
            "bench_profile_writes: %d frames measured, each with %d Prefs int writes to "
            "distinct keys, committed at frame end (WAL, synchronous=FULL); %.1f us per frame "
            "wall time%s\n",
            frames, writes, took.count() / frames, status ? "; WRITES LOST" : "");
        wa::Game::Bind(nullptr);
    }
    std::filesystem::remove_all(folder);
    return status;
}
