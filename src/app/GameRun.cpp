/*
 * Builds one run in its constructor, steps it with frame() and tears it down in its destructor.
 * Setup goes from clock, engine and log to window, services, language, profile, scenes and finally
 * the first load, since each stage uses what the earlier ones made. A stage that cannot go on
 * records a status through fail() and the constructor returns early, so callers check failed()
 * before using the run. Headless runs advance a virtual clock by a fixed step, while windowed ones
 * follow the steady clock and are slowed by pace().
 */
#include "app/GameRun.h"

#include "app/AutoplayModule.h"
#include "app/Identity.h"
#include "app/MatchReport.h"
#include "app/Paths.h"
#include "localization/Words.h"
#include "platform/input/SystemLanguage.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "platform/stack/ServiceStack.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/UiModule.h"
#include "profile/Game.h"
#include "profile/Prefs.h"
#include "scenes/DriveMode.h"
#include "scenes/GameScenes.h"
#include "scenes/RunStatics.h"
#include "scenes/arenas/Arenas.h"
#include "shell/StartScene.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

namespace wa {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60; // simulated seconds per headless frame

// A directory gets the default file name added, so an existing folder /tmp/p gives
// /tmp/p/profile.db; other paths are taken as the file itself. The error_code overload makes a
// path that does not exist count as a file instead of throwing.
std::filesystem::path profilePath(const Options& o) {
    if (o.profilePath.empty()) return dataDir() / "profile.db";
    std::filesystem::path p = o.profilePath;
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) p /= "profile.db";
    return p;
}

void openLog(Engine& engine, bool headless) {
    engine.log().setHandler([headless](LogLevel level, std::string_view line) {
        // Headless runs are read by people and scripts: everything but debug chatter.
        if (level == LogLevel::Debug && headless) return;
        // A string_view need not end in a null, so the length is passed along with the pointer.
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(line.size()),
                     line.data());
    });
    // Failing to create the state folder is not fatal: the run goes on with stderr as its log and
    // opens no file.
    std::error_code ec;
    const auto dir = stateDir();
    std::filesystem::create_directories(dir, ec);
    if (!ec) engine.log().openFile((dir / "wreck-arena.log").string());
}

// An arena named with --scene is played by its own rules, as if picked from the level
// list: set once the first scene has seeded the profile, before the arena loads.
class ArenaFromCommandLine : public EngineModule {
public:
    explicit ArenaFromCommandLine(int arena) : arena_(arena) {}
    void sceneChanged(const Scene& scene) override {
        if (scene.name() == kFirstScene) Prefs::SetIntPrefs(Prefs::activeLevel, arena_);
    }

private:
    int arena_;
};

} // namespace

GameRun::GameRun(const Options& options) : options_(options) {
    // Both branches are cast to the base so that the conditional yields a reference to the member
    // clock, not a copy. frame() advances that same virtual clock.
    const Clock& clock = options_.headless ? static_cast<const Clock&>(virtualClock_)
                                           : static_cast<const Clock&>(steadyClock_);
    // The option is tested for presence, not for value, so --seed 0 is a real seed.
    const std::uint64_t seed = options_.seed ? *options_.seed : std::random_device{}();
    engine_ = std::make_unique<Engine>(clock, seed);
    openLog(*engine_, options_.headless);
    resetRunStatics();
    Game::Bind(engine_.get());

    // The window has to exist before the services, which get its raw pointer; in a headless run
    // that pointer stays null.
    if (!options_.headless && !openWindow()) return;
    ServiceStackDef def;
    def.window = window_.get();
    def.resourceSearch = {kResourcesVariable, kGameFolder};
    const ServiceStack services = addServiceStack(*engine_, def);
    // The language comes first and the test short-circuits, so a bad --lang ends the start before
    // the profile is opened.
    if (!setUpLanguage(*services.language) || !setUpProfile(*services.store)) return;
    // Labels shape in the word table's language, so Han characters take its forms.
    UiModule& ui = *services.ui;
    ui.setLanguage(Words::GetLocalization());
    Words::onLanguageChanged.add([&ui] { ui.setLanguage(Words::GetLocalization()); });

    // The report goes to stdout while log lines go to stderr, so a script can read one without the
    // other. The flush hands it over at once even when stdout is a pipe.
    engine_->addService(std::make_unique<MatchReport>([](std::string_view report) {
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fflush(stdout);
    }));
    if (options_.autoplay) engine_->addService(std::make_unique<AutoplayModule>());

    registerGameScenes(*engine_);
    // --drive wins over --scene: it overwrites the scene option, and the arena then takes the same
    // path below as one named with --scene.
    if (!options_.drive.empty()) {
        if (arenaIdOf(options_.drive) < 0) {
            fail(2,
                 "no arena named '" + options_.drive + "' (hangar, Desert, Parking, docks, City)");
            return;
        }
        setUpDriveMode(*engine_,
                       {.arena = options_.drive, .carIndex = options_.car, .bots = options_.bots});
        options_.scene = options_.drive;
    }
    // Every run starts up in the first scene (language, catalogue, first launch); --scene
    // only changes where it goes next.
    if (!options_.scene.empty() && options_.scene != kFirstScene) {
        // Names can be checked only after registerGameScenes() has filled the list, which also
        // supplies the choices for the message.
        if (!engine_->hasScene(options_.scene)) {
            std::string names;
            for (const std::string& name : engine_->sceneNames())
                names += (names.empty() ? "" : ", ") + name;
            fail(2, "no scene named '" + options_.scene + "' (" + names + ")");
            return;
        }
        StartScene::nextScene = options_.scene;
        // Arena ids start at 0 or above and a negative id means the scene is no arena. The module
        // is added before loadScene() so that it is in place when the first scene is announced.
        if (const int arena = arenaIdOf(options_.scene); arena >= 0)
            engine_->addService(std::make_unique<ArenaFromCommandLine>(arena));
    }
    engine_->loadScene(kFirstScene);
}

