/*
 * Checks how a control scheme gets chosen: from the stored position when the battle starts, by id
 * or by a tap in the pause window, and by cycling. A choice has to leave one scheme active and
 * bring the static flags, the registered joystick, the HUD labels and the chooser's button sizes
 * into line with it. Choosing by id stores the position while cycling does not, so most tests
 * compare the live state and Prefs side by side.
 */
#include "ControlsFixture.h"

#include "controls/ControlTypeBTN.h"
#include "controls/Controls.h"
#include "controls/ControlsHooks.h"
#include "controls/Joystick.h"
#include "controls/TypeControls.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/PedalButton.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/Characteristics.h"
#include "scenes/hud/ControlsHud.h"

namespace wa::test {
namespace {

class ControlsTest : public ControlsFixture {
protected:
    // The battle HUD's schemes and, beside them, the pause window's chooser.
    Controls& build() {
        // The schemes come first, because the chooser needs the Controls object that its buttons
        // act on.
        Controls& c = buildControlsHud(root.gameObject());
        buildSchemeChooser(make("Chooser", nullptr, {0, 100}), c);
        return c;
    }
    static GameObject& scheme(const Controls& c, int i) {
        return *c.controlsList[static_cast<std::size_t>(i)].get();
    }
    static int active(const Controls& c) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(c.controlsList.size()); ++i)
            if (scheme(c, i).activeSelf()) {
                // Fails when a second active scheme turns up, so a returned index also vouches for
                // there being no other.
                EXPECT_EQ(found, -1) << "two schemes on";
                found = i;
            }
        return found;
    }
    static float chooserScale(const Controls& c, int i) {
        return c.changeBtns[static_cast<std::size_t>(i)]->localScale().x;
    }
};

TEST_F(ControlsTest, AFreshProfileStartsTheBattleWithTheJoystickAtPosition4) {
    // Has to run before the first step, in which the stored position is taken up.
    Characteristics::InitCharacteristic();
    Controls& c = build();
    step();
    EXPECT_EQ(active(c), 4);
    // The position used for cycling is separate from the stored one: it is still 0 while scheme 4
    // is on.
    EXPECT_EQ(c.currentControl, 0);
    EXPECT_TRUE(Controls::isJoistick);
    EXPECT_FALSE(Controls::autogas);
    ASSERT_TRUE(Joystick::Instance);
    EXPECT_TRUE(Joystick::Instance->gameObject().isChildOf(scheme(c, 4)));
    EXPECT_FLOAT_EQ(chooserScale(c, 4), 1.1f);
    // Undoes InitCharacteristic, so that its state does not reach the next test.
    Characteristics::ResetRunState();
}

struct Choice {
    int id;
    bool isJoistick, autogas;
};

TEST_F(ControlsTest, EachPositionSwitchesItsSchemeOnSetsTheFlagsAndIsStored) {
    const Choice choices[] = {
        {0, true, false}, {1, true, false}, {2, false, false},
        {3, false, true}, {4, true, false}, {5, true, false},
    };
    Controls& c = build();
    step();
    for (const Choice& ch : choices)
        for (int before : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << before << " then " << ch.id);
            c.ChangeControlOnPauseId(before);
            // Set by hand, as none of these schemes turns it on; otherwise the check that a choice
            // clears it would prove nothing.
            Controls::autoshot = true;
            c.ChangeControlOnPauseId(ch.id);
            step();
            EXPECT_EQ(active(c), ch.id);
            EXPECT_EQ(Controls::isJoistick, ch.isJoistick);
            EXPECT_EQ(Controls::autogas, ch.autogas);
            EXPECT_FALSE(Controls::autoshot);
            EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeControl), ch.id);
            for (int b = 0; b < kControlSchemeCount; ++b)
                EXPECT_FLOAT_EQ(chooserScale(c, b), b == ch.id ? 1.1f : 1.f);
            // The registered joystick is the active scheme's, and only a joystick scheme's.
            Joystick* j = Joystick::Instance.get();
            // Going from a joystick to pedals must also clear the registration, or steering would
            // be read from a joystick that is switched off.
            EXPECT_EQ(j != nullptr, ch.isJoistick);
            if (j) {
                EXPECT_TRUE(j->gameObject().isChildOf(scheme(c, ch.id)));
            }
        }
}

TEST_F(ControlsTest, AStoredPositionOutsideTheListFallsBackToTheDefaultScheme) {
    // One below the valid range of 0 to 5, one above it and one far outside.
    for (int stored : {-1, 6, 1000}) {
        SCOPED_TRACE(stored);
        Prefs::SetIntPrefs(Prefs::activeControl, stored);
        Controls& c = build();
        // Drops the lines of earlier rounds, so the message found below comes from this one.
        lines.clear();
        step();
        EXPECT_EQ(active(c), 4);
        EXPECT_TRUE(Controls::isJoistick);
        // The fallback is written back too, so the bad value does not survive in the profile.
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeControl), 4);
        EXPECT_TRUE(logged("no scheme at position " + std::to_string(stored)));
        // Both halves of the build go, and a frame passes, before the next round builds them anew.
        h.scene().destroy(c.gameObject());
        h.scene().destroy(*h.scene().find("UI Root/Chooser"));
        step();
    }
}

