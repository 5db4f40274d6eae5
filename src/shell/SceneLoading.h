// The loading routine that both loading screens run: wait 0.1 s, load the target scene in
// the background, and show its progress once per frame until it is done.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string>

namespace wa {

// Progress 0..1 as the percent label shows it: a whole number ("{0:0}", halves away from
// zero) followed by "%".
std::string percentText(float progress);

class Label;
class Sprite2D;

// Shows p as the fill amount of `loader` and as the percent text of `percent`; either may
// be absent.
void showProgress(Sprite2D* loader, Label* percent, float progress);

// The new scene replaces the current one when ready, which ends the owner of this routine;
// so the last update before "done" is the last one shown.
Routine loadSceneShowingProgress(Engine& engine, std::string sceneName,
                                 std::function<void(float)> show);

} // namespace wa
