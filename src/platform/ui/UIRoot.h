// UIRoot: the top of a widget tree, drawn by an orthographic HUD camera.
// Its local unit is one pixel of a virtual screen `manualHeight` high (width follows the
// aspect), so it scales itself to 2·orthographicSize / manualHeight. The HUD camera sits
// on the root's object or below it; widgets are objects anywhere below the root.
// `create()` builds the usual pair: a root and its camera child, the parent of the HUD.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"

#include <cstdint>
#include <string>

namespace wa {

class Scene;

class UIRoot : public Component {
public:
    int manualHeight = 720;        // virtual pixels from the bottom to the top
    std::uint32_t eventMask = ~0u; // layers whose colliders receive the toolkit's events

    static constexpr const char* kCamera = "Camera"; // the HUD camera's object, below the root

    // A root named `name` on `layer` with a child kCamera: orthographic, size 1, drawn
    // over the 3D view (no clearing) at `cameraDepth`.
    static UIRoot& create(Scene& scene, const std::string& name = "UI Root", int layer = 5,
                          float cameraDepth = 10);

    Camera* camera() const; // on this object or the first below it
    void setCamera(Camera* camera) { camera_ = Ref<Camera>(camera); }
    Vec2 virtualSize() const; // virtual pixels
    float pixelScale() const; // screen pixels per virtual pixel
    // Keeps the scale in step with the camera; the UI module calls it every pass.
    void updateScale();

    void onEnable() override;
    void onDisable() override;

private:
    mutable Ref<Camera> camera_;
};

} // namespace wa
