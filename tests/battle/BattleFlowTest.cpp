// The battle inside the game's scene flow: from the loading screen into an arena, a whole
// match, and through the loading screen back to the menu.
#include "battle/OverGame.h"
#include "scenes/GameScenes.h"
#include "shell/LoadingScene.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

using BattleFlowTest = BattleFixture;

TEST_F(BattleFlowTest, LoadingScreenArenaMatchAndBackToTheMenu) {
    registerGameScenes(h.engine);
    registerArenaScenes(h.engine, [](Scene& s) { buildBattleObjects(s); });
    Prefs::SetIntPrefs(Prefs::activeLevel, 0);
    LoadingScene::sceneName = ArenaScenes::kHangar;
    h.engine.loadScene("LoadingScene");
    for (int i = 0; i < 600 && h.engine.activeSceneName() != ArenaScenes::kHangar; ++i)
        h.step();
    ASSERT_EQ(h.engine.activeSceneName(), ArenaScenes::kHangar);
    h.step();
    ASSERT_TRUE(Main3D::Instance);
    EXPECT_EQ(bots().size(), slots().size() - 1);
    const int money = Characteristics::GetMoney();
    h.run(92, 1.0 / 30);
    ASSERT_TRUE(OverGame::isOverGame);
    EXPECT_EQ(Characteristics::GetMoney(), money + 50);
    OverGame::Instance->ToMenu();
    for (int i = 0; i < 600 && h.engine.activeSceneName() != "MainMenu"; ++i)
        h.step();
    EXPECT_EQ(h.engine.activeSceneName(), "MainMenu");
    EXPECT_FALSE(Main3D::Instance) << "the battle's instance ended with its scene";
    EXPECT_FALSE(OverGame::isOverGame) << "the match state ended with its scene";
}

} // namespace
} // namespace wa::test
