/*
 * Declares the flags with CLI11, which writes most values straight into Options, then checks what
 * a single flag cannot tell by itself. Values that need more work, such as the resolution and the
 * seed, go through locals and are copied after a successful parse. Each early return sets
 * exitStatus, which tells the caller not to start the game.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>

namespace wa {

// Splits at the first x and requires both parts to be whole numbers in range. 1280x720 gives 1280
// and 720, while 1280x720p fails because parsing stops before the p. The outputs may be written
// even when the result is false.
static bool parseResolution(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto number = [](std::string_view part, int& out) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size();
    };
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height) && width >= 320 &&
           height >= 240 && width <= 16384 && height <= 16384;
}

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
    app.add_option("--seconds", o.seconds, "Stop after this many seconds (0: no limit)")
        ->check(CLI::Validator(
            [](std::string& text) {
                double seconds = 0;
                // A validator answers with an empty string to accept. NaN is refused too, since it
                // fails the comparison with 0.
                return CLI::detail::lexical_cast(text, seconds) && seconds >= 0
                           ? std::string()
                           : "wants 0 (no limit) or more seconds, not " + text;
            },
            "SECONDS>=0"));
    app.add_flag("--autoplay", o.autoplay, "A built-in driver plays the player's car");
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame (needs a display)");
    app.add_option("--drive", o.drive,
                   "An arena's battle without its clock (hangar, Desert, Parking, docks, City)");
    app.add_option("--bots", o.bots, "Bots in --drive")->check(CLI::Range(0, 31));
    // The range is checked only for a value that was given, so the default of -1 survives when
    // --car is left out.
    app.add_option("--car", o.car, "Car index 0..10 for --drive")->check(CLI::Range(0, 10));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help, version or error text; its various error codes are all folded
        // into 2.
        out.exitStatus = app.exit(e) == 0 ? 0 : 2;
        return out;
    }
    if (windowed && o.fullscreen) {
        std::fprintf(stderr, "wreck-arena: --windowed and --fullscreen exclude each other\n");
        out.exitStatus = 2;
        return out;
    }
    o.windowModeGiven = windowed || o.fullscreen;
    if (!resolution.empty() && !parseResolution(resolution, o.width, o.height)) {
        std::fprintf(stderr, "wreck-arena: --resolution wants WxH from 320x240 to 16384x16384, "
                             "e.g. 1280x720\n");
        out.exitStatus = 2;
        return out;
    }
    // Counting uses tells --seed 0 from no seed at all.
    if (seedOpt->count() > 0) o.seed = seed;
    return out;
}

} // namespace wa
