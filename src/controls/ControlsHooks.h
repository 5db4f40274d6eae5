// ControlsHooks: what the on-screen controls ask of the game running them, per engine: is
// the player's car destroyed, the match's kill count, and who takes the active scheme's
// kill and clock labels. The battle installs its answers and holds the tokens while its
// scene lives (see Hook); with nothing installed the car is never destroyed, the kill label
// keeps its text and nobody takes the labels.
#pragma once

#include "platform/core/Hook.h"

#include <functional>

namespace wa {

class Engine;
class Label;

struct ControlsHooks {
    static ControlsHooks& of(Engine& engine); // made on first use

    Hook<std::function<bool()>> playerCarDestroyed;
    Hook<std::function<int()>> killCount;
    Hook<std::function<void(Label* killLabel, Label* timerLabel)>> onSchemeLabels;
};

} // namespace wa
