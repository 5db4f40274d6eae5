/*
 * Owns the scenes and drives them frame by frame. frame() updates the times and runs the phases in
 * kFrameOrder; a phase does the engine's own work first, then calls the modules registered for it.
 * Scene loads are queued in pending_ and take effect in endOfFrame, so the active scene isn't
 * replaced while its components are being visited.
 */
#include "platform/core/Engine.h"

namespace wa {

Engine::Engine(const Clock& clock, std::uint64_t seed)
    : clock_(clock), time_(clock), random_(seed), lastFrameAt_(clock.now()) {
    // Built directly and not through makeScene: no module is registered yet, so none gets a
    // sceneCreated call for this scene.
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", false);
}

Engine::~Engine() {
    // Scenes go before modules and services, so that components being torn down can still reach
    // both.
    pending_.reset();
    active_.reset();
    persistent_.reset();
    modules_.clear();
    while (!services_.empty())
        services_.pop_back(); // newest first
}

std::unique_ptr<Scene> Engine::makeScene(const std::string& name, bool dormant) {
    auto scene = std::make_unique<Scene>(*this, name, dormant);
    for (auto* m : modules_)
        m->sceneCreated(*scene);
    return scene;
}

void Engine::registerScene(const std::string& name, SceneDef def) {
    defs_[name] = std::move(def);
}

void Engine::registerScene(const std::string& name, std::function<void(Scene&)> build) {
    registerScene(name, SceneDef{{std::move(build)}});
}

const std::string& Engine::activeSceneName() const {
    static const std::string kNone;
    return active_ ? active_->name() : kNone;
}

void Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log_.error("scenes: no scene named '{}'", name);
        return;
    }
    if (pending_ && pending_->async) log_.warning("scenes: load of {} replaced", pending_->name);
    // The scene stays null here, because a synchronous load is built whole in advancePendingLoad.
    // A later request in the same frame replaces this one.
    pending_ = std::make_unique<Pending>(Pending{name, nullptr, 0, nullptr});
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->sceneName = name;
    if (!hasScene(name)) {
        log_.error("scenes: no scene named '{}'", name);
        return op;
    }
    if (pending_) log_.warning("scenes: load of {} replaced", pending_->name);
    // The scene is created dormant at once, and endOfFrame then runs one build step per frame,
    // starting in the current frame if its Destroy phase is still ahead.
    pending_ = std::make_unique<Pending>(Pending{name, makeScene(name, true), 0, op});
    return op;
}

GameObject* Engine::find(std::string_view nameOrPath) const {
    // A match in the active scene wins over one of the same name in the persistent scene.
    if (active_)
        if (auto* o = active_->find(nameOrPath)) return o;
    return persistent_->find(nameOrPath);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    if (active_)
        if (auto* o = active_->findWithTag(tag)) return o;
    return persistent_->findWithTag(tag);
}

void Engine::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    if (active_) active_->findAllWithTag(tag, out);
    persistent_->findAllWithTag(tag, out);
}

void Engine::destroyAfter(GameObject& object, float seconds) {
    // The deadline is in scaled time, so it comes no nearer while the scale is 0. A ref is kept
    // because the object may be gone before then.
    delayed_.push_back({object.ref(), time_.time() + seconds});
}

template <class Fn> void Engine::forEachScene(Fn&& fn) {
    fn(*persistent_);
    if (active_) fn(*active_);
}

// Runs again after every physics step and after the routines, so objects created there are started
// before the next phase visits them.
void Engine::flushAndStart() {
    forEachScene([](Scene& s) {
        s.flushCreated();
        s.runStarts();
    });
}

void Engine::fixedSteps() {
    const float frameDelta = time_.delta_;
    // The remainder carries over: with steps of 0.02 s, a frame of 0.05 s runs two steps and
    // leaves 0.01, and the next such frame runs three.
    time_.fixedOwed_ += time_.delta_;
    // A tiny tolerance keeps 50 steps per simulated second despite float sums.
    while (time_.fixedOwed_ >= Time::kFixedDelta - 1e-6) {
        time_.fixedOwed_ -= Time::kFixedDelta;
        // Physics handlers see the step length as their delta. The frame's own value is put back
        // before flushAndStart, so start() sees that one.
        time_.delta_ = Time::kFixedDelta;
        forEachScene([](Scene& s) { s.fixedStep(Time::kFixedDelta); });
        time_.delta_ = frameDelta;
        flushAndStart();
    }
}

// The frame order, in one place:
// input → physics steps (handlers, simulate, contacts) → frame handlers → routines →
// late frame → tweens → visibility → render → immediate-mode GUI → destruction and
// scene switches → commits.
void Engine::addModule(EngineModule& module, PhaseSet phases) {
    // Only the pointer is kept, so the module must stay alive while frames run. Within a phase,
    // hooks run in the order of registration.
    modules_.push_back(&module);
    for (std::size_t p = 0; p < kFramePhaseCount; ++p)
        if (phases & phaseBit(static_cast<FramePhase>(p))) phaseModules_[p].push_back(&module);
}

