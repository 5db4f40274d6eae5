// The arenas hold what the battle looks up: start slots on open, level, drivable ground
// with a direction child, health spots, out-of-bounds volumes on every way out, respawn
// zones, and solids tagged with the surfaces bullet impacts tell apart.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

#include "ArenaFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace wa::test {
namespace {

// The parameter is an arena id, an index into ArenaScenes::kNames. GoogleTest builds a new fixture
// for each test, so every test loads its own arena and may step or reload it without affecting the
// others.
class ArenaLayoutTest : public ::testing::TestWithParam<int> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
    // this initializer. ArenaRun loads the scene and steps once, which means the test bodies start
    // with a built arena.
    ArenaRun arena{GetParam()};
};

// Shared by the start slot check and the check of all solids, so both accept the same three tags.
bool isSurfaceTag(const std::string& tag) {
    return tag == SurfaceTag::kSand || tag == SurfaceTag::kStone || tag == SurfaceTag::kMetal;
}

TEST_P(ArenaLayoutTest, HasAtLeastEightStartSlotsEachFacingItsFirstChild) {
    const auto slots = arena.slots();
    ASSERT_GE(slots.size(), 8u);
    for (GameObject* slot : slots) {
        // This must be an assertion that ends the test: the lines below, like slotFacingOf, use
        // child 0 without checking that it exists.
        ASSERT_GE(slot->childCount(), 1u) << slot->name();
        EXPECT_EQ(slot->child(0)->name(), ArenaNames::kDirection);
        const Vec3 d = slot->child(0)->position() - slot->position();
        // slotFacingOf normalizes this flat vector, which has no direction at length zero. More
        // than 2 m keeps the facing well defined.
        EXPECT_GT(glm::length(Vec2(d.x, d.z)), 2.f) << slot->name() << ": no clear facing";
        EXPECT_NEAR(d.y, 0, 0.01f) << slot->name();
    }
}

TEST_P(ArenaLayoutTest, StartSlotsStandOnLevelDrivableGroundWithRoomForACar) {
    for (GameObject* slot : arena.slots()) {
        RaycastHit hit;
        // The ray starts 1 m above the slot and is 4 m long, so it finds ground down to 3 m below
        // the slot. The stricter limit of 2 m on the distance then allows a drop of less than 1 m.
        ASSERT_TRUE(arena.physics().raycast(slot->position() + Vec3(0, 1, 0), {0, -1, 0}, hit, 4))
            << slot->name() << " has no ground under it";
        EXPECT_LT(hit.distance, 2.f) << slot->name() << " floats above the ground";
        // The y part of a unit normal is the cosine of the slope, so 0.95 allows about 18 degrees.
        EXPECT_GT(hit.normal.y, 0.95f) << slot->name() << " stands on a slope";
        EXPECT_TRUE(isSurfaceTag(hit.collider->tag()))
            << slot->name() << " on " << hit.collider->name();
        // Nothing solid where a car of up to 6 m is dropped, nor just ahead of it.
        const Vec3 ahead = slotFacingOf(*slot);
        // Four spheres of 1.1 m radius along the facing reach from 3.6 m behind the slot to 6.1 m
        // ahead of it. Their centres are 1.4 m up, so they end 0.3 m above the slot's height and
        // leave out a floor at that height.
        for (float along : {-2.5f, 0.f, 2.5f, 5.f}) {
            std::vector<Collider*> in;
            arena.physics().overlapSphere(slot->position() + ahead * along + Vec3(0, 1.4f, 0), 1.1f,
                                          in);
            EXPECT_TRUE(in.empty()) << slot->name() << " is blocked by "
                                    << (in.empty() ? "" : in[0]->gameObject().name());
        }
    }
}

