// GameRun: one run of the game: the engine with its services for a windowed or a
// headless run, the game's scenes registered and the first scene loaded. The program's
// main loop and the end-to-end tests drive it the same way.
#pragma once

#include "app/Options.h"
#include "platform/core/Engine.h"

#include <memory>
#include <optional>
#include <string>

namespace wa {

class ProfileStore;
class SystemLanguageSource;
class Window;

class GameRun {
public:
    explicit GameRun(const Options& options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Set when the run could not start: the exit status, with `error()` saying why.
    std::optional<int> failed() const { return failed_; }
    const std::string& error() const { return error_; }

    Engine& engine() { return *engine_; }
    // One frame; false once the run is over (quit, or --seconds reached).
    bool frame();
    // Frames until the run is over; returns the exit status.
    int run();

private:
    void fail(int status, std::string why);
    bool setUpProfile(ProfileStore& store);
    bool setUpLanguage(SystemLanguageSource& language);

    bool openWindow();
    void pace();

    Options options_;
    std::unique_ptr<Window> window_; // outlives the engine, whose renderer draws into it
    VirtualClock virtualClock_;
    SteadyClock steadyClock_;
    std::unique_ptr<Engine> engine_;
    std::optional<int> failed_;
    std::string error_;
    bool screenshotTaken_ = false;
    double lastFrameEnd_ = 0;
};

} // namespace wa
