// ShotBTN: the HUD's fire button. Fingers (through the touch dispatcher) hold it; the
// weapons poll `isPress` every frame, and the guns show and hide their muzzle flash on
// `isPressShot` (raised every frame the button is held) and `isEndPressShot` (raised on
// release, and every frame it stays released while a gun listens to isPressShot, so
// listeners must take repeated releases). While the player's car is destroyed it will
// not fire. With no finger on it, T, space or a gamepad's A or right trigger hold it
// (DesktopControls).
#pragma once

#include "controls/PressedLook.h"
#include "controls/TouchHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Notification.h"

#include <functional>

namespace wa {

class ShotBTN : public Component, public TouchHandler {
public:
    static inline Notification<> isPressShot;    // raised while the button is held
    static inline Notification<> isEndPressShot; // raised when and while it is released
    static inline bool isPress = false;          // the button counts as held
    bool mobilePress = false;                    // a finger holds it

    PressedLook look; // shown while isPress

    void update() override;
    void onDisable() override;

    void OnTouchDown(const Vec3& point) override;
    void OnTouchStay(const Vec3& point) override;
    void OnTouchEnd(const Vec3& point) override;
    void OnTouchExit(const Vec3& point) override;

    // Forces the button released if the player's car is destroyed.
    void DestroyPlayerState();

    // The statics as the program starts: released, nobody listening (tests).
    static void resetStatics();

private:
    bool destroyed(); // the player's car, as ControlsHooks tells
    void press();
    void release();
};

} // namespace wa
