/*
 * Returns static state to its starting values through each module's own reset, setting the shell's
 * fields directly. State that must not carry over into the next run needs a reset here.
 */
#include "scenes/RunStatics.h"

#include "battle/BattleStatics.h"
#include "controls/ControlsStatics.h"
#include "localization/LocalizationStatics.h"
#include "profile/Characteristics.h"
#include "profile/GarageState.h"
#include "profile/Prefs.h"
#include "shell/LoadingScene.h"
#include "shell/StartScene.h"

namespace wa {

void resetRunStatics() {
    Prefs::ResetRunState();
    Characteristics::ResetRunState();
    GarageState::ResetRunState();
    resetLocalizationStatics();
    StartScene::fromStartScene = true;
    StartScene::nextScene = "MainMenu";
    LoadingScene::sceneName.clear();
    resetControlsStatics();
    resetBattleStatics();
}

} // namespace wa
