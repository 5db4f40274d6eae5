/*
 * Checks how physics follows the life of scenes: settings made on the service reach scenes created
 * later, a kept body changes worlds, and a scene can be left while its bodies still touch. The
 * first test builds its own engine and clock, because the settings must exist before the scene
 * does, and the others use the fixture. The last test feeds a mesh a bad index and expects a log
 * line along with a working collider.
 */
#include "PhysicsFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"

#include <string>
#include <vector>

namespace wa::test {
namespace {

TEST(PhysicsService, ScenesCreatedLaterGetTheProjectGravityAndLayerMatrix) {
    VirtualClock clock;
    Engine engine(clock);
    Physics& settings = engine.addService(std::make_unique<Physics>());
    // Set before any scene exists, so the scene's world has to pick these values up when it is
    // created.
    settings.gravity = {0, -2, 0};
    settings.layers.ignore(3, 4);
    engine.registerScene("level", [](Scene& s) {
        GameObject& b = s.createObject("box");
        b.addComponent<BoxCollider>();
        b.addComponent<Rigidbody>();
    });
    engine.loadScene("level");
    engine.frame();
    PhysicsWorld* world = engine.activeScene()->module<PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(&PhysicsWorld::of(*engine.activeScene()), world) << "one world per scene";
    EXPECT_EQ(world->gravity(), Vec3(0, -2, 0));
    EXPECT_FALSE(world->layers().collides(3, 4));
    EXPECT_TRUE(world->layers().collides(3, 5));
    // 50 frames of 0.02 s make 1 s, and the box starts at the origin, so it ends 1 m down; the
    // tolerance leaves room for integrating in steps.
    for (int i = 0; i < 50; ++i) {
        clock.advance(0.02);
        engine.frame();
    }
    EXPECT_NEAR(engine.activeScene()->find("box")->position().y, -1.f, 0.05f) << "½ g t², g = 2";
}

using PhysicsSceneTest = PhysicsFixture;

TEST_F(PhysicsSceneTest, ABodyKeptAcrossSceneChangesMovesToTheNewWorldAndGoesOn) {
    GameObject& keeper = box({0, 10, 0});
    box({5, 10, 0});
    steps(5);
    keeper.dontDestroyOnLoad();
    steps(1);
    PhysicsWorld& kept = PhysicsWorld::of(h.engine.persistentScene());
    EXPECT_EQ(kept.bodyCount(), 1u);
    // The first scene's world keeps the second box. It is read before the load, while that scene
    // is still the active one.
    EXPECT_EQ(world.bodyCount(), 1u);
    h.engine.registerScene("next", [](Scene&) {});
    h.engine.loadScene("next");
    const float y = keeper.position().y;
    steps(10);
    EXPECT_LT(keeper.position().y, y) << "still falling in its new world";
    EXPECT_EQ(kept.bodyCount(), 1u);
}

TEST_F(PhysicsSceneTest, LeavingASceneWithLiveBodiesAndContactsIsClean) {
    ground();
    // Each box is shifted 0.3 m and starts 0.01 m above the one before, so the leaning stack soon
    // has bodies in contact with each other.
    for (int i = 0; i < 5; ++i)
        box({i * 0.3f, 0.5f + i * 1.01f, 0});
    steps(30);
    h.engine.registerScene("next", [](Scene&) {});
    h.engine.loadScene("next");
    steps(2);
    // Asks for the world anew, because the fixture's reference belongs to the scene that was left.
    EXPECT_EQ(PhysicsWorld::of(h.scene()).bodyCount(), 0u);
}

TEST_F(PhysicsSceneTest, BadMeshDataLogsAndStillCollides) {
    std::vector<std::string> lines;
    h.engine.log().setHandler([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    GameObject& floor = h.scene().createObject("floor");
    auto& m = floor.addComponent<MeshCollider>();
    // The four corners lie in one sloping plane, at y = -0.5 where z = 0. The fifth point is half
    // a metre below that plane and gives the hull its volume.
    m.vertices = {{-5, -1, -5}, {5, -1, -5}, {5, 0, 5}, {-5, 0, 5}, {0, -1, 0}};
    m.indices = {0, 1, 7}; // index out of range
    GameObject& b = box({0, 3, 0});
    seconds(2);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("physics"), std::string::npos);
    // Two seconds of free fall would take the box to about y = -16.6, so a height above -0.5 means
    // that something held it.
    EXPECT_GT(b.position().y, -0.5f) << "the hull of the points still holds the box";
}

} // namespace
} // namespace wa::test
