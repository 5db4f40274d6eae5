// WidgetViewport: keeps a camera's viewport on its widget's rectangle on the screen, so a
// view drawn into the HUD (a radar's map) stays under its frame at any aspect ratio and
// window size. Follows once per frame, after the anchors have placed the widget.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace wa {

class Camera;

class WidgetViewport : public Component {
public:
    Ref<Camera> view;     // the camera whose viewport follows the widget
    Ref<Camera> uiCamera; // the HUD camera the widget is seen through

    void lateUpdate() override;

private:
    bool laidOut_ = false;
};

} // namespace wa
