// Engine: owns time, the random source, the log, the handle registry, the routines, the
// scenes and the platform services, and runs the frame. The frame order is written once,
// in FramePhase.h (kFrameOrder).
//
// Services are owned objects looked up by type (engine.service<ProfileStore>()); a
// service that is also an EngineModule is called in the phases it fills, in the order the
// services were added (the standard service stack fixes that order).
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/FramePhase.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wa {

// A scene's content: steps run in order; a background load runs one step per frame and
// reports the share of steps done as its progress.
struct SceneDef {
    std::vector<std::function<void(Scene&)>> steps;
};

struct AsyncLoad {
    std::string sceneName;
    float progress = 0; // 0..1
    bool isDone = false;
};

class Engine {
public:
    explicit Engine(const Clock& clock, std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Registry& registry() { return registry_; }
    RoutineScheduler& routines() { return routines_; }

    // Services
    template <class T> T& addService(std::unique_ptr<T> service) {
        T& ref = *service;
        if constexpr (std::is_base_of_v<EngineModule, T>) addModule(ref, modulePhasesOf<T>());
        services_.push_back({typeKey<T>(), std::shared_ptr<void>(std::move(service))});
        return ref;
    }
    template <class T> T* service() const {
        for (auto& s : services_)
            if (s.key == typeKey<T>()) return static_cast<T*>(s.object.get());
        return nullptr;
    }

    // Scenes
    void registerScene(const std::string& name, SceneDef def);
    void registerScene(const std::string& name, std::function<void(Scene&)> build);
    bool hasScene(const std::string& name) const { return defs_.count(name) != 0; }
    // The registered names, sorted.
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (const auto& [name, def] : defs_)
            names.push_back(name);
        return names;
    }
    // Replaces the active scene at the end of this frame. Unknown names log and do nothing.
    void loadScene(const std::string& name);
    // Builds the scene in the background, one step per frame, and replaces the active
    // scene when it is ready. Unknown names log and return a load that never finishes.
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    const std::string& activeSceneName() const;
    Scene& persistentScene() { return *persistent_; }

    // Searches over the active and the persistent scene.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T> T* findObjectOfType() const {
        if (active_)
            if (auto* t = active_->findObjectOfType<T>()) return t;
        return persistent_->findObjectOfType<T>();
    }

    // Frames
    void frame(); // one frame, its delta read from the clock
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Scaled-time delayed destruction, used by Scene::destroy.
    void destroyAfter(GameObject& object, float seconds);

private:
    template <class T> static std::size_t typeKey() {
        static const char key = 0;
        return reinterpret_cast<std::size_t>(&key);
    }
    struct ServiceEntry {
        std::size_t key;
        std::shared_ptr<void> object;
    };
    struct Delayed {
        ObjectRef object;
        double at;
    };
    struct Pending {
        std::string name;
        std::unique_ptr<Scene> scene;
        std::size_t stepsDone = 0;
        std::shared_ptr<AsyncLoad> async; // null for a load at once
    };

    std::unique_ptr<Scene> makeScene(const std::string& name, bool dormant);
    template <class Fn> void forEachScene(Fn&& fn);
    void addModule(EngineModule& module, PhaseSet phases);
    void runPhase(FramePhase phase);
    void flushAndStart();
    void fixedSteps();
    void endOfFrame();
    void advancePendingLoad();
    void switchTo(std::unique_ptr<Scene> next);

    const Clock& clock_;
    Time time_;
    Random random_;
    Log log_;
    Registry registry_;
    RoutineScheduler routines_{time_, log_};
    std::vector<ServiceEntry> services_;
    std::vector<EngineModule*> modules_; // all, for the scene events
    std::array<std::vector<EngineModule*>, kFramePhaseCount> phaseModules_;
    std::map<std::string, SceneDef> defs_;
    std::unique_ptr<Scene> persistent_, active_;
    std::unique_ptr<Pending> pending_;
    std::vector<Delayed> delayed_;
    double lastFrameAt_;
    bool quit_ = false;
};

} // namespace wa
