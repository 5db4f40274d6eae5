// The statics of the controls subsystem that belong to one run.
#pragma once

namespace wa {

// Resets Controls, Joystick, ShotBTN and TypeControls to a fresh run's state.
void resetControlsStatics();

} // namespace wa
