// ServiceStack: the platform services of a run, added to an engine in one fixed order,
// which is also the order in which the modules among them are called within a frame phase:
//   Input, SdlInputPump (with a window), Resources, SystemLanguageSource, ProfileStore,
//   Physics, RenderService (OpenGL with a window, else the null backend), TweenService,
//   UiModule, ImmediateGui.
// The program, the test fixtures and the benchmarks all build their engines through it,
// leaving out what they do not need; the game's own modules are added after it.
// Depends on every platform service; nothing in platform/ depends on it.
#pragma once

#include "platform/core/Engine.h"
#include "platform/res/Resources.h"

#include <filesystem>
#include <optional>

namespace wa {

class ImmediateGui;
class Input;
class Physics;
class ProfileStore;
class RenderService;
class SdlInputPump;
class SystemLanguageSource;
class TweenService;
class UiModule;
class Window;

struct ServiceStackDef {
    Window* window = nullptr; // SDL input and OpenGL drawing into it; none: headless
    // Root of the text resources; none: found by resourceSearch.
    std::optional<std::filesystem::path> resources;
    ResourceSearch resourceSearch;
    bool input = true;       // Input (and the SDL pump when there is a window)
    bool deviceInput = true; // with a window: the SDL pump; off for tests that feed input
    bool language = true;    // SystemLanguageSource
    bool store = true;       // ProfileStore, not yet opened
    bool physics = true;     // Physics
    bool render = true;      // RenderService
    bool tweens = true;      // TweenService
    bool ui = true;          // UiModule, drawing into the renderer's canvas
    bool gui = true;         // ImmediateGui, likewise

    // Only the resources: switch on what a test or a benchmark needs.
    static ServiceStackDef bare() {
        ServiceStackDef def;
        def.input = def.deviceInput = def.language = def.store = def.physics = def.render =
            def.tweens = def.ui = def.gui = false;
        return def;
    }
};

// What was added; null for what the definition left out.
struct ServiceStack {
    Input* input = nullptr;
    SdlInputPump* sdlInput = nullptr;
    Resources* resources = nullptr;
    SystemLanguageSource* language = nullptr;
    ProfileStore* store = nullptr;
    Physics* physics = nullptr;
    RenderService* render = nullptr;
    TweenService* tweens = nullptr;
    UiModule* ui = nullptr;
    ImmediateGui* gui = nullptr;
};

ServiceStack addServiceStack(Engine& engine, const ServiceStackDef& def = {});

} // namespace wa
