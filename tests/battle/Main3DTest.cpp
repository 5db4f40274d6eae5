// The battle manager on a real arena: who starts where, the engines, replacement bots.
#include "battle/StartPosition.h"

#include "BattleFixture.h"

#include <set>

namespace wa::test {
namespace {

using Main3DTest = BattleFixture;

// Distance in the ground plane: y is dropped, so the height at which a car stands above its slot
// does not count. Points (3, 5, 4) and (0, 0, 0) are 5 apart.
float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

TEST_F(Main3DTest, ThePlayerTakesOneSlotAndABotFillsEveryOther) {
    Prefs::SetIntPrefs(Prefs::currentCar, 3);
    GarageState::currentCar = 3;
    loadArena(0);
    const auto all = slots();
    ASSERT_GE(all.size(), 2u);
    ASSERT_EQ(main3D().carsOnTrack.size(), all.size());
    EXPECT_EQ(main3D().carsOnTrack[0].get(), &player());
    EXPECT_TRUE(player().compareTag("Player"));
    const std::string playerModel = player().name();

    // Only the player's slot has emptyPlace cleared. The bots' slots still read as empty although
    // cars stand on them, so the count is 1 and not the number of cars.
    int taken = 0;
    GameObject* playerSlot = nullptr;
    for (GameObject* s : all)
        if (!s->getComponent<StartPosition>()->emptyPlace) {
            ++taken;
            playerSlot = s;
        }
    // Must stop the test on failure: with no taken slot playerSlot stays null and the next line
    // would dereference it.
    ASSERT_EQ(taken, 1);
    EXPECT_LT(flatDistance(player().position(), playerSlot->position()), 0.5f);

    // Bots fill the other slots in slot order, one each, none of the player's model.
    const auto b = bots();
    // Keeps b[next++] in range below: the loop skips the player's slot and so takes exactly
    // all.size() - 1 bots.
    ASSERT_EQ(b.size(), all.size() - 1);
    std::size_t next = 0;
    for (GameObject* s : all) {
        if (s == playerSlot) continue;
        GameObject& bot = *b[next++];
        EXPECT_LT(flatDistance(bot.position(), s->position()), 0.5f) << s->name();
        EXPECT_TRUE(bot.compareTag("enemie"));
        EXPECT_NE(bot.name(), playerModel);
        EXPECT_TRUE(bot.getComponent<CarCharacteristics>()->isBot);
        EXPECT_TRUE(bot.getComponent<CarController>()->isAI);
    }
    EXPECT_FALSE(player().getComponent<CarController>()->isAI);
    EXPECT_EQ(main3D().enemieCars.size(), main3D().cars.size() - 1);
}

// Eight fixed seeds, 100 to 107, make the draws repeatable. A slot that did not depend on the
// random draw would leave a single index in the set.
TEST_F(Main3DTest, ThePlayersSlotIsDrawnEachMatch) {
    std::set<int> seen;
    for (int run = 0; run < 8; ++run) {
        // Seeded before the load, because the slot is drawn while the match is being set up.
        h.engine.random().seed(static_cast<std::uint64_t>(100 + run));
        loadArena(0);
        const auto all = slots();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (!all[i]->getComponent<StartPosition>()->emptyPlace)
                seen.insert(static_cast<int>(i));
    }
    EXPECT_GE(seen.size(), 3u);
}

// Registers and loads the scene itself instead of calling loadArena, so that sampling can begin
// right after the scene's first frame, before any engine is due.
TEST_F(Main3DTest, EachCarStartsItsEngineBetweenATenthAndSevenTenthsOfASecond) {
    Prefs::SetIntPrefs(Prefs::activeLevel, 0);
    SceneDef def = arenaSceneDef(0);
    def.steps.push_back([](Scene& s) { buildBattleObjects(s); });
    h.engine.registerScene("battle", def);
    h.engine.loadScene("battle");
    h.step(0.001); // the scene is built and starts at the end of this frame
    const double start = h.engine.time().time();
    std::vector<GameObject*> cars;
    for (const ObjectRef& r : main3D().carsOnTrack)
        cars.push_back(r.get());
    // -1 means not seen running yet. An engine that never starts within the 0.8 s window keeps it
    // and fails the lower bound below.
    std::vector<double> startedAt(cars.size(), -1);
    while (h.engine.time().time() - start < 0.8) {
        for (std::size_t i = 0; i < cars.size(); ++i)
            if (startedAt[i] < 0 && cars[i]->getComponent<CarController>()->engineRunning())
                startedAt[i] = h.engine.time().time() - start;
        h.step(0.005);
    }
    std::set<double> moments;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Engines are sampled every 0.005 s, so a start can be noticed up to one step late; 0.006
        // covers that step and rounding.
        EXPECT_GE(startedAt[i], 0.1 - 0.006) << cars[i]->name();
        EXPECT_LE(startedAt[i], 0.7 + 0.006) << cars[i]->name();
        moments.insert(startedAt[i]);
    }
    // Equal times collapse in the set, so more than one entry shows that the cars do not all share
    // one delay.
    EXPECT_GT(moments.size(), 1u);
}

TEST_F(Main3DTest, ADeadBotIsReplacedThreeSecondsLaterAndItsWreckGoesAfterTen) {
    loadArena(0);
    main3D().canMoveBot = false; // no other bot is rammed to death meanwhile
    const std::size_t bots0 = bots().size();
    GameObject& victim = *bots()[0];
    // A handle, not the reference, is what can be asked later: it reads as null once the wreck is
    // destroyed, when victim may no longer be used.
    const ObjectRef wreck = victim.ref();
    health(victim).TakeDamage(1e6f, &player());
    // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s delay.
    h.run(2.9);
    // The wreck still counts as a car on the track: the player plus bots0. The replacement then
    // makes it bots0 + 2.
    EXPECT_EQ(main3D().carsOnTrack.size(), bots0 + 1);
    h.run(0.2);
    ASSERT_EQ(main3D().carsOnTrack.size(), bots0 + 2);
    GameObject& replacement = *main3D().carsOnTrack.back().get();
    EXPECT_TRUE(replacement.compareTag("enemie"));
    EXPECT_FALSE(health(replacement).isDestroy);
    EXPECT_TRUE(wreck.get() != nullptr);
    // 2.9 + 0.2 + 7.0 = 10.1 s after the kill, just past the wreck's 10 s.
    h.run(7.0);
    EXPECT_FALSE(wreck.get()) << "the wreck stays 10 s";
    // Bots alive again: all but the one whose wreck left.
    int alive = 0;
    for (GameObject* b : bots())
        alive += health(*b).isDestroy ? 0 : 1;
    EXPECT_EQ(alive, static_cast<int>(bots0));
}

TEST_F(Main3DTest, AnArenaWithoutStartSlotsStartsNoMatch) {
    h.engine.registerScene("bare", [](Scene& s) { buildBattleObjects(s); });
    h.engine.loadScene("bare");
    h.step();
    ASSERT_TRUE(Main3D::Instance);
    EXPECT_TRUE(main3D().carsOnTrack.empty());
    EXPECT_FALSE(main3D().playerCar);
    // A direct request for a bot must also cope with having no slot: it adds no car, and the
    // message below still counts 1.
    main3D().CreateBotCar();
    EXPECT_TRUE(main3D().carsOnTrack.empty());
    EXPECT_EQ(count("battle: the arena has no start slot, no match"), 1);
}

TEST_F(Main3DTest, ACurrentCarOutsideTheGarageDrivesCarZero) {
    Prefs::SetIntPrefs(Prefs::currentCar, 42);
    loadArena(0);
    ASSERT_TRUE(main3D().playerCar);
    EXPECT_EQ(count("battle: no car 42, the player drives car 0"), 1);
    // The bots avoid the model actually driven, so the fallback to car 0 has to be settled before
    // their models are chosen.
    for (GameObject* b : bots())
        EXPECT_NE(b->name(), player().name());
}

} // namespace
} // namespace wa::test

namespace wa::test {
namespace {

TEST_F(Main3DTest, ReplacementBotsLandOnAnySlotThePlayersAndTakenOnesIncluded) {
    loadArena(0);
    const auto all = slots();
    GameObject* playerSlot = nullptr;
    for (GameObject* s : all)
        if (!s->getComponent<StartPosition>()->emptyPlace) playerSlot = s;
    std::set<GameObject*> hit;
    // Sixty draws make a missed slot very unlikely: with eight equally likely slots, a given one
    // would be missed with chance (7/8)^60, about 0.03%.
    for (int i = 0; i < 60; ++i) {
        main3D().CreateBotCar();
        // The position is read with no step in between, before physics can push apart cars that
        // share a slot.
        GameObject& bot = *main3D().carsOnTrack.back().get();
        for (GameObject* s : all)
            if (flatDistance(bot.position(), s->position()) < 0.5f) hit.insert(s);
    }
    EXPECT_EQ(main3D().carsOnTrack.size(), all.size() + 60);
    EXPECT_EQ(hit.size(), all.size()) << "every slot drawn, occupied or not";
    EXPECT_TRUE(hit.count(playerSlot));
}

} // namespace
} // namespace wa::test
