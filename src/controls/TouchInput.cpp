/*
 * Passes each frame's touches to the controls they fall on, and tells a control when it has lost
 * its touch. For each touch update() casts a ray, hands the phase to the object hit through send()
 * and notes that object in touchList. Whatever the previous list holds and the new one lacks then
 * gets an exit.
 */
#include "controls/TouchInput.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiModule.h"

#include <algorithm>

namespace wa {

namespace {
constexpr std::size_t kMaxTouches = 10; // the lists never grow past this in a frame
}

void TouchInput::awake() {
    touchList.reserve(kMaxTouches);
    touchesOld.reserve(kMaxTouches);
}

Camera* TouchInput::camera() const {
    if (GameObject* cam = mainCam2D.get()) return cam->getComponent<Camera>();
    if (UIRoot* root = gameObject().getComponentInParent<UIRoot>()) return root->camera();
    return nullptr;
}

void TouchInput::send(GameObject& control, TouchPhase phase, const Vec3& point) {
    for (std::size_t i = 0; i < control.componentCount(); ++i) {
        Component& c = control.component(i);
        // A disabled component hears no end or exit either, so a handler that remembers a finger
        // has to forget it in its own onDisable().
        if (!c.isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<TouchHandler*>(&c);
        if (!h) continue;
        switch (phase) {
        case TouchPhase::Began:
            h->OnTouchDown(point);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            h->OnTouchStay(point);
            break;
        case TouchPhase::Ended:
            h->OnTouchEnd(point);
            break;
        case TouchPhase::Canceled:
            h->OnTouchExit(point);
            break;
        }
    }
}

void TouchInput::update() {
    Input* input = engine().service<Input>();
    UiModule* ui = engine().service<UiModule>();
    // The list survives frames without touches. A control whose touch has ended gets one more exit
    // when the next touch lands elsewhere, so handlers must take a repeated release.
    if (!input || !ui || input->touchCount() == 0) return;

    // Swapping keeps both buffers' capacity: no allocation in a steady frame.
    std::swap(touchesOld, touchList);
    touchList.clear();

    const Camera* cam = camera();
    for (int i = 0; i < input->touchCount(); ++i) {
        const Touch& t = input->touch(i);
        UiHit h;
        if (!ui->raycast(cam, t.position, touchInputMask, h)) continue;
        hit = {h.object->ref(), h.point};
        if (touchList.size() < kMaxTouches) touchList.push_back(hit.object);
        send(*h.object, t.phase, h.point);
    }

    for (const ObjectRef& old : touchesOld) {
        GameObject* o = old.get();
        // A control that another finger still holds is in the new list, so it gets no exit when
        // one of two fingers slides off.
        if (!o || std::find(touchList.begin(), touchList.end(), old) != touchList.end()) continue;
        // The point is that of the latest ray hit, not a place on the control being left.
        send(*o, TouchPhase::Canceled, hit.point);
    }
}

} // namespace wa
