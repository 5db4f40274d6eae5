// The rules a scene puts into the vehicle package and the controls end with that scene: after a
// battle or the drive mode another scene drives with the package's own behaviour again, and the
// drive mode's input rule sits on top of the battle controls' one while its arena lasts.
#include "controls/ControlsHooks.h"
#include "platform/vehicle/VehicleSettings.h"
#include "scenes/DriveMode.h"

#include "battle/BattleFixture.h"

namespace wa::test {
namespace {

class RulesEndWithTheirSceneTest : public BattleFixture {
protected:
    RulesEndWithTheirSceneTest() {
        h.engine.registerScene("elsewhere", [](Scene&) {});
    }

    void leave() {
        h.engine.loadScene("elsewhere");
        h.step();
        h.step();
    }
    // The hooks a battle fills, by name, with whether one is installed.
    std::vector<std::pair<const char*, bool>> filled() {
        const VehicleSettings& v = settings;
        const ControlsHooks& c = ControlsHooks::of(h.engine);
        return {{"holdStill", bool(v.holdStill)},
                {"aiMayDrive", bool(v.aiMayDrive)},
                {"placeOnRestart", bool(v.placeOnRestart)},
                {"playerInput", bool(v.playerInput)},
                {"onImpact", bool(v.onImpact)},
                {"onSpark", bool(v.onSpark)},
                {"brakeMultiplier", bool(v.brakeMultiplier)},
                {"playerCarDestroyed", bool(c.playerCarDestroyed)},
                {"killCount", bool(c.killCount)},
                {"onSchemeLabels", bool(c.onSchemeLabels)}};
    }

    VehicleSettings& settings = VehicleSettings::of(h.engine);
};

TEST_F(RulesEndWithTheirSceneTest, ABattlesRulesGoWhenTheNextSceneComes) {
    loadArena(0);
    for (const auto& [name, on] : filled())
        EXPECT_TRUE(on) << name << " is the battle's while it runs";
    EXPECT_EQ(settings.brakeMultiplier.get(), Characteristics::brakeSpeed);

    leave();
    for (const auto& [name, on] : filled())
        EXPECT_FALSE(on) << name << " outlived the battle";
    EXPECT_EQ(settings.brakeMultiplier.get(), 1.f);
}

TEST_F(RulesEndWithTheirSceneTest, TheDriveModesInputRuleIsOnTopAndGoesWithItsArena) {
    setUpDriveMode(h.engine, {.arena = ArenaScenes::kHangar, .bots = 0});
    h.engine.loadScene(ArenaScenes::kHangar);
    h.step();
    h.step();
    EXPECT_EQ(settings.playerInput.installed(), 2u) << "the schemes' rule, then the drive's";

    // A restart of the arena: the old scene's rules go, the new ones come, none twice.
    h.engine.loadScene(ArenaScenes::kHangar);
    h.step();
    h.step();
    EXPECT_EQ(settings.playerInput.installed(), 2u);
    EXPECT_EQ(settings.holdStill.installed(), 1u);

    leave();
    for (const auto& [name, on] : filled())
        EXPECT_FALSE(on) << name << " outlived the drive mode";
}

} // namespace
} // namespace wa::test
