// The names and tags the battle looks objects up by are found where it looks for them, on
// the real car templates, the real battle HUD and every real arena; a missing one is
// reported once and the battle goes on without it.
#include "platform/render/Camera.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/UIRoot.h"
#include "platform/vehicle/CameraRig.h"
#include "profile/SceneNames.h"
#include "scenes/ArenaLimits.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/cars/CarDesign.h"
#include "weapons/WeaponDefs.h"

#include "BattleFixture.h"

#include <string>
#include <vector>

namespace wa::test {
namespace {

// The first three tests check that the names and tags the battle relies on exist in the car
// templates, the HUD and each arena. The others take something away, by detaching or deactivating
// it, run the code that looks for it and compare the exact warnings. Those are picked out of the
// log lines that the fixture collects. Anything taken away must be gone before the lookup happens,
// because an object that has already found its parts isn't affected.
class LookedUpNamesTest : public BattleFixture {
protected:
    LookedUpNamesTest() { loadArena(0); }

    // Log lines that report a missing named object.
    std::vector<std::string> missingReports() const {
        std::vector<std::string> out;
        // Matches on the wording of the warnings, so a new warning phrased differently would go
        // unnoticed here.
        for (const auto& l : lines)
            if (l.find(" has no ") != std::string::npos ||
                l.find("no camera at") != std::string::npos)
                out.push_back(l);
        return out;
    }
};

TEST_F(LookedUpNamesTest, EveryCarTemplateHoldsThePartsTheBattleLooksUp) {
    struct Case {
        const char* name;
        const char* lookup; // who looks it up
    };
    std::vector<Case> cases = {{CarParts::kBody, "the body collider and mesh of a battle car"},
                               {CarParts::kNavigator, "a wreck switches it off"},
                               {CarParts::kWheelColliders, "a wreck switches it off"},
                               {CarParts::kWheelModels, "a wreck switches it off"}};
    // Each weapon's object name is added to the list, so every car template must carry all the
    // weapons, not just its own.
    for (const WeaponDef& def : kWeaponDefs)
        cases.push_back({def.object, "the loadout's weapon object"});

    ASSERT_EQ(main3D().cars.size(), static_cast<std::size_t>(kCarCount));
    for (int car = 0; car < kCarCount; ++car) {
        // The copies are placed far below the arena and ten metres apart, clear of the cars on the
        // track.
        GameObject& root = h.scene().instantiate(main3D().cars[static_cast<std::size_t>(car)],
                                                 Vec3(car * 10.f, -200, 0), Quat(1, 0, 0, 0));
        EXPECT_TRUE(root.compareTag(Tags::kPlayer)) << "car " << car;
        for (const Case& c : cases)
            EXPECT_NE(root.findChild(c.name), nullptr)
                << "car " << car << " has no " << c.name << " (" << c.lookup << ")";
        // The body needs the tag as well as the root, since a lookup by tag may start from either
        // object.
        const GameObject* body = root.findChild(CarParts::kBody);
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->compareTag(Tags::kPlayer)) << "car " << car;
        // Removed before the next template is tried, so only one extra car is in the scene at a
        // time.
        h.scene().destroy(root);
    }
}

TEST_F(LookedUpNamesTest, TheBattleHudHoldsTheObjectsTheBattleLooksUp) {
    GameObject& bot = *bots()[0];
    const UIRoot* ui = h.scene().findObjectOfType<UIRoot>();
    GameObject* rig = h.scene().find(dashboard().cameraRigName);
    struct Case {
        const char* where;
        GameObject* parent;
        const char* path;
    };
    // A missing UI root gives a null parent here instead of a crash, and the loop below then
    // reports it by name.
    const Case cases[] = {
        {"the player's health bar", dashboard().playerHealthSlider.get(), HudNames::kHealthFill},
        {"a bot's health bar", health(bot).currentSlider.get(), HudNames::kHealthFill},
        {"the chase camera rig", rig, CameraRig::kCameraPath},
        {"the UI root", ui ? &ui->gameObject() : nullptr, UIRoot::kCamera},
    };
    for (const Case& c : cases) {
        // Stops the test on a null parent, which also makes it valid to use rig and ui without a
        // check further down.
        ASSERT_NE(c.parent, nullptr) << c.where;
        EXPECT_NE(c.parent->find(c.path), nullptr) << c.where << " has no " << c.path;
    }
    // What the lookups resolved to.
    EXPECT_NE(health(player()).slider.get(), nullptr);
    EXPECT_NE(health(bot).slider.get(), nullptr);
    EXPECT_NE(dashboard().mainCam3D.get(), nullptr);
    // Not just any camera: the dashboard must hold the very object found at the rig's path.
    EXPECT_EQ(dashboard().mainCam3D.get(), rig->find(CameraRig::kCameraPath));
    EXPECT_EQ(dashboard().mainCam2D.get(), ui->gameObject().findChild(UIRoot::kCamera));
}

TEST_F(LookedUpNamesTest, EveryArenaHoldsTheSlotsAndGroupsTheBattleLooksUp) {
    for (int arena = 0; arena < ArenaScenes::kCount; ++arena) {
        // Cleared before the load, so the warnings checked at the end belong to this arena alone.
        lines.clear();
        loadArena(arena);
        std::vector<GameObject*> slots;
        h.scene().findAllWithTag(Tags::kStartPosition, slots);
        EXPECT_FALSE(slots.empty()) << ArenaScenes::kNames[arena];
        // The tag search is made separately from the battle's own list, so a slot that the battle
        // missed would show up as a difference.
        EXPECT_EQ(main3D().startPos.size(), slots.size()) << ArenaScenes::kNames[arena];
        for (const char* group :
             {ArenaNames::kWalls, ArenaNames::kRespawnZones, ArenaNames::kHealthPositions})
            EXPECT_NE(h.scene().find(group), nullptr)
                << ArenaScenes::kNames[arena] << " has no " << group;
        // Comparing with an empty list, and not just its size, prints the unexpected warnings when
        // the test fails.
        EXPECT_EQ(missingReports(), std::vector<std::string>{}) << ArenaScenes::kNames[arena];
    }
}

TEST_F(LookedUpNamesTest, AWreckWithoutSomePartsWarnsOnceAndSwitchesOffTheRest) {
    GameObject& bot = *bots()[0];
    // Detached parts still exist in the scene but are no longer found below the bot, which is how
    // a template without them would look.
    bot.findChild(CarParts::kNavigator)->setParent(nullptr);
    bot.findChild(CarParts::kWheelModels)->setParent(nullptr);
    health(bot).TakeDamage(1e5f, &player());
    ASSERT_TRUE(health(bot).isDestroy);
    // Two parts are missing, but only the first one looked up is reported.
    EXPECT_EQ(missingReports(),
              std::vector<std::string>{"battle: " + bot.name() + " has no part Navigator"});
    // The missing Navigator must not end the work early: the wheel colliders are still switched
    // off.
    EXPECT_FALSE(bot.findChild(CarParts::kWheelColliders)->activeSelf());
}

TEST_F(LookedUpNamesTest, AHealthBarWithoutItsFillWarnsOnceAtTheStart) {
    GameObject& bar = *dashboard().playerHealthSlider.get();
    // The fill goes before the new car is created, because a car looks for it when it starts. The
    // cars already on the track found theirs earlier.
    bar.findChild(HudNames::kHealthFill)->setParent(nullptr);
    // A car that is not a bot takes the player's bar when it starts.
    GameObject& car = h.scene().instantiate(main3D().cars[0], Vec3(0, -200, 0), Quat(1, 0, 0, 0));
    h.step();
    EXPECT_EQ(missingReports(),
              std::vector<std::string>{"battle: health bar " + bar.name() + " has no slider"});
    // A hit on a car without a fill must work and must not repeat the warning given at the start.
    health(car).TakeDamage(10);
    EXPECT_EQ(missingReports().size(), 1u) << "reported once";
}

TEST_F(LookedUpNamesTest, ADashboardWithoutTheCameraRigWarns) {
    // With the pivot detached, the path CameraRig/Pivot/Camera leads nowhere, although the camera
    // itself still exists.
    h.scene().find(dashboard().cameraRigName)->findChild(CameraRig::kPivot)->setParent(nullptr);
    GameObject& o = h.scene().createObject("Dashboard 2");
    // A second dashboard is needed because the first has already found its camera and would not
    // look again.
    const Dashboard& d = o.addComponent<Dashboard>();
    h.step();
    EXPECT_EQ(d.mainCam3D.get(), nullptr);
    EXPECT_EQ(missingReports(),
              std::vector<std::string>{"battle: no camera at CameraRig/Pivot/Camera, bot health "
                                       "bars are not placed"});
}

TEST_F(LookedUpNamesTest, AnArenaWithoutItsGroupsWarnsForEach) {
    // Inactive groups are not found by name, so switching them off is enough to make them count as
    // missing.
    for (const char* group :
         {ArenaNames::kWalls, ArenaNames::kRespawnZones, ArenaNames::kHealthPositions})
        h.scene().find(group)->setActive(false);
    // Both builders run a second time on the loaded arena. The warnings are compared in order, so
    // the limits have to be built before the pickups.
    buildArenaLimits(h.scene());
    buildHealthPickups(h.scene());
    EXPECT_EQ(missingReports(), (std::vector<std::string>{"arena: battle has no Walls",
                                                          "arena: battle has no Respawn Zones",
                                                          "arena: battle has no "
                                                          "HealthSpawnPositions"}));
}

} // namespace
} // namespace wa::test
