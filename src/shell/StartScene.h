// StartScene: the first scene's start-up screen. Fills the game tables (seeding a fresh
// profile on the very first launch), keeps the screen up for a moment once it has been
// drawn, then loads "MainMenu" while it shows the progress.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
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
    // Real seconds the screen stays up after its first frame has reached the screen. The
    // menu loads in a few frames and the first frame of a window can take long to draw
    // (shaders, glyphs): without this the name and the bar would flash by.
    static constexpr float kShownFor = 0.5f;

    Ref<Sprite2D> loader;    // fill amount shows the progress
    Ref<Label> percentLabel; // progress in percent

    void awake() override;
    void start() override;

private:
    Routine showThenLoad();
};

} // namespace wa
