/*
 * Exercises the world's spatial queries: raycasts, sphere casts and sphere overlaps, with their
 * filters for layers, triggers, a body to pass over and scenery alone. The fixture sets up three
 * walls in a row, so a ray along +Z has a known order of hits and a filter shows itself by which
 * wall answers. Tests that add objects run a step, often of zero length, before querying, so that
 * the objects have joined the world. A few tests let time run instead and judge layer rules or
 * terrain by where bodies come to rest.
 */
#include "PhysicsFixture.h"

#include "platform/core/GameObject.h"
#include "platform/physics/HeightfieldCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"

namespace wa::test {
namespace {

struct QueryTest : PhysicsFixture {
    // Walls across the +Z axis at z = 2, 4, 6 on layers 3, 5 and (a trigger) 7.
    GameObject* walls[3];
    // Runs before each test, once the fixture's members exist. Wall i is centred at z = 2(i + 1)
    // and only the third is a trigger, so queries that ignore triggers see two walls.
    void SetUp() override {
        const int layers[] = {3, 5, 7};
        for (int i = 0; i < 3; ++i) {
            GameObject& w = h.scene().createObject("wall");
            w.setPosition({0, 0, 2.f * (i + 1)});
            w.setLayer(layers[i]);
            auto& c = w.addComponent<BoxCollider>();
            c.size = {2, 2, 0.2f};
            c.isTrigger = i == 2;
            walls[i] = &w;
        }
        h.step(0); // wakes them: they join the world
    }
};

TEST_F(QueryTest, RayHitsTheNearestColliderOnAMaskedLayer) {
    struct Case {
        std::uint32_t mask;
        QueryTriggers triggers;
        int wall; // -1: nothing
    } cases[] = {
        {kAllLayers, QueryTriggers::Ignore, 0},    {~layerBit(3), QueryTriggers::Ignore, 1},
        {layerBit(7), QueryTriggers::Ignore, -1},  {layerBit(7), QueryTriggers::Collide, 2},
        {layerBit(4), QueryTriggers::Collide, -1},
    };
    // Masking out layer 3 removes the nearest wall, so the second one answers. Layer 7 holds only
    // the trigger and answers only when triggers are asked for.
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = world.raycast({0, 0, 0}, {0, 0, 1}, hit, kNoLimit, c.mask, c.triggers);
        ASSERT_EQ(got, c.wall >= 0) << c.mask;
        if (!got) continue;
        EXPECT_EQ(hit.collider.get(), walls[c.wall]);
        // The near face lies half the 0.2 m thickness before the centre, at 1.9, 3.9 and 5.9 m.
        // The ray leaves the origin along unit +Z, so the hit's z equals its distance.
        EXPECT_NEAR(hit.distance, 2.f * (c.wall + 1) - 0.1f, 1e-3f);
        EXPECT_NEAR(hit.point.z, hit.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    }
}

TEST_F(QueryTest, MaxDistanceAndZeroDirectionsLimitTheRay) {
    RaycastHit hit;
    // The first face is 1.9 m away: beyond a reach of 1.5 but within the 2 of the next call.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, 1.5f));
    EXPECT_TRUE(world.raycast({0, 0, 0}, {0, 0, 10}, hit, 2.f)) << "direction need not be unit";
    // A zero direction and a negative reach are both answered with false, even with walls straight
    // ahead.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, -1.f));
}

TEST_F(QueryTest, AllHitsComeNearestFirst) {
    std::vector<RaycastHit> hits;
    // The count is asserted first because the loop below indexes three hits. Starting at z = -1
    // puts all the walls ahead of the ray.
    ASSERT_EQ(
        world.raycastAll({0, 0, -1}, {0, 0, 1}, hits, kNoLimit, kAllLayers, QueryTriggers::Collide),
        3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hits[i].collider.get(), walls[i]);
    EXPECT_EQ(world.raycastAll({0, 0, -1}, {0, 0, 1}, hits), 2u) << "triggers left out";
}

TEST_F(QueryTest, AColliderOnABodyReportsTheBodysObject) {
    GameObject& car = h.scene().createObject("car");
    car.setPosition({0, 0, -5});
    car.addComponent<Rigidbody>().setUseGravity(false);
    GameObject& shell = h.scene().createObject("Body", &car);
    shell.addComponent<BoxCollider>();
    // A step of zero length brings the car into the world without any simulated time passing.
    h.step(0);
    RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), &shell);
    EXPECT_EQ(hit.gameObject.get(), &car);
    // Starts beyond the car, which is now behind the ray, so the first wall is the nearest thing
    // ahead.
    ASSERT_TRUE(world.raycast({0, 0, 1}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject.get(), walls[0]) << "scenery reports its own object";
}

TEST_F(QueryTest, RaysMeetAConvexHullOnItsFacesExactly) {
    // A wedge on a body, as a car's hull is: 4 m long, 2 m wide, its top sloping from
    // 2 m high at the back (z = -2) to 0.5 m at the front (z = 2), off to the side at x = 20.
    GameObject& car = h.scene().createObject("car");
    car.setPosition({20, 0, 0});
    car.addComponent<Rigidbody>().setUseGravity(false);
    GameObject& shell = h.scene().createObject("Body", &car);
    auto& hull = shell.addComponent<MeshCollider>();
    hull.convex = true;
    hull.vertices = {{-1, 0, -2}, {1, 0, -2}, {-1, 2, -2},   {1, 2, -2},
                     {-1, 0, 2},  {1, 0, 2},  {-1, 0.5f, 2}, {1, 0.5f, 2}};
    h.step(0);
    const float margin = 0.04f; // Bullet grows a hull by its margin; so do the rays
    // The top falls 1.5 m over 4 m, along (0, -1.5, 4). This vector is at right angles to it,
    // since 4 * -1.5 + 1.5 * 4 = 0.
    const Vec3 up = glm::normalize(Vec3(0, 4, 1.5f)); // the slope's normal
    // Distances run to the true face less the margin. At z = 0.5 the slope is 2 - 1.5 * 2.5 / 4 =
    // 1.0625 m high. The margin is measured along the normal, so a vertical ray meets it margin /
    // up.y earlier, about 0.043 m, which makes the distance from y = 5 about 3.895 m.
    struct Case {
        Vec3 from, dir;
        float distance; // -1: a miss
        Vec3 normal;
    } const cases[] = {
        {{20, 1, -10}, {0, 0, 1}, 8 - margin, {0, 0, -1}},            // the back face
        {{20, 0.25f, 10}, {0, 0, -1}, 8 - margin, {0, 0, 1}},         // the front face
        {{24, 0.5f, 0}, {-1, 0, 0}, 3 - margin, {1, 0, 0}},           // a side
        {{20, 5, 0.5f}, {0, -1, 0}, 5 - 1.0625f - margin / up.y, up}, // the slope
        {{20, 3, 0}, {0, 0, 1}, -1, {}},                              // over the top
        {{22, 1, -10}, {0, 0, 1}, -1, {}},  // past the side, beyond the margin
        {{20, 0.5f, 0}, {0, 0, 1}, -1, {}}, // from inside: nothing, as for a box
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = world.raycast(c.from, c.dir, hit, 50);
        ASSERT_EQ(got, c.distance >= 0) << c.from.x << " " << c.from.y << " " << c.from.z;
        if (!got) continue;
        EXPECT_EQ(hit.gameObject.get(), &car);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.from.y;
        // With two unit vectors a dot product of 1 means the same direction, so one check serves
        // the level faces and the slope alike.
        EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.f, 1e-3f) << c.from.y;
    }
}

