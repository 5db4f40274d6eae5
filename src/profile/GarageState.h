// GarageState: the garage's current car and weapon, which outlive the menu scene. They sit
// here so the catalogue's start-up (first-launch seeding, then the stored current car) can
// set them without the profile knowing the garage.
#pragma once

namespace wa {

struct GarageState {
    static inline int currentCar = 0;    // car index 0..10 shown in the garage, driven in battle
    static inline int currentWeapon = 0; // shop weapon index shown on the current car

    static void ResetRunState() {
        currentCar = 0;
        currentWeapon = 0;
    }
};

} // namespace wa
