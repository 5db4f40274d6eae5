/*
 * Keeps one set of hooks per engine as a service, added on first request.
 */
#include "controls/ControlsHooks.h"

#include "platform/core/Engine.h"

#include <memory>

namespace wa {

ControlsHooks& ControlsHooks::of(Engine& engine) {
    if (auto* h = engine.service<ControlsHooks>()) return *h;
    return engine.addService(std::make_unique<ControlsHooks>());
}

} // namespace wa