TEST_F(ControlsTest, WithoutAnySchemeChoosingOnlyLogs) {
    // A Controls with an empty list: the first frame must get by without indexing it.
    make("Empty").addComponent<Controls>();
    step();
    EXPECT_TRUE(logged("there is no scheme"));
    EXPECT_FALSE(Controls::isJoistick);
}

TEST_F(ControlsTest, CyclingWalksTheListWithoutStoringAndSetsTheFlagsByKind) {
    Controls& c = build();
    step();
    // Make one scheme the automatic-shot kind, which no battle layout uses.
    scheme(c, 2).getComponent<TypeControls>()->currentTypeControl = typeControl::buttonsAutoShot;
    struct Step {
        int position;
        bool isJoistick, autoshot, autogas;
        const char* logged;
    };
    // Cycling starts from 0, so the first call gives 1. The list runs past 5 to show the wrap to 0
    // and the step after it.
    const Step steps[] = {
        {1, true, false, false, "joisticLeft"},   {2, false, true, false, "buttonsAutoShot"},
        {3, false, false, true, "buttonAutogas"}, {4, true, false, false, "joysticStatic"},
        {5, true, false, false, "joysticStatic"}, {0, true, false, false, "joisticRight"},
        {1, true, false, false, "joisticLeft"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        lines.clear();
        c.ChangeControl();
        step();
        EXPECT_EQ(c.currentControl, s.position);
        EXPECT_EQ(active(c), s.position);
        EXPECT_EQ(Controls::isJoistick, s.isJoistick);
        EXPECT_EQ(Controls::autoshot, s.autoshot);
        EXPECT_EQ(Controls::autogas, s.autogas);
        EXPECT_TRUE(logged(s.logged));
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeControl), 0); // never written by cycling
    }
}

TEST_F(ControlsTest, TheActiveSchemesLabelsGoToTheHudAndShowTheKills) {
    Label* kill = nullptr;
    Label* timer = nullptr;
    ControlsHooks& hooks = ControlsHooks::of(h.engine);
    // Takes the place of the battle HUD and notes the labels handed over by the scheme last
    // chosen.
    const HookToken labels = hooks.onSchemeLabels.install([&](Label* k, Label* t) {
        kill = k;
        timer = t;
    });
    int kills = 7;
    const HookToken count = hooks.killCount.install([&] { return kills; });
    // Stored before the first step, so the battle starts with scheme 4 and not with a later
    // choice.
    Prefs::SetIntPrefs(Prefs::activeControl, 4);
    Controls& c = build();
    step();
    const TypeControls& four = *scheme(c, 4).getComponent<TypeControls>();
    EXPECT_EQ(kill, four.activeKillEnemiesLabel.get());
    EXPECT_EQ(timer, four.activeTimerLabel.get());
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->text(), "7");

    // Nothing announces the new count; it must be asked for again when the scheme changes, to fill
    // the new label.
    kills = 9;
    c.ChangeControlOnPauseId(2);
    // No step in between: the labels are handed over and filled within the call itself.
    const TypeControls& two = *scheme(c, 2).getComponent<TypeControls>();
    EXPECT_EQ(kill, two.activeKillEnemiesLabel.get());
    EXPECT_EQ(timer, two.activeTimerLabel.get());
    EXPECT_EQ(kill->text(), "9");
    // Each scheme has a timer label of its own, so without the handover the HUD would go on
    // writing to a hidden one.
    EXPECT_NE(two.activeTimerLabel.get(), four.activeTimerLabel.get());
}

TEST_F(ControlsTest, TappingASchemeButtonChoosesAndStoresIt) {
    Controls& c = build();
    step();
    const Vec2 p = screenOf(*c.changeBtns[3].get());
    down(p);
    up(p);
    EXPECT_EQ(active(c), 3);
    EXPECT_TRUE(Controls::autogas);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeControl), 3);
    EXPECT_FLOAT_EQ(chooserScale(c, 3), 1.1f);
    EXPECT_FLOAT_EQ(chooserScale(c, 4), 1.f);
}

TEST_F(ControlsTest, OnlyTheActiveSchemesPedalsAreRead) {
    Controls& c = build();
    step();
    c.ChangeControlOnPauseId(2);
    step();
    GameObject* gas = scheme(c, 2).findChild("Gas");
    ASSERT_NE(gas, nullptr);
    // The finger stays down across the change of scheme below, so the pedal is still pressed when
    // its scheme goes off.
    down(screenOf(*gas));
    h.run(0.5);
    const VehicleSettings& v = VehicleSettings::of(h.engine);
    EXPECT_GT(v.pedal(PedalKind::Gas), 0.9f);
    c.ChangeControlOnPauseId(3); // no gas pedal in this one
    // Read without a step: the value must be 0 at once, not ease down as it does after a normal
    // release.
    EXPECT_EQ(v.pedal(PedalKind::Gas), 0.f);
    up(screenOf(*gas));
}

} // namespace
} // namespace wa::test
