/*
 * Drops the battle's static references and clears the match-over flag; left true, that flag would
 * make Autopilot release the controls in a following battle.
 */
#include "battle/BattleStatics.h"

#include "battle/Dashboard.h"
#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "battle/SpawnWindow.h"
#include "battle/Timer.h"
#include "battle/WallCollider.h"
#include "weapons/AIMPosition.h"

namespace wa {

void resetBattleStatics() {
    Main3D::Instance.reset();
    Dashboard::Instance.reset();
    AIMPosition::Instance.reset();
    Timer::Instance.reset();
    OverGame::Instance.reset();
    SpawnWindow::Instance.reset();
    WallCollider::restarting.reset();
    OverGame::isOverGame = false;
}

} // namespace wa
