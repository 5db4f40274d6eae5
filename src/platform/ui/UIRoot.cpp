/*
 * Keeps a widget tree's scale tied to an orthographic camera. create() sets the camera before
 * updateScale(), because the scale comes from its size; the size and scale methods find it through
 * camera(), and enabling or disabling the component registers or removes it with the UI module if
 * that service exists.
 */
#include "platform/ui/UIRoot.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiModule.h"

namespace wa {

UIRoot& UIRoot::create(Scene& scene, const std::string& name, int layer, float cameraDepth) {
    GameObject& root = scene.createObject(name);
    root.setLayer(layer);
    UIRoot& ui = root.addComponent<UIRoot>();
    GameObject& camObj = scene.createObject(kCamera, &root);
    camObj.setLayer(layer);
    Camera& cam = camObj.addComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 1;
    cam.nearClip = -10; // widgets lie in the camera's own plane
    cam.farClip = 10;
    cam.clearColor = false;
    cam.depth = cameraDepth;
    cam.cullingMask = 1u << (layer & 31);
    ui.setCamera(&cam);
    ui.updateScale();
    return ui;
}

// The camera found is cached, and looked up again once the reference is empty.
Camera* UIRoot::camera() const {
    if (Camera* c = camera_.get()) return c;
    Camera* c = gameObject().getComponentInChildren<Camera>();
    camera_ = Ref<Camera>(c);
    return c;
}

Vec2 UIRoot::virtualSize() const {
    const Camera* c = camera();
    const float h = static_cast<float>(manualHeight);
    return {h * (c ? c->aspect() : 16.f / 9.f), h};
}

float UIRoot::pixelScale() const {
    const Camera* c = camera();
    if (!c || manualHeight <= 0) return 1;
    return static_cast<float>(c->screenHeight()) * c->rect.height /
           static_cast<float>(manualHeight);
}

void UIRoot::updateScale() {
    const Camera* c = camera();
    const float size = c ? c->orthographicSize : 1.f;
    // Size 1 and height 720 give 2/720, so 720 local units span the camera's full height of 2.
    const float s = manualHeight > 0 ? 2.f * size / static_cast<float>(manualHeight) : 1.f;
    // Writing only on change avoids touching the transform at every pass.
    if (gameObject().localScale() != Vec3(s)) gameObject().setLocalScale(Vec3(s));
}

void UIRoot::onEnable() {
    if (auto* ui = engine().service<UiModule>()) ui->addRoot(*this);
}

void UIRoot::onDisable() {
    if (auto* ui = engine().service<UiModule>()) ui->removeRoot(*this);
}

} // namespace wa
