/*
 * Puts the light on the render service's list while it is enabled; in an engine without that
 * service, enabling and disabling do nothing.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"

namespace wa {

Vec3 Light::direction() const {
    return glm::normalize(gameObject().forward());
}

void Light::onEnable() {
    if (auto* r = engine().service<RenderService>()) r->addLight(*this);
}

void Light::onDisable() {
    if (auto* r = engine().service<RenderService>()) r->removeLight(*this);
}

} // namespace wa
