// MeshRenderer: draws a mesh with a material at its object's pose, for every camera whose
// culling mask holds the object's layer. The render service tests its bounds against the
// cameras each frame and raises onBecameVisible / onBecameInvisible on the components of
// its object when it starts being seen by some camera / stops being seen by every camera.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace wa {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), material(std::move(mat)) {}

    std::shared_ptr<const Mesh> mesh;   // nothing is drawn without one
    std::shared_ptr<Material> material; // null: a plain light grey
    bool castShadows = true;

    // Seen by at least one enabled camera in the last visibility pass.
    bool isVisible() const { return visible_; }
    // The mesh bounds in world space (empty without a mesh).
    Bounds worldBounds() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderService;
    bool visible_ = false;
    std::size_t index_ = 0; // in the render service's list while enabled
    Mat4 mapPose_{1};       // its pose when the last shadow map was drawn
    bool inMap_ = false;    // mapPose_ holds one
};

} // namespace wa
