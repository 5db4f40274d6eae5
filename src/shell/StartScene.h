// StartScene: the first scene's start-up screen. Fills the game tables (seeding a fresh
// profile on the very first launch), then loads "MainMenu" while it shows the progress.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite2D.h"

#include <string>

namespace wa {

class StartScene : public Component {
public:
    // True from start-up until the garage first initialises; the garage clears it.
    static inline bool fromStartScene = true;
    // The scene loaded after start-up; the program points it elsewhere for --scene.
    static inline std::string nextScene = "MainMenu";

    Ref<Sprite2D> loader;    // fill amount shows the progress
    Ref<Label> percentLabel; // progress in percent

    void awake() override;
    void start() override;
};

} // namespace wa
