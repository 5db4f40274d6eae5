// Joystick: the virtual joystick of a joystick scheme. A thumb on its touch area pushes
// the knob (`stick`) up to `radius` away from the centre: the joystick's own position when
// it is static, else the point where the touch began, where the base then jumps. The push
// becomes `impulse` (0..1, how far), `xImpulse` (-1..1, sideways share of the radius) and
// the directions, which the input layer turns into gas, brake and steering.
// Works in world units of the HUD plane (x and y only); the HUD is 2 units high, so the
// default radius of 0.25 is a quarter of half the screen height.
// With no finger on it, the keyboard or a gamepad pushes the knob instead
// (DesktopControls); a finger always wins.
#pragma once

#include "controls/TouchHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace wa {

class Joystick : public Component, public TouchHandler {
public:
    static inline Ref<Joystick> Instance; // the joystick of the active scheme

    ObjectRef stick;         // the knob
    float radius = 0.25f;    // world units of the HUD: the knob's travel
    double impulse = 0;      // 0..1: how far the knob is pushed
    double xImpulse = 0;     // -1..1: horizontal push; keeps its value when let go
    int yDirection = 0;      // -1 below the centre, 1 at or above it, 0 when released
    int xDirection = 0;      // -1 left, 1 right, 0 when released
    bool _isPressed = false; // held by a finger, or pushed by keys or a pad
    ObjectRef myJoystick;    // the base
    Vec2 startTouchPosition{0};
    bool joysticStatic = false; // the base stays in place instead of jumping to the thumb

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void OnTouchDown(const Vec3& point) override;
    void OnTouchStay(const Vec3& point) override;
    void OnTouchEnd(const Vec3& point) override;
    void OnTouchExit(const Vec3& point) override;

    // Back to the start of a run (tests and a fresh program).
    static void resetStatics() { Instance.reset(); }

private:
    Vec2 centre() const;
    void moveStick(Vec2 centre, Vec2 point);
    void letGo(bool knobHome);
    void showBase(bool shown);

    bool finger_ = false; // a touch holds it
    bool keys_ = false;   // keys or a pad push it
};

} // namespace wa