TEST_F(QueryTest, ARayCanPassOverItsOwnBody) {
    GameObject& car = h.scene().createObject("car");
    car.setPosition({0, 0, 1});
    Rigidbody& body = car.addComponent<Rigidbody>();
    body.setUseGravity(false);
    car.addComponent<BoxCollider>().size = {1, 1, 1};
    h.step(0);
    RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject.get(), &car);
    // The last argument names the body to pass over, so the same ray that stopped at the car goes
    // on to the wall behind it.
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, kNoLimit, kAllLayers,
                              QueryTriggers::Ignore, &body));
    EXPECT_EQ(hit.gameObject.get(), walls[0]);
}

TEST_F(QueryTest, SphereCastsStopWhereTheSphereFirstTouches) {
    // The walls are 2 m wide (x in -1..1) and 0.2 m thick; the sphere's radius is 0.5 m.
    struct Case {
        Vec3 from, dir;
        float reach;
        QueryTriggers triggers;
        int wall;       // -1: nothing
        float distance; // of the centre
        Vec3 normal;
    } const cases[] = {
        {{0, 0, 0}, {0, 0, 1}, kNoLimit, QueryTriggers::Ignore, 0, 1.4f, {0, 0, -1}},
        {{1.3f, 0, 0}, {0, 0, 1}, kNoLimit, QueryTriggers::Ignore, 0, 1.9f - 0.4f, {}}, // edge
        {{1.6f, 0, 0}, {0, 0, 1}, kNoLimit, QueryTriggers::Ignore, -1, 0, {}}, // wide of them
        {{0, 0, 0}, {0, 0, 1}, 1.3f, QueryTriggers::Ignore, -1, 0, {}},        // short of it
        {{0, 0, 5}, {0, 0, 1}, kNoLimit, QueryTriggers::Ignore, -1, 0, {}},
        {{0, 0, 5}, {0, 0, 1}, kNoLimit, QueryTriggers::Collide, 2, 0.4f, {0, 0, -1}},
        {{0, 0, 3}, {0, 0, -1}, kNoLimit, QueryTriggers::Ignore, 0, 0.4f, {0, 0, 1}},
    };
    // Head on, the centre stops one radius before the face: 1.9 - 0.5 = 1.4. From x = 1.3 the
    // wall's edge is 0.3 m to the side, which leaves sqrt(0.25 - 0.09) = 0.4, so the touch comes
    // at 1.5. From x = 1.6 the gap of 0.6 m is more than the radius and the sphere passes.
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got =
            world.sphereCast(c.from, 0.5f, c.dir, hit, c.reach, kAllLayers, c.triggers);
        ASSERT_EQ(got, c.wall >= 0) << c.from.x << " " << c.from.z;
        if (!got) continue;
        EXPECT_EQ(hit.collider.get(), walls[c.wall]);
        // A zero normal marks the edge case, where the normal is not checked and the distance only
        // has to fall between two bounds.
        if (c.normal != Vec3(0)) {
            EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.from.z;
            EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.f, 1e-3f);
            // The touched face is 0.1 m from the wall's centre, on the side the sphere came from:
            // z = 1.9 for the first wall going forward, 2.1 going back.
            EXPECT_NEAR(hit.point.z, walls[c.wall]->position().z - 0.1f * c.dir.z, 0.02f)
                << "where the sphere touched, not its centre";
        } else {
            EXPECT_GT(hit.distance, 1.4f) << "a glancing touch comes later than a full one";
            EXPECT_LT(hit.distance, 1.9f);
        }
    }
}

