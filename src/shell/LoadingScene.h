// LoadingScene: the loading screen between the menu and the arenas. Loads the scene named
// by `sceneName` in the background while it shows the progress, and shows the weapons one
// after another meanwhile.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite2D.h"

#include <string>
#include <vector>

namespace wa {

class LoadingScene : public Component {
public:
    // The scene to load; the caller sets it right before loading "LoadingScene". It keeps
    // the last target for the rest of the run.
    static inline std::string sceneName;

    ObjectRef loader; // carries the Sprite2D whose fill amount shows the progress
    Ref<Label> percentLabel;
    Ref<Sprite2D> weapon; // the weapon picture
    std::vector<Sprite> weaponsArray;
    float timeAnim = 1.f;    // seconds of each fade
    float timeFreeze = 0.3f; // seconds a picture stays fully shown
    ObjectRef loadingLabel, spinner;

    void start() override;
    void update() override;
    // Colour of the weapon picture: white with alpha `_val`.
    void AlphaWeapons(float _val);

private:
    Routine showWeapons();
};

} // namespace wa
