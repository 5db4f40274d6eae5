// Controls: the battle's control schemes. Switches one scheme object of `controlsList` on
// (the stored one when the battle starts, another from the pause window's buttons or by
// cycling) and keeps the flags that say how the active scheme drives: with the joystick
// or with pedal buttons, and with or without automatic gas. The flags are statics: they
// outlive the scene and start false with the program.
//
// Positions of the list, as the battle scenes lay them out: 0, 1 and 4 joystick schemes,
// 2 the pedal buttons, 3 the pedal buttons with automatic gas, 5 a static joystick.
// The flags follow the position for 0 to 4; a scheme further down the list sets them from
// its own kind, so the joystick at 5 steers with the joystick whatever came before.
// A stored position that is not in the list (a damaged profile) selects the default
// scheme, position 4, with a log line, and the profile is corrected.
// While the player drives with the keyboard or a gamepad the on-screen controls are out
// of sight (ControlsAutoHide); the scheme stays chosen.
#pragma once

#include "controls/ControlsAutoHide.h"
#include "controls/typeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Hook.h"

#include <functional>
#include <vector>

namespace wa {

class Label;
class TypeControls;

class Controls : public Component {
public:
    static constexpr int kDefaultControl = 4; // the first launch's scheme

    std::vector<ObjectRef> controlsList;   // the scheme objects, each with a TypeControls
    int currentControl = 0;                // the scheme last chosen by cycling
    static inline bool isJoistick = false; // the active scheme steers with the joystick
    static inline bool autoshot = false;   // set by cycling to the automatic-shot kind
    static inline bool autogas = false;    // the active scheme accelerates by itself
    std::vector<ObjectRef> changeBtns;     // the pause window's scheme buttons (ControlTypeBTN)
    ControlsAutoHide autoHide;             // the on-screen controls out of sight for keys

    void awake() override;     // the input rules of the schemes become the player car's
    void onDestroy() override; // ... until the scene ends
    void start() override;
    void update() override; // before the touch dispatcher's: it is built first

    // Selects the scheme at that position and stores it as the player's choice.
    void ChangeControlOnPauseId(int typeControlObject);
    // Switches to the next scheme of the list without storing it.
    void ChangeControl();

    // The flags as the program starts, and no hook (tests).
    static void resetStatics();

private:
    void allOff();
    void switchOn(GameObject& scheme);
    static void setFlags(typeControl kind);

    HookToken schemeInput_;
};

} // namespace wa