TEST_F(QueryTest, SceneryQueriesPassOverEverythingOnABody) {
    // A car in front of the first wall, with a trigger riding on it.
    GameObject& car = h.scene().createObject("car");
    car.setPosition({0, 0, 1});
    car.addComponent<Rigidbody>().setUseGravity(false);
    car.addComponent<BoxCollider>().size = {1, 1, 0.5f};
    GameObject& sensor = h.scene().createObject("sensor", &car);
    auto& t = sensor.addComponent<BoxCollider>();
    t.isTrigger = true;
    t.size = Vec3(1.2f);
    h.step(0);
    RaycastHit hit;
    ASSERT_TRUE(
        world.raycast({0, 0, 0}, {0, 0, 1}, hit, kNoLimit, kAllLayers, QueryTriggers::Collide));
    // The sensor begins at z = 0.4 and the car's box at 0.75, so the trigger is met first.
    // Comparing gameObject accepts either one, as both belong to the car's body.
    EXPECT_EQ(hit.gameObject.get(), &car);
    // The scope has to drop the solid box and the trigger together, even though triggers are asked
    // for. The null before it names no single body to pass over.
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 1}, hit, kNoLimit, kAllLayers,
                              QueryTriggers::Collide, nullptr, QueryScope::Scenery));
    EXPECT_EQ(hit.collider.get(), walls[0]);
    // Starting at z = -1 keeps the 0.3 m sphere clear of the sensor at the outset, so the hit
    // comes from the sweep.
    ASSERT_TRUE(world.sphereCast({0, 0, -1}, 0.3f, {0, 0, 1}, hit, kNoLimit, kAllLayers,
                                 QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject.get(), &car);
    ASSERT_TRUE(world.sphereCast({0, 0, -1}, 0.3f, {0, 0, 1}, hit, kNoLimit, kAllLayers,
                                 QueryTriggers::Collide, QueryScope::Scenery));
    EXPECT_EQ(hit.collider.get(), walls[0]);
}

