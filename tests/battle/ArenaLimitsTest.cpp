// Walls and respawn zones on a real arena put cars back on a start slot.
#include "platform/vehicle/CameraRig.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

class ArenaLimitsTest : public BattleFixture {
protected:
    ArenaLimitsTest() {
        loadArena(0);
        main3D().canMoveBot = false; // the cars stay where the test puts them
    }
    CameraRig& rig() { return *main3D().FollowingCamera->getComponent<CameraRig>(); }
    static GameObject& body(GameObject& car) {
        return *car.getComponent<CarCharacteristics>()->mainCollider.get();
    }
    // Just inside the first wall volume, the one beyond +X.
    Vec3 outOfBounds() {
        const GameObject& wall = *h.scene().find("Walls")->child(0);
        return {wall.position().x - 4, 1, 0};
    }
    Vec3 inZone(int i) { return h.scene().find("Respawn Zones")->child(i)->position(); }
    void put(GameObject& car, const Vec3& at) {
        car.setPosition(at - Vec3(0, 0.5f, 0));
        h.step(0.02); // one physics step at least
    }
};

TEST_F(ArenaLimitsTest, PlayerWaitsOutOfBoundsUnfollowedThenIsBackOnASlot) {
    GameObject& car = player();
    health(car).TakeDamage(10);
    const float before = hp(car);
    put(car, outOfBounds());
    EXPECT_EQ(rig().target(), nullptr);
    h.run(1.9);
    EXPECT_FALSE(onSomeSlot(car));
    EXPECT_EQ(rig().target(), nullptr);
    EXPECT_GT(car.position().x, outOfBounds().x - 5);
    h.run(0.2);
    EXPECT_TRUE(onSomeSlot(car));
    EXPECT_EQ(rig().target(), car.getComponent<CarController>());
    EXPECT_FLOAT_EQ(hp(car), before);
}

TEST_F(ArenaLimitsTest, APlayerInTwoVolumesIsPutBackOnlyOnce) {
    GameObject& car = player();
    put(car, outOfBounds());
    h.run(1);
    const GameObject& other = *h.scene().find("Walls")->child(1);
    put(car, other.position() + Vec3(4, 0, 0)); // as if it fell on into the next volume
    h.run(1.1);
    ASSERT_TRUE(onSomeSlot(car));
    const Vec3 back = car.position();
    h.run(1.5); // past the moment a second routine would have put it back again
    EXPECT_LT(glm::length(Vec2(car.position().x - back.x, car.position().z - back.z)), 0.5f);
    EXPECT_EQ(rig().target(), car.getComponent<CarController>());
}

TEST_F(ArenaLimitsTest, BotsAndWrecksCrossingAWallAreBackInTheSameStep) {
    for (bool wreck : {false, true}) {
        SCOPED_TRACE(wreck ? "wreck" : "bot");
        GameObject& bot = *bots()[wreck ? 1 : 0];
        health(bot).TakeDamage(wreck ? health(bot).maxHealth * 2 : 25);
        ASSERT_EQ(health(bot).isDestroy, wreck);
        const float before = hp(bot);
        put(bot, outOfBounds());
        EXPECT_TRUE(onSomeSlot(bot));
        EXPECT_FLOAT_EQ(hp(bot), before);
    }
    EXPECT_EQ(rig().target(), player().getComponent<CarController>()); // never lost sight
}

TEST_F(ArenaLimitsTest, RespawnZonesReturnOnlyBodiesTaggedAsBots) {
    struct Case {
        const char* who;
        bool isPlayer;
        const char* bodyTag; // null: as the car built it
        bool returned;
    };
    // A bot's body keeps its template tag unless it is switched on again once the car is a
    // bot; the first case stands for such a body.
    const Case cases[] = {{"bot body tagged enemie", false, "enemie", true},
                          {"bot body with its template tag", false, nullptr, false},
                          {"player", true, nullptr, false}};
    int zone = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        GameObject& car = c.isPlayer ? player() : *bots()[static_cast<std::size_t>(zone)];
        if (c.bodyTag) body(car).setTag(c.bodyTag);
        const Vec3 at = inZone(zone++);
        put(car, at);
        h.step(0.02);
        EXPECT_EQ(onSomeSlot(car), c.returned);
        if (c.returned) continue;
        EXPECT_LT(glm::length(Vec2(car.position().x - at.x, car.position().z - at.z)), 1);
    }
    EXPECT_EQ(count("battle: Body (tag enemie) enters a respawn zone"), 1);
}

} // namespace
} // namespace wa::test
