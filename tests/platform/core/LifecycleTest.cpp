/*
 * Follows objects and components from creation to destruction in a real engine driven by a virtual
 * clock. The fixture loads an empty scene, and each step advances the clock and runs one frame,
 * where first starts, per-frame calls, deferred destruction and scene changes take place. The
 * tests arrange objects between steps and then read a journal, counters or handles. Others cover
 * lookups, transforms, scaled time and background loading; the angle maths is tested without an
 * engine.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa {
namespace {

// Records every life-cycle call it receives, in order, into a shared journal.
struct Counting : Component {
    // Keeps the journal by reference, so the journal must outlive the component up to its
    // onDestroy. The id tells several components in one journal apart.
    explicit Counting(std::vector<std::string>& journal, std::string id = "c")
        : journal(journal), id(std::move(id)) {}
    std::vector<std::string>& journal;
    std::string id;
    void note(const char* what) { journal.push_back(id + ":" + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onGui() override { note("gui"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct EngineFixture : ::testing::Test {
    std::vector<std::string> j; // outlives the engine, whose teardown still calls handlers
    VirtualClock clock;
    Engine engine{clock};
    // Taken once in SetUp and not refreshed, so a test that loads another scene must ask the
    // engine for the active one.
    Scene* scene = nullptr;
    void SetUp() override {
        engine.registerScene("test", [](Scene&) {});
        engine.loadScene("test");
        engine.frame();
        scene = engine.activeScene();
    }
    // The default of 0.02 owes one physics step. A dt of 0 still runs a whole frame, which is
    // enough to carry out a destruction.
    void step(double dt = 0.02) {
        clock.advance(dt);
        engine.frame();
    }
};

TEST_F(EngineFixture, LifeCycleRunsInDocumentedOrder) {
    GameObject& o = scene->createObject("o");
    o.addComponent<Counting>(j);
    EXPECT_TRUE(j.empty()) << "awake waits until the builder has set the fields";
    step(0.02); // one physics step owed
    ASSERT_GE(j.size(), 7u);
    EXPECT_EQ((std::vector<std::string>(j.begin(), j.begin() + 7)),
              (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:fixed", "c:update",
                                        "c:late", "c:gui"}));
    j.clear();
    scene->destroy(o);
    EXPECT_TRUE(j.empty()) << "destruction is deferred to the end of the frame";
    step(0.0);
    ASSERT_GE(j.size(), 2u);
    // Read from the end, because the object still gets its per-frame calls in the frame that
    // destroys it.
    EXPECT_EQ(j[j.size() - 2], "c:disable");
    EXPECT_EQ(j.back(), "c:destroy");
}

// Per-frame calls reach only the classes that override them, through any depth of bases.
struct UpdatesOnly : Component {
    int updates = 0;
    void update() override { ++updates; }
};
// Inherits update and adds lateUpdate, so it belongs in the lists of both calls.
struct AlsoLate : UpdatesOnly {
    int lates = 0;
    void lateUpdate() override { ++lates; }
};
// Overrides no per-frame call, so it is enabled like the others but must join no list.
struct ReactsOnly : Component {
    int enables = 0;
    void onEnable() override { ++enables; }
};

TEST_F(EngineFixture, AComponentIsVisitedOnlyForTheFrameCallsItsClassOverrides) {
    GameObject& o = scene->createObject("o");
    auto& plain = o.addComponent<UpdatesOnly>();
    auto& late = o.addComponent<AlsoLate>();
    auto& quiet = o.addComponent<ReactsOnly>();
    step();
    // plain and late make two for update, the second through its base class; late alone counts for
    // lateUpdate.
    EXPECT_EQ(scene->liveCount(FrameCall::Update), 2u);
    EXPECT_EQ(scene->liveCount(FrameCall::LateUpdate), 1u);
    EXPECT_EQ(scene->liveCount(FrameCall::FixedUpdate), 0u);
    EXPECT_EQ(scene->liveCount(FrameCall::OnGui), 0u);
    EXPECT_EQ(quiet.enables, 1);
    step();
    EXPECT_EQ(plain.updates, 2);
    EXPECT_EQ(late.updates, 2);
    EXPECT_EQ(late.lates, 2);

    // Off leaves every list it was in, on joins them again; a survivor keeps its calls.
    late.setEnabled(false);
    // late misses this frame and stays at 2 updates, while plain goes on to 3.
    step();
    EXPECT_EQ(scene->liveCount(FrameCall::LateUpdate), 0u);
    EXPECT_EQ(late.updates, 2);
    late.setEnabled(true);
    o.dontDestroyOnLoad();
    engine.loadScene("test");
    step();
    step();
    // The two frames since the reload take late from 2 to 4 and plain from 3 to 5.
    EXPECT_EQ(late.lates, 4);
    EXPECT_EQ(plain.updates, 5);
}

TEST_F(EngineFixture, InactiveHierarchyDelaysAwakeAndSwitchingTogglesEnable) {
    GameObject& parent = scene->createObject("p");
    GameObject& child = scene->createObject("c", &parent);
    child.addComponent<Counting>(j);
    // Switched off before the first frame, so the child's component has not been woken yet. The
    // child's own flag stays true; only its state in the hierarchy changes.
    parent.setActive(false);
    step();
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    // Switching on wakes and enables at once, without waiting for a frame.
    EXPECT_EQ(j, (std::vector<std::string>{"c:awake", "c:enable"}));
    j.clear();
    parent.setActive(false);
    parent.setActive(true);
    // Toggling repeats enable and disable but not awake.
    EXPECT_EQ(j, (std::vector<std::string>{"c:disable", "c:enable"}));
    step();
    // start waits for the frame and runs once, however often the component was enabled before it.
    EXPECT_EQ(std::count(j.begin(), j.end(), "c:start"), 1);
    j.clear();
    child.getComponent<Counting>()->setEnabled(false);
    step();
    EXPECT_EQ(j, (std::vector<std::string>{"c:disable"}));
}

TEST_F(EngineFixture, HandlesReadAbsentAfterDestruction) {
    GameObject& o = scene->createObject("o");
    GameObject& kid = scene->createObject("kid", &o);
    auto& c = kid.addComponent<Counting>(j);
    // One handle each for the object, its child and the child's component, as destroying the
    // object must void all three.
    ObjectRef ro = o.ref(), rk = kid.ref();
    Ref<Counting> rc(&c);
    step();
    EXPECT_TRUE(ro && rk && rc);
    scene->destroy(o);
    EXPECT_TRUE(ro) << "alive until the end of the frame";
    step(0);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rk);
    EXPECT_FALSE(rc);
    EXPECT_EQ(rc.get(), nullptr);
    // A new object reusing the slot is not reachable through the old handle.
    GameObject& other = scene->createObject("other");
    EXPECT_FALSE(ro);
    EXPECT_TRUE(other.ref());
}

TEST_F(EngineFixture, AHandleMadeForAnotherTypeIsCaught) {
    GameObject& o = scene->createObject("o");
    auto& plain = o.addComponent<UpdatesOnly>();
    auto& late = o.addComponent<AlsoLate>();
    // A handle built from a registry and a slot gets no type check from the compiler, unlike one
    // built from a pointer, so a wrong pairing can be made here.
    Registry* r = &engine.registry();
    EXPECT_TRUE(ObjectRef(&o).readsItsType());
    EXPECT_TRUE(Ref<UpdatesOnly>(&late).readsItsType()) << "a base reads its derived type";
    // The same slots read through handles of the wrong kind or component type.
    EXPECT_FALSE(ObjectRef(r, plain.slot()).readsItsType());
    EXPECT_FALSE(Ref<UpdatesOnly>(r, o.slot()).readsItsType());
    EXPECT_FALSE(Ref<AlsoLate>(r, plain.slot()).readsItsType());
    // Copied while the component exists, since plain may not be used after the step below.
    const SlotId gone = plain.slot();
    scene->destroy(o);
    step(0);
    EXPECT_TRUE(Ref<AlsoLate>(r, gone).readsItsType()) << "absent reads as absent";
}

TEST_F(EngineFixture, DestroyAfterDelayFollowsScaledTime) {
    GameObject& o = scene->createObject("o");
    ObjectRef r = o.ref();
    scene->destroy(o, 1.0f);
    // 40 steps of 0.02 make 0.8 seconds, still short of the delay of 1.
    for (int i = 0; i < 40; ++i)
        step(0.02);
    EXPECT_TRUE(r);
    engine.time().setTimeScale(0);
    // Unscaled, these 100 steps would be 2 seconds and well past the delay.
    for (int i = 0; i < 100; ++i)
        step(0.02);
    EXPECT_TRUE(r) << "time scale 0 halts the countdown";
    engine.time().setTimeScale(1);
    // 15 more steps add 0.3 seconds to the 0.8 already counted, which passes 1.
    for (int i = 0; i < 15; ++i)
        step(0.02);
    EXPECT_FALSE(r);
}

TEST_F(EngineFixture, FindsByTagNameAndPath) {
    GameObject& a = scene->createObject("a");
    GameObject& b = scene->createObject("b", &a);
    GameObject& c = scene->createObject("c", &b);
    c.setTag("startPosition");
    EXPECT_EQ(scene->find("a/b/c"), &c);
    // The scene takes a path from the root, an object one that starts below itself.
    EXPECT_EQ(a.find("b/c"), &c);
    EXPECT_EQ(a.child(0), &b);
    EXPECT_EQ(scene->find("a/x"), nullptr);
    EXPECT_EQ(engine.findWithTag("startPosition"), &c);
    // Only b is switched off, yet c is no longer found, because the state of its parents counts
    // too.
    b.setActive(false);
    EXPECT_EQ(engine.findWithTag("startPosition"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(c.path(), "a/b/c");
}

TEST_F(EngineFixture, TransformsComposeThroughParents) {
    GameObject& p = scene->createObject("p");
    GameObject& c = scene->createObject("c", &p);
    p.setPosition({10, 0, 0});
    p.setEulerAngles({0, 90, 0}); // +Z turns toward +X
    c.setLocalPosition({0, 0, 2});
    // The yaw turns the child's offset of 2 along Z into 2 along X, so the world position is 10 +
    // 2 = 12.
    EXPECT_NEAR(c.position().x, 12, 1e-4);
    EXPECT_NEAR(c.position().z, 0, 1e-4);
    EXPECT_NEAR(c.forward().x, 1, 1e-4);
    c.setParent(nullptr, true);
    EXPECT_NEAR(c.position().x, 12, 1e-4) << "keeps the world pose";
    // With no parent left, the child itself has to hold the yaw of 90 that came from the parent.
    const Vec3 e = c.eulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
}

TEST(MathTest, EulerRoundTripsAndAppliesRollPitchYaw) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 5}, {30, 270, 180}, {0, 180, 90}};
    for (const Vec3& d : cases) {
        const Quat q = eulerToQuat(d);
        const Quat back = eulerToQuat(quatToEuler(q));
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // angles are not compared, since different triples can describe one rotation.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4) << d.x << "," << d.y << "," << d.z;
    }
    EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90.f, 1e-3);
    // From 350 to 10 the short way crosses zero, giving +20 and not -340.
    EXPECT_NEAR(deltaAngle(350, 10), 20.f, 1e-4);
}

TEST_F(EngineFixture, SurvivorsOutliveSceneChangesOthersDie) {
    engine.registerScene("next", [](Scene& s) { s.createObject("fresh"); });
    GameObject& keep = scene->createObject("keep");
    GameObject& drop = scene->createObject("drop");
    keep.dontDestroyOnLoad();
    // Taken before the load, because the reference to drop must not be used once its object is
    // gone.
    ObjectRef k = keep.ref(), d = drop.ref();
    engine.loadScene("next");
    step();
    EXPECT_EQ(engine.activeSceneName(), "next");
    EXPECT_TRUE(k);
    EXPECT_FALSE(d);
    EXPECT_NE(engine.find("fresh"), nullptr);
    // The survivor is the same object and not a copy, and the engine's search still reaches it.
    EXPECT_EQ(engine.find("keep"), k.get());
}

TEST_F(EngineFixture, BackgroundLoadReportsProgressThenReplacesScene) {
    // Four build steps are spread one to a frame, so the progress rises by a quarter each time.
    SceneDef def;
    for (int i = 0; i < 4; ++i)
        def.steps.push_back([this, i](Scene& s) {
            s.createObject("part" + std::to_string(i)).addComponent<Counting>(j, std::to_string(i));
        });
    engine.registerScene("big", def);
    auto op = engine.loadSceneAsync("big");
    std::vector<float> seen;
    // The limit of 10 ends the loop even if the load never finishes.
    while (!op->isDone && seen.size() < 10) {
        step(0.016);
        seen.push_back(op->progress);
        if (!op->isDone) {
            EXPECT_EQ(engine.activeSceneName(), "test");
            EXPECT_TRUE(j.empty()) << "objects of a loading scene sleep";
        }
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(engine.activeSceneName(), "big");
    // The parts wake only once their scene has become the active one, beginning with the first.
    EXPECT_EQ(j.front(), "0:awake");
}

TEST_F(EngineFixture, UnknownSceneLogsAndKeepsCurrent) {
    std::vector<std::string> lines;
    engine.log().setHandler([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    engine.loadScene("nowhere");
    auto op = engine.loadSceneAsync("nowhere");
    step();
    EXPECT_EQ(engine.activeSceneName(), "test");
    // An unknown name still yields an operation to look at, but it does not become done.
    EXPECT_FALSE(op->isDone);
    // One line for each of the two requests.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(EngineFixture, PhysicsStepsFollowScaledTime) {
    struct Stepper : Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto& s = scene->createObject("s").addComponent<Stepper>();
    for (int i = 0; i < 60; ++i)
        step(1.0 / 60);
    // 60 frames of 1/60 second make one second, or 50 physics steps of 0.02. The margin of 1
    // absorbs rounding in the summed time.
    EXPECT_NEAR(s.steps, 50, 1);
    engine.time().setTimeScale(0);
    const int before = s.steps;
    for (int i = 0; i < 60; ++i)
        step(1.0 / 60);
    EXPECT_EQ(s.steps, before);
    // Real time ignores the scale, so the 120 frames add up to 2 seconds although the second half
    // ran at scale 0.
    EXPECT_NEAR(engine.time().realtimeSinceStartup(), 2.0, 1e-6);
}

} // namespace
} // namespace wa