TEST_F(QueryTest, ChildCollidersOfOneBodyAreJudgedByTheirOwnLayers) {
    GameObject& root = h.scene().createObject("root");
    // Ten metres to the side, where the walls, which end at x = 1, cannot answer these rays.
    root.setPosition({10, 0, 0});
    root.addComponent<Rigidbody>().setUseGravity(false);
    GameObject& front = h.scene().createObject("front", &root);
    front.setLocalPosition({0, 0, 1});
    front.setLayer(9);
    front.addComponent<BoxCollider>();
    GameObject& back = h.scene().createObject("back", &root);
    back.setLocalPosition({0, 0, -1});
    back.addComponent<BoxCollider>();
    h.step(0);
    RaycastHit hit;
    ASSERT_TRUE(world.raycast({10, 0, 5}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider.get(), &front);
    // Both colliders share one body and only the front one is on layer 9. Filtering by body would
    // keep or lose the two together, so a hit on the back one shows that each is judged alone.
    ASSERT_TRUE(world.raycast({10, 0, 5}, {0, 0, -1}, hit, kNoLimit, ~layerBit(9)));
    EXPECT_EQ(hit.collider.get(), &back);
}

TEST_F(QueryTest, CameraRayThroughTheScreenCentreHitsWhatItLooksAt) {
    GameObject& eye = h.scene().createObject("eye");
    eye.setPosition({0, 0, -10});
    auto& cam = eye.addComponent<Camera>();
    cam.setScreenSize(1280, 720);
    RaycastHit hit;
    // Seen from z = -10 the first wall is a 2 m square 11.9 m away, so the ray through the middle
    // of the screen meets it while the one through a corner spreads out past it.
    ASSERT_TRUE(world.raycast(cam.screenPointToRay({640, 360}), hit));
    EXPECT_EQ(hit.collider.get(), walls[0]);
    EXPECT_FALSE(world.raycast(cam.screenPointToRay({1280, 720}), hit))
        << "the corner looks past the walls";
}

TEST_F(QueryTest, OverlapSphereFindsEachColliderOnceWithinItsReach) {
    std::vector<Collider*> found;
    // Reaches from z = 1.8 to 4.2 and so takes in the first wall's far face at 2.1 and the
    // second's near face at 3.9. With a radius of 0.5 both are out of reach.
    EXPECT_EQ(world.overlapSphere({0, 0, 3}, 1.2f, found), 2u);
    EXPECT_EQ(world.overlapSphere({0, 0, 3}, 0.5f, found), 0u);
    // From z = 3.5 to 6.5 lie the second wall and the trigger. Without triggers only the second
    // wall is left, the one on layer 5.
    EXPECT_EQ(world.overlapSphere({0, 0, 5}, 1.5f, found, kAllLayers, QueryTriggers::Collide), 2u);
    EXPECT_EQ(world.overlapSphere({0, 0, 5}, 1.5f, found), 1u);
    EXPECT_EQ(found[0]->gameObject().layer(), 5);
    EXPECT_EQ(world.overlapSphere({0, 0, 3}, 1.2f, found, layerBit(5)), 1u);
}

TEST_F(QueryTest, QueriesSeeABodyAddedThisFrame) {
    GameObject& b = box({0, 0, 1});
    body(b).setUseGravity(false);
    // No time passes here, so the ray meets the box exactly where it was placed.
    h.step(0);
    RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), &b);
}

