#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace wa {

ParsedOptions parseOptions(int argc, char** argv) {
    ParsedOptions out;
    Options& o = out.options;
    CLI::App app{"Wreck Arena: a car-combat arena game", "wreck-arena"};
    app.set_version_flag("--version", std::string("wreck-arena " WA_VERSION));
    bool windowed = false;
    std::string resolution;
    std::uint64_t seed = 0;
    app.add_flag("--windowed", windowed, "Play in a window");
    app.add_flag("--fullscreen", o.fullscreen, "Play full screen");
    app.add_option("--resolution", resolution, "Window size, WxH (e.g. 1280x720)");
    app.add_option("--profile", o.profilePath, "Profile store file");
    app.add_option("--lang", o.language, "Interface language code (EN, DE, ... NB)");
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source");
    app.add_flag("--headless", o.headless, "No window and no sound; simulated time");
    app.add_option("--scene", o.scene, "Start in this scene");
    app.add_option("--seconds", o.seconds, "Stop after this many seconds")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", o.autoplay, "A built-in driver plays the player's car");
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame (needs a display)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        out.exitStatus = app.exit(e) == 0 ? 0 : 2;
        return out;
    }
    if (windowed && o.fullscreen) {
        std::fprintf(stderr, "wreck-arena: --windowed and --fullscreen exclude each other\n");
        out.exitStatus = 2;
        return out;
    }
    o.windowModeGiven = windowed || o.fullscreen;
    if (!resolution.empty()) {
        std::smatch m;
        if (!std::regex_match(resolution, m, std::regex("([0-9]{2,5})x([0-9]{2,5})"))) {
            std::fprintf(stderr, "wreck-arena: --resolution wants WxH, e.g. 1280x720\n");
            out.exitStatus = 2;
            return out;
        }
        o.width = std::stoi(m[1]);
        o.height = std::stoi(m[2]);
    }
    if (seedOpt->count() > 0) o.seed = seed;
    return out;
}

} // namespace wa