GameRun::~GameRun() {
    engine_.reset(); // scenes end first, then the store commits and closes
    // Game stays bound until the engine is gone, so it is still there while the scenes end. The
    // statics are cleared last, leaving nothing for a later run in the same process.
    Game::Bind(nullptr);
    resetRunStatics();
}

bool GameRun::openWindow() {
    WindowSettings settings;
    settings.title = kGameTitle;
    settings.stateFile = (stateDir() / "window.txt").string();
    settings.width = options_.width;
    settings.height = options_.height;
    // Without either flag the setting is left alone, so that the remembered mode can apply.
    if (options_.windowModeGiven) settings.fullscreen = options_.fullscreen;
    window_ = std::make_unique<Window>();
    // open() returns an empty string on success and the reason otherwise.
    const std::string why = window_->open(settings, engine_->log());
    if (why.empty()) return true;
    window_.reset();
    fail(2, why + "; run with --headless, or under xvfb-run");
    return false;
}

// Only records the failure and stops nothing, so each caller has to return by itself afterwards.
void GameRun::fail(int status, std::string why) {
    failed_ = status;
    error_ = std::move(why);
}

bool GameRun::setUpLanguage(SystemLanguageSource& language) {
    if (options_.language.empty()) return true;
    const SystemLanguage l = systemLanguageFromCode(options_.language);
    if (l == SystemLanguage::Unknown) {
        fail(2, "unknown language code '" + options_.language + "'");
        return false;
    }
    language.pin(l);
    return true;
}

bool GameRun::setUpProfile(ProfileStore& store) {
    const auto path = profilePath(options_);
    const StoreOpenResult opened = store.open(path);
    if (!opened.ok()) {
        fail(2, "cannot use the profile at " + path.string() + ": " + opened.message);
        return false;
    }
    return true;
}

// Quit is tested on both sides of the engine's frame, because that frame can itself request it.
// The virtual clock moves before the engine runs, so the frame sees its new time.
bool GameRun::frame() {
    if (failed_ || engine_->quitRequested()) return false;
    if (options_.headless) virtualClock_.advance(kHeadlessFrame);
    engine_->frame();
    if (!options_.headless) pace();
    const double limit = options_.seconds;
    if (engine_->quitRequested()) return false;
    // The tolerance absorbs rounding in the summed steps: with --seconds 1, sixty steps of 1/60
    // may add up to just under 1, and a bare comparison would then run a 61st frame.
    if (limit <= 0 || engine_->time().realtimeSinceStartup() < limit - 1e-9) return true;
    if (!options_.screenshot.empty() && !screenshotTaken_) {
        // One more frame, whose image is the one written.
        engine_->service<RenderService>()->saveScreenshot(options_.screenshot);
        // The flag grants the extra frame once; without it each call past the limit would ask for
        // another image and the run would not end.
        screenshotTaken_ = true;
        return true;
    }
    return false;
}

// Sleeps for what is left of the frame's share. At 60 fps, with the last frame ended at 10.000 s
// and the time now 10.005 s, the wait is about 0.0117 s. A rate of 0 or less means no sleep.
void GameRun::pace() {
    // Vsync usually paces the loop; without it (virtual displays) sleep off the rest.
    const int fps = engine_->time().targetFrameRate();
    const double now = steadyClock_.now();
    if (fps > 0) {
        const double wait = lastFrameEnd_ + 1.0 / fps - now;
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    // Read again after the sleep, so oversleeping or a slow frame is not made up for by shortening
    // later ones.
    lastFrameEnd_ = steadyClock_.now();
}

int GameRun::run() {
    if (failed_) return *failed_;
    while (frame()) {
    }
    const double seconds = engine_->time().realtimeSinceStartup();
    const long frames = engine_->time().frameCount();
    // The rate falls back to 0 when no time has passed, which avoids a division by zero.
    engine_->log().info("exit after {:.1f} s in {}, {} frames ({:.0f} per second)", seconds,
                        engine_->activeSceneName(), frames,
                        seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
    return 0;
}

} // namespace wa
