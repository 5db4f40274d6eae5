// OverGame: the end of a match and the result window, the scene's single instance. The end
// freezes every car and stops all damage (`isOverGame`), settles the match (settleMatch:
// the reward, the one-time kill-goal bonus, the next arena) and fades the window in, row by
// row, showing the result. The window leads back to the menu or restarts the arena.
#pragma once

#include "battle/MatchSettlement.h"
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
    MatchResult result; // the settled match, once the window opened

    void OpenOverGameWindow();
    // The word of the window's title for a result.
    static const char* titleWord(const MatchResult& result);
    void ResartLevel();
    void ToMenu();

    void start() override;
    // Leaving the scene ends the match state too.
    void onDestroy() override;

private:
    Routine appear();
};

} // namespace wa
