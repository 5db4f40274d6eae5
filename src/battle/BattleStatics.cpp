#include "battle/BattleStatics.h"

#include "battle/Dashboard.h"
#include "battle/Main3D.h"
#include "battle/OverGame.h"
#include "weapons/AIMPosition.h"

namespace wa {

void resetBattleStatics() {
    Main3D::Instance.reset();
    Dashboard::Instance.reset();
    AIMPosition::Instance.reset();
    OverGame::isOverGame = false;
}

} // namespace wa
