// Bot targeting and the body link: target choice, re-targeting, tags and visibility.
#include "battle/AI_myController.h"
#include "battle/FindParent.h"
#include "battle/HealthBot.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

// Loads a real arena and checks how bots pick targets, how their bodies are tagged and when their
// health bars show. Some tests call FindTarget directly and look at the target it leaves behind;
// the others place cars at measured distances and step the engine, so that the components react by
// themselves. Bots are barred from moving from the start, and tests that depend on exact distances
// also hold the cars still.
class AI_myControllerTest : public BattleFixture {
protected:
    AI_myControllerTest() {
        loadArena(0);
        main3D().canMoveBot = false;
    }
    AI_myController& targeting(GameObject& bot) { return *bot.getComponent<AI_myController>(); }
    bool isSlot(const ObjectRef& r) {
        for (const ObjectRef& s : main3D().startPos)
            if (s == r) return true;
        return false;
    }
    // A kinematic body ignores forces and gravity, so the car stays where setPosition puts it
    // while the engine steps.
    void hold(GameObject& car) { car.getComponent<Rigidbody>()->setKinematic(true); }
};

TEST_F(AI_myControllerTest, TheFirstTargetIsThePlayerOrASlotHalfTheTime) {
    AI_myController& t = targeting(*bots()[0]);
    constexpr int kDraws = 600;
    int player = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Without a remembered target each draw counts as a first one; otherwise the previous
        // result would shift the odds.
        t.oldTarget.reset();
        t.FindTarget();
        ASSERT_TRUE(t.target.get() == &this->player() || isSlot(t.target));
        player += t.target.get() == &this->player() ? 1 : 0;
    }
    // An even draw gives 300 of 600 with a standard deviation of about 12. The bounds of 252 and
    // 348 lie almost four deviations out, so chance alone rarely fails the test.
    EXPECT_GT(player, kDraws * 0.42);
    EXPECT_LT(player, kDraws * 0.58);
}

TEST_F(AI_myControllerTest, NoTargetTwiceInARowAndAfterThePlayerASlot) {
    GameObject& bot = *bots()[0];
    AI_myController& t = targeting(bot);
    int slotToSlot = 0;
    for (int i = 0; i < 300; ++i) {
        // This has to be a copy, since FindTarget replaces t.target and a reference would compare
        // the new target with itself.
        const ObjectRef before = t.target;
        t.FindTarget();
        EXPECT_FALSE(t.target == before);
        if (before.get() == &player()) {
            EXPECT_TRUE(isSlot(t.target));
        }
        // Counts slot-to-slot moves over the whole run, because a single draw may just as well
        // give the player. The check after the loop needs only one.
        slotToSlot += isSlot(before) && isSlot(t.target) ? 1 : 0;
        EXPECT_EQ(bot.getComponent<AICarController>()->chaseTarget(), t.target.get());
    }
    EXPECT_GT(slotToSlot, 0) << "a slot may follow another slot";
}

TEST_F(AI_myControllerTest, WithNoLiveTargetTheDrawEndsAndKeepsTheOldTarget) {
    GameObject& bot = *bots()[0];
    AI_myController& t = targeting(bot);
    const ObjectRef before = t.target;
    // Slots that are gone and no player: nothing can be drawn.
    for (ObjectRef& slot : main3D().startPos)
        slot.reset();
    main3D().playerCar.reset();
    // Drops what was logged while loading, so that the count below covers this one call.
    lines.clear();
    t.FindTarget();
    EXPECT_TRUE(t.target == before);
    EXPECT_EQ(count("battle: no new target for " + bot.name() + " in " +
                    std::to_string(AI_myController::kMaxTargetDraws) +
                    " draws, keeping the old one"),
              1);
}