TEST_F(QueryTest, IgnoredLayerPairsPassThroughEachOther) {
    GameObject& floor = ground();
    floor.setLayer(12);
    // Placed at z = 20, well away from the walls, so that only the floor can stop the falling
    // boxes.
    GameObject& a = box({0, 2, 20});
    GameObject& b = box({3, 2, 20});
    b.setLayer(13);
    world.ignoreLayerCollision(12, 13);
    seconds(2);
    EXPECT_NEAR(a.position().y, 0.5f, 0.03f);
    EXPECT_LT(b.position().y, -5.f) << "layer 13 ignores layer 12";
    world.ignoreLayerCollision(12, 13, false);
    b.setPosition({3, 2, 20});
    // Clears the speed gathered in two seconds of falling, so the second drop starts from rest
    // like the first.
    body(b).setVelocity(Vec3(0));
    seconds(2);
    EXPECT_NEAR(b.position().y, 0.5f, 0.03f);
}

TEST_F(QueryTest, ChangingAnObjectsLayerAppliesToTheNextStep) {
    GameObject& floor = ground();
    GameObject& b = box({0, 0.5f, 20});
    world.ignoreLayerCollision(0, 20);
    seconds(1);
    EXPECT_NEAR(b.position().y, 0.5f, 0.03f);
    // The box already rests on the floor, so the new layer has to end a contact in progress, not
    // merely keep a new one from forming.
    b.setLayer(20);
    seconds(1);
    EXPECT_LT(b.position().y, -1.f);
    (void)floor;
}

TEST_F(QueryTest, RaysLandExactlyOnHugeBoxes) {
    GameObject& huge = ground({4000, 1, 4000}, {0, -0.5f, 0});
    h.step(0);
    // Each ray starts 0.6 m above the top with 0.7 m of reach. Sampling out to 1900 m, close to
    // the edge at 2000, would bring out a loss of precision far from the centre.
    for (float along : {0.f, 37.f, 90.f, 210.f, 777.f, 1900.f}) {
        RaycastHit hit;
        ASSERT_TRUE(world.raycast({0.3f, 0.6f, along}, {0, -1, 0}, hit, 0.7f)) << along;
        EXPECT_NEAR(hit.point.y, 0.f, 1e-4f) << along;
        EXPECT_NEAR(hit.normal.y, 1.f, 1e-5f) << along;
        EXPECT_EQ(hit.collider.get(), &huge);
    }
    RaycastHit hit;
    EXPECT_FALSE(world.raycast({0, -0.5f, 0}, {0, -1, 0}, hit)) << "from inside: no hit";
}

TEST_F(QueryTest, MeshAndHeightfieldSceneryAnswerRaysAndCarryBodies) {
    // A 20 m triangle-mesh floor at y = 1 and a heightfield ramp rising along +X.
    GameObject& mesh = h.scene().createObject("mesh");
    mesh.setPosition({0, 1, 100});
    auto& m = mesh.addComponent<MeshCollider>();
    m.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    m.indices = {0, 1, 2, 0, 2, 3};
    GameObject& hill = h.scene().createObject("hill");
    hill.setPosition({100, 0, 100});
    auto& hf = hill.addComponent<HeightfieldCollider>();
    hf.columns = 11;
    hf.rows = 3;
    hf.cellSize = 2;
    // Heights go in row by row, 33 in all, and climb 0.5 m with each 2 m column.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 11; ++c)
            hf.heights.push_back(c * 0.5f);
    GameObject& onMesh = box({0, 3, 100});
    h.step(0);
    RaycastHit hit;
    // Comes down 5 m to the side of the box hanging above the mesh, so the box cannot answer in
    // its place.
    ASSERT_TRUE(world.raycast({5, 10, 104}, {0, -1, 0}, hit, kNoLimit, ~layerBit(1)));
    EXPECT_NEAR(hit.point.y, 1.f, 1e-3f);
    EXPECT_EQ(hit.collider.get(), &mesh);
    // Lands on a grid point, 6 m and 2 m from the hill's position, so the expected height does not
    // depend on how the surface runs between samples.
    ASSERT_TRUE(world.raycast({106, 10, 102}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f) << "x = 6 m is column 3, height 1.5 m";
    EXPECT_EQ(hit.collider.get(), &hill);
    seconds(2);
    // The mesh floor is at y = 1 and the unit box's centre comes to rest half a metre above it.
    EXPECT_NEAR(onMesh.position().y, 1.5f, 0.03f);
}

} // namespace
} // namespace wa::test
