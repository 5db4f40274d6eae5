// OverGame: the end of a match and the result window, the scene's single instance. The end
// freezes every car and stops all damage (`isOverGame`), pays the reward and the arena's
// one-time kill-goal bonus, opens the next arena when the kill goal is met and fades the
// window in, row by row. The window leads back to the menu or restarts the arena.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCollider.h"

namespace wa {

class OverGame : public Component {
public:
    // True from the end of the match until the scene is left; cars, bots and damage read it.
    static inline bool isOverGame = false;
    static inline Ref<OverGame> Instance;
    Ref<Label> killsLabel, timeLabel, moneyLabel, titleLabel, killInfoLabel, bonusLabel,
        bonusInfoLabel, totalInfoLabel, deathInfoLabel;
    ObjectRef window;                    // the window body
    ObjectRef kills, time, money, bonus; // the rows' background sprites
    ObjectRef btnsWidget;                // the row of buttons
    Ref<UiCollider> backCollider;        // keeps touches off the battle behind the window
    int moneyBonus = 0;

    void OpenOverGameWindow();
    void ResartLevel();
    void ToMenu();

    void start() override;
    // Leaving the scene ends the match state too.
    void onDestroy() override;

private:
    Routine appear();
};

} // namespace wa
