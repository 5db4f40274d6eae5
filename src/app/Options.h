// The program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wa {

struct Options {
    bool headless = false;
    bool fullscreen = false;      // --fullscreen; --windowed clears it
    bool windowModeGiven = false; // either flag was given (else the remembered mode)
    int width = 0, height = 0;    // --resolution; 0: remembered or default
    std::string profilePath;      // empty: the default under XDG_DATA_HOME
    std::string language;         // --lang CODE; empty: from the locale
    std::optional<std::uint64_t> seed;
    std::string scene;  // start scene override
    double seconds = 0; // 0: run until the player quits
    bool autoplay = false;
    std::string screenshot; // PNG written of the last frame
    std::string drive;      // --drive ARENA: the arena's battle without its clock
    int bots = 3;           // bots in the drive mode
    int car = -1;           // car index for the drive mode; -1: the garage's car
};

// Parses argv. Returns the options, or an exit status when the program should stop now
// (0 after --help or --version, 2 after a usage error, with the message printed).
struct ParsedOptions {
    Options options;
    std::optional<int> exitStatus;
};
ParsedOptions parseOptions(int argc, char** argv);

} // namespace wa
