// The builders of the game's scenes other than the arenas.
#pragma once

#include "platform/core/Scene.h"

namespace wa {

// A camera that draws no 3D, only a dusky sky gradient behind the HUD.
void useDarkBackdrop(Scene& scene);

void buildStartScene(Scene& scene);
void buildLoadingScene(Scene& scene);
// "MainMenu" in build steps, for the loading progress.
void buildMainMenuRoom(Scene& scene);
void buildMainMenuHud(Scene& scene);

} // namespace wa
