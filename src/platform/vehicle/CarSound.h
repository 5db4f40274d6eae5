// The sounds the vehicle package makes for a car: looping ones whose state the car keeps
// current every physics step (the audio layer plays them), and one-shots that the car
// announces through VehicleSettings::onSound.
#pragma once

#include <cstdint>

namespace wa {

enum class CarSound : std::uint8_t {
    // Looping; state in CarController::sound()
    EngineRunning, // volume follows the gas, pitch the engine speed
    EngineIdle,    // fades out as the engine speed rises
    Reversing,
    Brake, // brakes biting while the car moves
    Wind,
    Nitro, // while boosting
    Skid,  // tyres sliding
    // One-shots; value passed to onSound
    EngineStart, // 1
    EngineOff,   // 1
    GearChange,  // the new gear, 1-based
    Crash,       // 0..1, how hard the hit was
    Count
};
inline constexpr int kCarSoundCount = static_cast<int>(CarSound::Count);

struct CarSoundState {
    bool playing = false;
    float volume = 0;     // 0..1
    float pitch = 1;      // playback-rate factor
    int outputGroup = -1; // from VehicleSettings::soundGroup; -1: the default output
};

} // namespace wa