// A car starting with its nose at a wall or a crate has to back out before it can play.
TEST_P(ArenaLayoutTest, StartSlotsLookIntoTheArena) {
    constexpr float kClear = 20;            // metres of open floor ahead
    constexpr float kHalfWidth = 1.f;       // metres: a car's flank either side of the slot
    const float heights[] = {0.35f, 0.95f}; // metres over the slot: bumper and roof line
    // Cars and projectiles are masked out, so that only the arena itself can block the view.
    const std::uint32_t world = ~(Layers::mask(Layers::kCars) | Layers::mask(Layers::kProjectiles));
    for (GameObject* slot : arena.slots()) {
        const Vec3 ahead = slotFacingOf(*slot);
        // The facing turned by a quarter turn in the floor plane: (0, 0, 1) gives (1, 0, 0). It
        // keeps unit length, so multiplying it by s gives metres.
        const Vec3 side(ahead.z, 0, -ahead.x);
        RaycastHit nearest;
        // Starts at the full range with no collider set. Only a closer hit replaces it, so an
        // empty collider after the six rays means that the way is clear.
        nearest.distance = kClear;
        for (float h : heights)
            for (float s : {-kHalfWidth, 0.f, kHalfWidth}) {
                RaycastHit hit;
                const Vec3 from = slot->position() + Vec3(0, h, 0) + side * s;
                if (arena.physics().raycast(from, ahead, hit, kClear, world) &&
                    hit.distance < nearest.distance)
                    nearest = hit;
            }
        // The message reads the collider, which is fine because GoogleTest evaluates it only when
        // the expectation fails, and then a hit was recorded.
        EXPECT_FALSE(nearest.collider.get())
            << slot->name() << " at " << slot->position().x << ", " << slot->position().z
            << " looks at " << nearest.collider->path() << " " << nearest.distance << " m ahead";
    }
}

TEST_P(ArenaLayoutTest, StartSlotsAreSpreadOut) {
    const auto slots = arena.slots();
    // The inner loop starts at i + 1, so each pair is measured once and no slot is measured
    // against itself.
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = i + 1; j < slots.size(); ++j)
            EXPECT_GT(glm::distance(slots[i]->position(), slots[j]->position()), 8.f)
                << slots[i]->name() << " and " << slots[j]->name();
}

TEST_P(ArenaLayoutTest, HealthSpotsHoverOverGroundAndStayApart) {
    const auto spots = arena.childrenOf(ArenaNames::kHealthPositions);
    ASSERT_GE(spots.size(), 4u);
    for (GameObject* spot : spots) {
        EXPECT_EQ(spot->name(), ArenaNames::kHealthPosition);
        RaycastHit hit;
        // The ray reaches 3 m although the limit below is 1.5 m, so a spot that is merely too high
        // is reported apart from one with no ground under it.
        ASSERT_TRUE(arena.physics().raycast(spot->position(), {0, -1, 0}, hit, 3))
            << "spot in the air";
        EXPECT_LT(hit.distance, 1.5f);
    }
}

