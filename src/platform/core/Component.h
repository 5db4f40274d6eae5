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

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace wa {

class Engine;
class GameObject;
class Scene;
class Time;

// The calls a scene makes on its live components every step or frame. A component is
// visited only for those its class overrides, so the hundreds that only react to events
// cost nothing per frame.
enum class FrameCall : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGui };
inline constexpr std::size_t kFrameCallCount = 4;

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
    std::uint8_t frameCalls_ = 0; // bit per FrameCall, from the class (frameCallsOf)
    // Position in the scene's list of each FrameCall while live and in that list.
    std::array<std::size_t, kFrameCallCount> liveIndex_{};
};

// The FrameCalls class T overrides: its member differs from Component's own.
template <class T> constexpr std::uint8_t frameCallsOf() {
    using Call = void (Component::*)();
    std::uint8_t calls = 0;
    const auto mark = [&calls](bool overridden, FrameCall call) {
        if (overridden) calls |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(call));
    };
    mark(!std::is_same_v<decltype(&T::fixedUpdate), Call>, FrameCall::FixedUpdate);
    mark(!std::is_same_v<decltype(&T::update), Call>, FrameCall::Update);
    mark(!std::is_same_v<decltype(&T::lateUpdate), Call>, FrameCall::LateUpdate);
    mark(!std::is_same_v<decltype(&T::onGui), Call>, FrameCall::OnGui);
    return calls;
}

} // namespace wa
