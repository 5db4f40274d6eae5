// A bot's floating bar in a real hangar battle: hidden while scenery stands between the
// camera and the bot, shown in view, and coloured by the bot's hit points.
#include "battle/HealthBot.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/SpriteWidget.h"
#include "profile/SceneNames.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

class HealthBotTest : public BattleFixture {
protected:
    HealthBotTest() {
        loadArena(0);
        main3D().canMoveBot = false;
        hold(player());
        h.run(1); // the camera settles behind the still car
    }
    static void hold(GameObject& car) { car.getComponent<Rigidbody>()->setKinematic(true); }
    static const Widget& bar(GameObject& bot) {
        return *health(bot).currentSlider->getComponent<Widget>();
    }
    // A point on the floor `right` and `ahead` metres from the camera, looking its way.
    Vec3 onFloor(float right, float ahead) {
        const GameObject& eye = *dashboard().mainCam3D.get();
        const Vec3 f = glm::normalize(Vec3(eye.forward().x, 0, eye.forward().z));
        const Vec3 r = glm::cross(Vec3(0, 1, 0), f);
        const Vec3 p = eye.position() + f * ahead + r * right;
        return {p.x, player().position().y, p.z};
    }
    void place(GameObject& bot, float right, float ahead) {
        hold(bot);
        bot.setPositionAndRotation(onFloor(right, ahead), player().rotation());
    }
};

TEST_F(HealthBotTest, ABarBehindAWallIsHiddenAndOneInViewIsShown) {
    GameObject& open = *bots()[0];
    GameObject& hidden = *bots()[1];
    place(open, -4, 16);
    place(hidden, 4, 16);
    // A wall across the way to the second bot, halfway there.
    GameObject& wall = h.scene().createObject("wall");
    wall.setPositionAndRotation(onFloor(4, 8), player().rotation());
    wall.addComponent<BoxCollider>().size = {4, 8, 0.3f};
    h.run(0.5);
    EXPECT_TRUE(open.getComponent<CarCharacteristics>()->isVisible);
    EXPECT_TRUE(hidden.getComponent<CarCharacteristics>()->isVisible)
        << "in the camera's frustum: only the wall hides it";
    EXPECT_FLOAT_EQ(bar(open).color.a, HealthBot::kShownAlpha);
    EXPECT_FLOAT_EQ(bar(hidden).color.a, 0) << "behind the wall";

    h.scene().destroy(wall);
    h.run(0.5);
    EXPECT_FLOAT_EQ(bar(hidden).color.a, HealthBot::kShownAlpha) << "the wall is gone";
}

TEST_F(HealthBotTest, AnotherCarInTheWayLeavesTheBarShown) {
    GameObject& far = *bots()[0];
    GameObject& near = *bots()[1];
    place(far, 0, 20);
    place(near, 0, 10);
    h.run(0.5);
    EXPECT_FLOAT_EQ(bar(far).color.a, HealthBot::kShownAlpha);
}

TEST_F(HealthBotTest, TheFillRunsFromGreenAtFullHealthToRedNearTheEnd) {
    GameObject& bot = *bots()[0];
    place(bot, 0, 14);
    const SpriteWidget& fill = *health(bot).slider.get();
    const float full = hp(bot);
    struct Case {
        float share; // of the hit points left
        int channel; // the strongest: 0 red, 1 green
    } const cases[] = {{1, 1}, {0.75f, 1}, {0.2f, 0}};
    for (const Case& c : cases) {
        health(bot).TakeDamage(hp(bot) - full * c.share, &player());
        h.step();
        ASSERT_NEAR(fill.fillAmount(), c.share, 0.01f);
        const Vec4 color = fill.color;
        EXPECT_EQ(color[c.channel], std::max(color.r, color.g)) << c.share;
        EXPECT_GT(color[c.channel], 0.9f) << c.share << ": bright against the dark plate";
        EXPECT_LT(color.b, 0.5f * color[c.channel]) << c.share;
    }
}

} // namespace
} // namespace wa::test
