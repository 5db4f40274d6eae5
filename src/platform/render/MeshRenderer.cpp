/*
 * Lists the renderer with the render service while it is enabled, if there is such a service, and
 * carries the mesh's bounds into world space.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"

namespace wa {

Bounds MeshRenderer::worldBounds() const {
    return mesh ? mesh->bounds().transformed(gameObject().localToWorld()) : Bounds();
}

void MeshRenderer::onEnable() {
    if (auto* r = engine().service<RenderService>()) r->addRenderer(*this);
}

void MeshRenderer::onDisable() {
    if (auto* r = engine().service<RenderService>()) r->removeRenderer(*this);
}

} // namespace wa
