/*
 * Keeps isPress and the two notices in step with the finger or, with no finger down, with the
 * keys. Touch messages act at once through press() and release(). The per-frame update() releases
 * the button of a destroyed car before it looks at any key, then shows the resulting isPress.
 */
#include "controls/ShotBTN.h"

#include "controls/ControlsHooks.h"
#include "controls/DesktopControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace wa {

void ShotBTN::resetStatics() {
    isPressShot.clear();
    isEndPressShot.clear();
    isPress = false;
}

bool ShotBTN::destroyed() {
    const ControlsHooks& hooks = ControlsHooks::of(engine());
    return hooks.playerCarDestroyed && hooks.playerCarDestroyed();
}

void ShotBTN::press() {
    isPress = true;
    mobilePress = true;
    isPressShot.raise();
}

void ShotBTN::release() {
    mobilePress = false;
    isPress = false;
    isEndPressShot.raise();
}

void ShotBTN::OnTouchDown(const Vec3&) {
    if (destroyed())
        release();
    else
        press();
}

void ShotBTN::OnTouchStay(const Vec3& point) {
    // A held finger repeats the whole test, so the press notice is raised again each time and a
    // car destroyed in mid-hold stops firing.
    OnTouchDown(point);
}

void ShotBTN::OnTouchEnd(const Vec3&) {
    release();
}

void ShotBTN::OnTouchExit(const Vec3&) {
    release();
}

void ShotBTN::DestroyPlayerState() {
    if (destroyed()) release();
}

void ShotBTN::update() {
    if (destroyed()) {
        // Runs every frame while the car is destroyed, so the end notice repeats here whether or
        // not a gun listens.
        release();
    } else if (!mobilePress) {
        const Input* in = engine().service<Input>();
        if (in && DesktopControls::fire(*in)) {
            isPress = true;
            isPressShot.raise();
        } else {
            isPress = false;
            if (isPressShot.count() > 0) isEndPressShot.raise();
        }
    }
    look.show(gameObject(), isPress);
}

void ShotBTN::onDisable() {
    // No release notice: on a scene's end the listening guns may be going too.
    mobilePress = false;
    isPress = false;
    look.show(gameObject(), false);
}

} // namespace wa