TEST_F(AI_myControllerTest, ABotCloseToThePlayerItChasesHeadsForASlot) {
    GameObject& bot = *bots()[0];
    AI_myController& t = targeting(bot);
    hold(bot);
    hold(player());
    // Targets are drawn at random, so this repeats until the player comes up. That can take
    // several draws, but the player is a possible result whenever the current target is a slot.
    while (t.target.get() != &player())
        t.FindTarget();
    // The point is in the bot's own frame, straight along its z axis. Trying 10.5 and then 9.5
    // brackets the switching distance without fixing its exact value.
    player().setPosition(bot.transformPoint({0, 0, 10.5f}));
    h.step();
    h.step();
    EXPECT_EQ(t.target.get(), &player()) << "10.5 m away";
    player().setPosition(bot.transformPoint({0, 0, 9.5f}));
    h.step();
    h.step();
    EXPECT_TRUE(isSlot(t.target)) << "9.5 m away";
}

TEST_F(AI_myControllerTest, ABotsBodyIsTaggedOnlyWhenSwitchedOnAfterItBecameABot) {
    GameObject& bot = *bots()[0];
    GameObject& body = *bot.findChild("Body");
    EXPECT_EQ(bot.getComponent<CarCharacteristics>()->mainCollider.get(), &body);
    EXPECT_TRUE(body.compareTag("Player")) << "switched on before the car was marked a bot";
    // Going off and on again makes the body choose its tag anew, this time with the car already
    // marked as a bot. The player's body goes through the same cycle below and must keep its tag.
    body.setActive(false);
    body.setActive(true);
    EXPECT_TRUE(body.compareTag("enemie"));
    GameObject& own = *player().findChild("Body");
    own.setActive(false);
    own.setActive(true);
    EXPECT_TRUE(own.compareTag("Player"));
}

TEST_F(AI_myControllerTest, ABotsBarShowsOnlyWhenTheBotIsOnScreenAndNear) {
    hold(player());
    h.run(1); // the camera settles behind the still car
    GameObject& bot = *bots()[0];
    hold(bot);
    GameObject& cam = *dashboard().mainCam3D.get();
    const Widget& bar = *health(bot).currentSlider->getComponent<Widget>();
    struct Case {
        const char* where;
        Vec3 offset; // camera frame
        bool visible;
        float alpha;
    };
    // The third case separates the two conditions: at 45 the bot still counts as visible, yet its
    // bar is fully transparent, so distance alone hides it. The last one is off centre, which also
    // tests the sideways placement.
    for (const Case& k :
         {Case{"ahead at 20", {0, 0, 20}, true, HealthBot::kShownAlpha},
          Case{"behind at 20", {0, 0, -20}, false, 0}, Case{"ahead at 45", {0, 0, 45}, true, 0},
          Case{"ahead at 12", {1, 0, 12}, true, HealthBot::kShownAlpha}}) {
        bot.setPosition(cam.transformPoint(k.offset));
        h.step();
        h.step();
        EXPECT_EQ(bot.getComponent<CarCharacteristics>()->isVisible, k.visible) << k.where;
        EXPECT_FLOAT_EQ(bar.color.a, k.alpha) << k.where;
        // At 20 straight ahead the scale is 7 / 20 = 0.35 and the bar is raised by 100. At {1, 0,
        // 12} the distance is about 12.04, giving roughly 0.58 and 166. A transparent bar's place
        // is not checked.
        if (k.alpha > 0) {
            // Over the bot's place on screen, raised by 2000 / d, scaled by 7 / d.
            const float d = glm::distance(cam.position(), bot.position());
            const GameObject& b = bar.gameObject();
            EXPECT_NEAR(b.localScale().x, 7 / d, 1e-3f) << k.where;
            Vec3 viewport = cam.getComponent<Camera>()->worldToViewportPoint(bot.position());
            // The third component is the depth in the 3D view, which means nothing to the HUD
            // camera, so it is cleared before the point is carried over.
            viewport.z = 0;
            const Vec3 onHud =
                dashboard().mainCam2D->getComponent<Camera>()->viewportToWorldPoint(viewport);
            // localPosition is relative to the bar's parent, so the expected point has to be
            // brought into that same frame before the two are compared.
            const Vec3 local = b.parent()->inverseTransformPoint(onHud);
            EXPECT_NEAR(b.localPosition().x, local.x, 0.5f) << k.where;
            EXPECT_NEAR(b.localPosition().y, local.y + 2000 / d, 0.5f) << k.where;
        }
    }
}

} // namespace
} // namespace wa::test
