/*
 * Builds the chosen platform services in dependency order and hands each to the engine, which
 * takes ownership. The returned ServiceStack holds plain pointers to them for the caller. Later
 * services are given earlier ones, so moving a line can pass on a pointer that is not set yet.
 */
#include "platform/stack/ServiceStack.h"

#include "platform/gui/ImmediateGui.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputPump.h"
#include "platform/input/SystemLanguage.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderService.h"
#include "platform/res/Resources.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiModule.h"

namespace wa {

ServiceStack addServiceStack(Engine& engine, const ServiceStackDef& def) {
    ServiceStack s;
    if (def.input) {
        s.input = &engine.addService(std::make_unique<Input>());
        // The pump is built from the Input added just above and the window, so it needs both
        // besides its own flag.
        if (def.window && def.deviceInput)
            s.sdlInput =
                &engine.addService(std::make_unique<SdlInputPump>(engine, *s.input, def.window));
    }
    // Added whatever the flags say. A root given in the definition skips the search.
    s.resources =
        def.resources
            ? &engine.addService(std::make_unique<Resources>(*def.resources, &engine.log()))
            : &engine.addService(std::make_unique<Resources>(&engine.log(), def.resourceSearch));
    if (def.language) s.language = &engine.addService(std::make_unique<SystemLanguageSource>());
    if (def.store) s.store = &engine.addService(std::make_unique<ProfileStore>(engine.log()));
    if (def.physics) s.physics = &engine.addService(std::make_unique<Physics>());
    if (def.render)
        s.render = def.window
                       ? &engine.addService(std::make_unique<RenderService>(engine, *def.window))
                       : &engine.addService(std::make_unique<RenderService>(engine));
    if (def.tweens) s.tweens = &engine.addService(std::make_unique<TweenService>(engine));
    // Has to follow the render step. Without rendering, the UI and GUI services are still added,
    // with a null canvas.
    Canvas2D* canvas = s.render ? &s.render->canvas() : nullptr;
    if (def.ui) s.ui = &engine.addService(std::make_unique<UiModule>(engine, canvas));
    if (def.gui) s.gui = &engine.addService(std::make_unique<ImmediateGui>(engine, canvas));
    return s;
}

} // namespace wa
