// PedalTouch: lets the touch dispatcher's fingers, the keyboard and a gamepad hold the
// vehicle package's pedal button on the same object (DesktopControls maps the keys). A
// finger that slides from one pedal onto another lets go of the first and holds the
// second, as on a real phone.
#pragma once

#include "controls/PressedLook.h"
#include "controls/TouchHandler.h"
#include "platform/core/Component.h"

namespace wa {

class PedalTouch : public Component, public TouchHandler {
public:
    PressedLook look; // shown while the pedal is held

    void update() override;
    void onDisable() override;

    void OnTouchDown(const Vec3&) override { finger_ = true; }
    void OnTouchStay(const Vec3&) override { finger_ = true; }
    void OnTouchEnd(const Vec3&) override { finger_ = false; }
    void OnTouchExit(const Vec3&) override { finger_ = false; }

private:
    bool finger_ = false;
};

} // namespace wa
