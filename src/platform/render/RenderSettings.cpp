/*
 * Looks the settings up in the scene and adds defaults on first use; the scene owns them.
 */
#include "platform/render/RenderSettings.h"

#include <memory>

namespace wa {

RenderSettings& RenderSettings::of(Scene& scene) {
    if (auto* found = scene.module<RenderSettings>()) return *found;
    auto made = std::make_unique<RenderSettings>();
    RenderSettings& ref = *made;
    scene.addModule(std::move(made));
    return ref;
}

} // namespace wa
