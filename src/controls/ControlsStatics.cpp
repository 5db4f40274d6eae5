/*
 * Puts the controls' static state back by calling each class's own reset.
 */
#include "controls/ControlsStatics.h"

#include "controls/Controls.h"
#include "controls/Joystick.h"
#include "controls/ShotBTN.h"

namespace wa {

void resetControlsStatics() {
    Controls::resetStatics();
    Joystick::resetStatics();
    ShotBTN::resetStatics();
}

} // namespace wa