void Engine::frame() {
    const double now = clock_.now();
    const double raw = now - lastFrameAt_;
    lastFrameAt_ = now;
    // Real time beyond kMaxFrameDelta is dropped, not carried over, since lastFrameAt_ has already
    // moved on. This also bounds how many physics steps a long stall can cause.
    time_.unscaledDelta_ = static_cast<float>(std::min<double>(raw, Time::kMaxFrameDelta));
    time_.delta_ = time_.unscaledDelta_ * time_.scale_;
    time_.unscaledTime_ += time_.unscaledDelta_;
    time_.time_ += time_.delta_;
    ++time_.frames_;
    for (const FramePhase phase : kFrameOrder)
        runPhase(phase);
}

namespace {

using Hook = void (EngineModule::*)();
// The module hook of each phase, by FramePhase; none where only the engine works.
constexpr std::array<Hook, kFramePhaseCount> kModuleHooks = {
    &EngineModule::frameBegin,
    &EngineModule::gatherInput,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &EngineModule::particles,
    &EngineModule::tweens,
    &EngineModule::uiEvents,
    &EngineModule::visibility,
    &EngineModule::render3D,
    &EngineModule::hud,
    &EngineModule::guiBegin,
    &EngineModule::gui,
    nullptr,
    &EngineModule::commit,
    &EngineModule::present,
};

} // namespace

void Engine::runPhase(FramePhase phase) {
    switch (phase) {
    case FramePhase::Start:
        flushAndStart();
        break;
    case FramePhase::FixedSteps:
        fixedSteps();
        break;
    case FramePhase::Update:
        forEachScene(
            [](Scene& s) { s.forEachLive(FrameCall::Update, [](Component& c) { c.update(); }); });
        break;
    case FramePhase::Routines:
        routines_.resumeDue();
        flushAndStart();
        break;
    case FramePhase::LateUpdate:
        forEachScene([](Scene& s) {
            s.forEachLive(FrameCall::LateUpdate, [](Component& c) { c.lateUpdate(); });
        });
        break;
    case FramePhase::Gui:
        forEachScene(
            [](Scene& s) { s.forEachLive(FrameCall::OnGui, [](Component& c) { c.onGui(); }); });
        break;
    case FramePhase::Destroy:
        endOfFrame();
        break;
    default:
        break;
    }
    // Indexed by the FramePhase value, so kModuleHooks has to follow the order of the enum,
    // whatever order kFrameOrder runs the phases in.
    const Hook hook = kModuleHooks[static_cast<std::size_t>(phase)];
    if (!hook) return;
    for (EngineModule* m : phaseModules_[static_cast<std::size_t>(phase)])
        (m->*hook)();
}

void Engine::endOfFrame() {
    // Comes before processDestroyQueue, so that an object whose time is up leaves in this same
    // frame. Entries whose object is already gone are dropped.
    if (!delayed_.empty()) {
        const double t = time_.time();
        std::erase_if(delayed_, [&](const Delayed& d) {
            GameObject* o = d.object.get();
            if (!o) return true;
            if (d.at > t) return false;
            o->scene().destroy(*o);
            return true;
        });
    }
    forEachScene([](Scene& s) { s.processDestroyQueue(); });
    advancePendingLoad();
}

void Engine::advancePendingLoad() {
    if (!pending_) return;
    const SceneDef& def = defs_.at(pending_->name);
    if (!pending_->async) {
        // Taken out of pending_ first, so a load requested by a build step or by the new scene's
        // awake calls is queued for the next frame and not lost.
        auto pending = std::move(pending_);
        auto scene = makeScene(pending->name, true);
        for (auto& step : def.steps)
            step(*scene);
        switchTo(std::move(scene));
        return;
    }
    Pending& p = *pending_;
    // With four steps, progress reads 0.25, 0.5, 0.75 and 1 over four frames, and the switch
    // follows in the frame of the last step. A scene without steps switches at once.
    if (p.stepsDone < def.steps.size()) def.steps[p.stepsDone++](*p.scene);
    p.async->progress =
        def.steps.empty() ? 1.f
                          : static_cast<float>(p.stepsDone) / static_cast<float>(def.steps.size());
    if (p.stepsDone >= def.steps.size()) {
        auto pending = std::move(pending_);
        switchTo(std::move(pending->scene));
        pending->async->progress = 1;
        // Set after the switch, so isDone tells a waiting caller that the new scene is already
        // active and woken.
        pending->async->isDone = true;
    }
}

void Engine::switchTo(std::unique_ptr<Scene> next) {
    if (active_) {
        // active_ still holds the old scene here, so code run by the teardown can find its objects
        // through the engine.
        active_->destroyAll();
        active_.reset();
    }
    // Objects destroyed while leaving may have queued delayed destruction; drop stale ones.
    std::erase_if(delayed_, [](const Delayed& d) { return !d.object; });
    active_ = std::move(next);
    log_.debug("scenes: {} is active", active_->name());
    // Woken only once it is active_, so that awake handlers find their own scene through find().
    // Modules hear of the change after that.
    active_->wake();
    for (auto* m : modules_)
        m->sceneChanged(*active_);
}

} // namespace wa
