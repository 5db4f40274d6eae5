// SpawnWindow: a small kills-and-deaths window that takes the player's car off the track
// and pauses the match clock while it is open. Opened and closed by scene controls.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace wa {

class SpawnWindow : public Component {
public:
    static inline Ref<SpawnWindow> Instance;
    ObjectRef root; // the window; its Panel fades it
    Ref<Label> spawnLabel, killInfoLabel, deathInfoLabel, killCountLabel, deathcountLabel,
        infoLabel;

    void OpenWindow();
    void CloseWindow();

    void start() override;
};

} // namespace wa
