// Component: a behaviour attached to a GameObject.
//
// Life, in order: awake (once, when its object first exists in an active hierarchy),
// onEnable, start (once, before its first physics step or frame), fixedUpdate (every
// physics step), contacts, update (every frame), lateUpdate, visibility changes, onGui,
// onDisable, onDestroy. The engine calls these; a component overrides what it needs.
#pragma once

#include "platform/core/Contact.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace wa {

class Engine;
class GameObject;
class Scene;
class Time;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, awake, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool routineRunning(RoutineId id) const;

    SlotId slot() const { return slot_; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(GameObject& /*otherCollider*/) {}
    virtual void onTriggerStay(GameObject& /*otherCollider*/) {}
    virtual void onTriggerExit(GameObject& /*otherCollider*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onGui() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    SlotId slot_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false; // onEnable called and onDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    std::size_t liveIndex_ = 0; // position in the scene's dispatch list while live
};

} // namespace wa