TEST_P(ArenaLayoutTest, EveryWayOutCrossesAnOutOfBoundsVolume) {
    const auto walls = arena.childrenOf(ArenaNames::kWalls);
    ASSERT_FALSE(walls.empty());
    // Hits are matched by object identity, so a ray that meets some other trigger or a solid wall
    // does not count as crossing a limit.
    std::set<const GameObject*> wallSet(walls.begin(), walls.end());
    for (GameObject* w : walls) {
        EXPECT_EQ(w->name(), ArenaNames::kWallCollider);
        EXPECT_EQ(w->layer(), Layers::kTriggers);
        auto* box = w->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
    }
    // From the middle of the slots, outwards in sixteen directions at car height, and down.
    Vec3 middle(0);
    // The mean of the slot positions serves as the starting point, so the test needs no centre
    // coordinates for each arena.
    for (GameObject* s : arena.slots())
        middle += s->position();
    middle /= static_cast<float>(arena.slots().size());
    std::vector<RaycastHit> hits;
    for (int k = 0; k < 16; ++k) {
        // Steps of 22.5 degrees round the full circle: k = 4 gives a quarter turn, so the
        // direction is about (1, 0, 0).
        const float a = 6.2831853f * static_cast<float>(k) / 16;
        const Vec3 dir(std::sin(a), 0, std::cos(a));
        // All hits are collected because scenery may stand in front of the volume, and triggers
        // must be included because the volumes are triggers.
        arena.physics().raycastAll(middle + Vec3(0, 1, 0), dir, hits, 400, kAllLayers,
                                   QueryTriggers::Collide);
        bool crossed = false;
        // One matching hit is enough, whatever its place in the list.
        for (const RaycastHit& h : hits)
            crossed |= wallSet.count(h.collider.get()) > 0;
        EXPECT_TRUE(crossed) << "no out-of-bounds volume towards " << dir.x << ", " << dir.z;
    }
    // The same query straight down: the ray goes on through the ground, so a volume beneath it is
    // found as well.
    arena.physics().raycastAll(middle + Vec3(0, 1, 0), {0, -1, 0}, hits, 400, kAllLayers,
                               QueryTriggers::Collide);
    bool below = false;
    for (const RaycastHit& h : hits)
        below |= wallSet.count(h.collider.get()) > 0;
    EXPECT_TRUE(below) << "nothing catches a car that falls through the ground";
}

TEST_P(ArenaLayoutTest, LimitsStayClearOfTheSlotsAndSpots) {
    std::vector<Collider*> in;
    for (GameObject* s : arena.slots()) {
        // The sphere may touch solids such as the ground, so a hit alone is no failure; only
        // triggers are.
        arena.physics().overlapSphere(s->position(), 3, in, kAllLayers, QueryTriggers::Collide);
        for (Collider* c : in)
            EXPECT_FALSE(c->isTrigger) << s->name() << " in " << c->gameObject().name();
    }
    for (GameObject* s : arena.childrenOf(ArenaNames::kHealthPositions)) {
        arena.physics().overlapSphere(s->position(), 2, in, kAllLayers, QueryTriggers::Collide);
        for (Collider* c : in)
            EXPECT_FALSE(c->isTrigger) << "spot in " << c->gameObject().name();
    }
}

TEST_P(ArenaLayoutTest, RespawnZonesAreTriggersOnTheTriggerLayer) {
    // No minimum is asked for: an arena without respawn zones gives an empty list and passes.
    for (GameObject* z : arena.childrenOf(ArenaNames::kRespawnZones)) {
        EXPECT_EQ(z->name(), ArenaNames::kRespawnObjects);
        EXPECT_EQ(z->layer(), Layers::kTriggers);
        auto* box = z->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
    }
}

TEST_P(ArenaLayoutTest, EverySolidIsATaggedSurface) {
    Scene& s = arena.scene();
    int solids = 0;
    for (std::size_t i = 0; i < s.objectCount(); ++i) {
        GameObject& o = s.object(i);
        auto* c = o.getComponent<Collider>();
        // Triggers are left out, since only solids need a surface tag.
        if (!c || c->isTrigger) continue;
        ++solids;
        EXPECT_TRUE(isSurfaceTag(o.tag())) << o.path() << " is tagged " << o.tag();
    }
    // Without this count, a scene that had lost its colliders would pass the loop unnoticed.
    EXPECT_GT(solids, 20);
}

// A wheel climbs anything below its mount and leaves the car hanging on its belly.
TEST_P(ArenaLayoutTest, NothingOnTheGroundIsAtWheelHeight) {
    Scene& s = arena.scene();
    for (std::size_t i = 0; i < s.objectCount(); ++i) {
        GameObject& o = s.object(i);
        auto* box = o.getComponent<BoxCollider>();
        if (!box || box->isTrigger) continue;
        const Vec3 c = o.transformPoint(box->center);
        // Collider sizes are in the object's own units, so the world scale has to be applied: a
        // size of 2 at a scale of 0.5 is 1 m.
        const float h = box->size.y * o.lossyScale().y;
        // Only heights between the kerb and bump limits matter here. The centimetre of tolerance
        // keeps boxes built exactly to a limit from being caught by rounding.
        if (h <= kKerbHeight + 0.01f || h >= kBumpHeight - 0.01f) continue;
        RaycastHit ground;
        const Vec3 under(c.x, c.y - h * 0.5f - 0.02f, c.z);
        if (!arena.physics().raycast(under, {0, -1, 0}, ground, 3)) continue;
        EXPECT_GT(ground.distance, 0.3f) << o.path() << " stands " << h << " m tall";
    }
}

