// Scene: the objects of one loaded scene (or of the persistent scene that holds objects
// surviving scene changes), the per-scene modules (the physics world), and the
// dispatch of component life-cycle calls for its objects.
#pragma once

#include "platform/core/GameObject.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wa {

class Engine;

// A template: a builder that makes a fresh object tree in a scene and returns its root.
using Template = std::function<GameObject&(Scene&)>;

// Per-scene service, created for each scene by the engine modules (see EngineModule).
class SceneModule {
public:
    virtual ~SceneModule() = default;
    virtual void fixedStep(float /*dt*/) {} // after the components' physics handlers
};

class Scene {
public:
    Scene(Engine& engine, std::string name, bool dormant);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    bool dormant() const { return dormant_; } // still loading in the background

    // Objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Builds a copy of a template, places its root and wakes it up.
    GameObject& instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    // Destroys at the end of this frame, or after `delay` seconds of scaled time.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component);

    // Searches (active objects only, unless said otherwise)
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T> T* findObjectOfType() const {
        for (auto& o : objects_)
            if (!o->destroyQueued_ && o->activeInHierarchy())
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    std::size_t objectCount() const { return objects_.size(); }
    GameObject& object(std::size_t i) const { return *objects_[i]; }

    // Modules
    void addModule(std::unique_ptr<SceneModule> m) { modules_.push_back(std::move(m)); }
    template <class M> M* module() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        return nullptr;
    }

    // Live components the scene visits for `call` (holes left by this pass included).
    std::size_t liveCount(FrameCall call) const {
        return live_[static_cast<std::size_t>(call)].size();
    }

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;

    // Life cycle, driven by the engine
    void wake();         // leave the dormant state
    void flushCreated(); // awake and enable what was created since the last flush
    void runStarts();
    void fixedStep(float dt);
    // Calls fn on every started live component whose class overrides `call`.
    template <class Fn> void forEachLive(FrameCall call, Fn&& fn);
    void processDestroyQueue();
    void destroyAll();
    void activateTree(GameObject& root);   // its hierarchy became active
    void deactivateTree(GameObject& root); // its hierarchy became inactive
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void queueAwake(Component& c) { pendingAwake_.push_back(&c); }
    void adopt(GameObject& root, Scene& from); // move a tree here from another scene
    void compactLive();
    void joinLiveLists(Component& c);
    void leaveLiveLists(Component& c);
    // A buffer kept between calls for snapshots of object trees, so that destroying and
    // switching objects on and off allocates nothing once warm; nested calls (an onEnable
    // that switches other objects) take the next buffer.
    class TreeBuffer {
    public:
        explicit TreeBuffer(Scene& scene);
        ~TreeBuffer() { --scene_.treeDepth_; }
        TreeBuffer(const TreeBuffer&) = delete;
        TreeBuffer& operator=(const TreeBuffer&) = delete;
        std::vector<GameObject*>& objects() { return *objects_; }

    private:
        Scene& scene_;
        std::vector<GameObject*>* objects_;
    };

    Engine& engine_;
    std::string name_;
    bool dormant_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::array<std::vector<Component*>, kFrameCallCount> live_; // by FrameCall
    std::vector<Component*> pendingAwake_, pendingStart_;
    static constexpr std::size_t kDestroyQueueReserve = 64;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GameObject*> destroyingRoots_;
    std::vector<Component*> destroyingComponents_;
    std::deque<std::vector<GameObject*>> treeBuffers_; // a deque keeps outer buffers in place
    std::size_t treeDepth_ = 0;
    std::vector<std::unique_ptr<SceneModule>> modules_;
    bool liveHoles_ = false;
    int iterating_ = 0;
};

template <class Fn> void Scene::forEachLive(FrameCall call, Fn&& fn) {
    ++iterating_;
    const auto& list = live_[static_cast<std::size_t>(call)];
    const std::size_t n = list.size(); // components enabled meanwhile wait for the next pass
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started_) fn(*c);
    }
    --iterating_;
    compactLive();
}

} // namespace wa
