// The frame order, written once: the phases of Engine::frame() in the order they run,
// and the hooks an EngineModule fills. In a phase the engine does its own part first
// (scenes, components, routines), then calls the modules that fill it, in the order of
// the standard service stack.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace wa {

enum class FramePhase : std::uint8_t {
    FrameBegin, // modules: per-frame resets (render statistics, the canvas)
    Input,      // modules: age touches, then poll devices, then queued test input
    Start,      // engine: awake and start what was created since the last frame
    FixedSteps, // engine: the physics steps the scaled time owes, contacts after each
    Update,     // engine: components' update
    Routines,   // engine: resume the routines whose wait is over, start what they made
    LateUpdate, // engine: components' lateUpdate (cameras follow here)
    Particles,  // modules: particle simulation
    Tweens,     // modules: tweens
    UiEvents,   // modules: anchors, touch and pointer events of the UI toolkit
    Visibility, // modules: visibility notifications
    Render3D,   // modules: the 3D cameras
    Hud,        // modules: the widget trees over them
    GuiBegin,   // modules: open the immediate-mode GUI frame
    Gui,        // engine: components' onGui; then modules draw the immediate-mode GUI
    Destroy,    // engine: due delayed destruction, queued destruction, scene switches
    Commit,     // modules: what the frame wrote (the profile store), reports of it
    Present,    // modules: show the frame (screenshots are read here)
};
inline constexpr std::size_t kFramePhaseCount = 18;

inline constexpr std::array<FramePhase, kFramePhaseCount> kFrameOrder = {
    FramePhase::FrameBegin, FramePhase::Input,    FramePhase::Start,      FramePhase::FixedSteps,
    FramePhase::Update,     FramePhase::Routines, FramePhase::LateUpdate, FramePhase::Particles,
    FramePhase::Tweens,     FramePhase::UiEvents, FramePhase::Visibility, FramePhase::Render3D,
    FramePhase::Hud,        FramePhase::GuiBegin, FramePhase::Gui,        FramePhase::Destroy,
    FramePhase::Commit,     FramePhase::Present,
};
static_assert(static_cast<std::size_t>(FramePhase::Present) + 1 == kFramePhaseCount);

constexpr bool frameOrderIsTheEnumOrder() {
    for (std::size_t i = 0; i < kFrameOrder.size(); ++i)
        if (static_cast<std::size_t>(kFrameOrder[i]) != i) return false;
    return true;
}
static_assert(frameOrderIsTheEnumOrder(), "phases run in the order they are declared");

class Scene;

// A service that takes part in the frame. A module overrides the hooks of the phases it
// fills; the engine calls it only in those (see modulePhasesOf).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void sceneCreated(Scene&) {}       // attach scene modules (physics world)
    virtual void sceneChanged(const Scene&) {} // after a new scene became active

    virtual void frameBegin() {}
    virtual void gatherInput() {}
    virtual void particles() {}
    virtual void tweens() {}
    virtual void uiEvents() {}
    virtual void visibility() {}
    virtual void render3D() {}
    virtual void hud() {}
    virtual void guiBegin() {}
    virtual void gui() {}
    virtual void commit() {}
    virtual void present() {}
};

using PhaseSet = std::uint32_t; // bit per FramePhase

constexpr PhaseSet phaseBit(FramePhase p) {
    return PhaseSet{1} << static_cast<unsigned>(p);
}

// The phases module class T fills: the hooks it overrides, through any depth of bases.
template <class T> constexpr PhaseSet modulePhasesOf() {
    using Hook = void (EngineModule::*)();
    PhaseSet set = 0;
    const auto mark = [&set](bool overridden, FramePhase p) {
        if (overridden) set |= phaseBit(p);
    };
    mark(!std::is_same_v<decltype(&T::frameBegin), Hook>, FramePhase::FrameBegin);
    mark(!std::is_same_v<decltype(&T::gatherInput), Hook>, FramePhase::Input);
    mark(!std::is_same_v<decltype(&T::particles), Hook>, FramePhase::Particles);
    mark(!std::is_same_v<decltype(&T::tweens), Hook>, FramePhase::Tweens);
    mark(!std::is_same_v<decltype(&T::uiEvents), Hook>, FramePhase::UiEvents);
    mark(!std::is_same_v<decltype(&T::visibility), Hook>, FramePhase::Visibility);
    mark(!std::is_same_v<decltype(&T::render3D), Hook>, FramePhase::Render3D);
    mark(!std::is_same_v<decltype(&T::hud), Hook>, FramePhase::Hud);
    mark(!std::is_same_v<decltype(&T::guiBegin), Hook>, FramePhase::GuiBegin);
    mark(!std::is_same_v<decltype(&T::gui), Hook>, FramePhase::Gui);
    mark(!std::is_same_v<decltype(&T::commit), Hook>, FramePhase::Commit);
    mark(!std::is_same_v<decltype(&T::present), Hook>, FramePhase::Present);
    return set;
}

} // namespace wa