TEST_P(ArenaLayoutTest, StaticSceneryIsMergedIntoFewRenderers) {
    Scene& s = arena.scene();
    int renderers = 0;
    std::size_t triangles = 0;
    for (std::size_t i = 0; i < s.objectCount(); ++i)
        if (auto* r = s.object(i).getComponent<MeshRenderer>()) {
            ++renderers;
            // A renderer without a mesh still counts as a renderer but adds no triangles.
            triangles += r->mesh ? r->mesh->triangleCount() : 0;
        }
    EXPECT_LE(renderers, 30) << "one renderer per look and build step";
    EXPECT_LT(triangles, 150000u);
    // Recorded properties go into GoogleTest's XML report, so the figures can be followed even
    // while the limits hold.
    RecordProperty("renderers", renderers);
    RecordProperty("triangles", static_cast<int>(triangles));
}

TEST_P(ArenaLayoutTest, LoadsInStepsThatReportProgress) {
    EXPECT_GE(arenaSceneDef(GetParam()).steps.size(), 4u);
    // Loads the arena that the fixture already has active, this time in steps.
    auto load = arena.h.engine.loadSceneAsync(ArenaScenes::kNames[GetParam()]);
    // A set keeps each progress value once, so its size tells how many different values were seen.
    std::set<float> seen;
    // The cap of 30 frames ends a load that never finishes; the check of isDone after the loop
    // then fails. Progress is read before each step, so the starting value counts and the final
    // one does not.
    for (int f = 0; f < 30 && !load->isDone; ++f) {
        seen.insert(load->progress);
        arena.h.step();
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_GE(seen.size(), 3u) << "progress moved in too few steps";
}

// Becomes the suffix of each test's name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates.
std::string arenaName(const ::testing::TestParamInfo<int>& info) {
    return ArenaScenes::kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaLayoutTest, ::testing::Range(0, ArenaScenes::kCount),
                         arenaName);

TEST(ArenaScenesTest, NamesMapToIdsAndBackAndUnknownOnesAreEmpty) {
    // Checks the round trip: the name at index i must lead back to i.
    for (int i = 0; i < ArenaScenes::kCount; ++i)
        EXPECT_EQ(arenaIdOf(ArenaScenes::kNames[i]), i);
    EXPECT_EQ(arenaIdOf("Hangar"), -1); // the scene names are case-sensitive
    EXPECT_EQ(arenaIdOf(""), -1);
    // Ids outside the arenas give a definition without steps, on either side of the valid range.
    EXPECT_TRUE(arenaSceneDef(5).steps.empty());
    EXPECT_TRUE(arenaSceneDef(-1).steps.empty());
}

TEST(ArenaScenesTest, ALastStepRunsAfterEachArenasOwn) {
    EngineHarness h;
    int runs = 0;
    bool hadSlots = false;
    // The callback is handed over once at registration, yet it has to run for whichever arena is
    // loaded.
    registerArenaScenes(h.engine, [&](Scene& s) {
        ++runs;
        // Finding a start slot from within the callback proves that the arena's own steps ran
        // before it.
        hadSlots = s.findWithTag(Tags::kStartPosition) != nullptr;
    });
    h.engine.loadScene(ArenaScenes::kDocks);
    h.step();
    // One load means one run, although the callback was registered for all the arenas.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hadSlots);
}

} // namespace
} // namespace wa::test
