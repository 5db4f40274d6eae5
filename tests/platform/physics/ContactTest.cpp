/*
 * Checks how the physics world reports contacts to components: each test builds a small scene,
 * runs fixed steps, then reads what the callbacks left behind. Recorder keeps its events in a list
 * that the tests query by kind, while EnterCounter and Wrecker write through references into the
 * test's own variables, because objects carrying them are destroyed midway. Recorders are attached
 * before the steps whose events a test wants to see. The last two tests change the scene from
 * inside a callback and check which of the remaining events are still delivered.
 */
#include "PhysicsFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace wa::test {
namespace {

// Writes down every contact event with the frame it arrived in.
struct Recorder : Component {
    struct Event {
        char kind; // E S X: collision enter/stay/exit; e s x: the same for triggers
        long frame;
        ObjectRef other, otherCollider;
        Vec3 relativeVelocity{0};
        int contacts = 0;
        Vec3 normal{0};
    };
    std::vector<Event> events;
    // Keeps only the first contact's normal, which is enough for flat faces where the points share
    // one direction. The frame number is stored so that oncePerFrame can spot two events from one
    // step.
    void note(char kind, const Collision& c) {
        events.push_back({kind, engine().time().frameCount(), c.gameObject, c.collider,
                          c.relativeVelocity, c.contactCount, c.contacts[0].normal});
    }
    void note(char kind, GameObject& other) {
        // The trigger callback hands over a single object, so it fills both reference fields,
        // while velocity, contact count and normal keep their defaults.
        events.push_back({kind, engine().time().frameCount(), other.ref(), other.ref()});
    }
    void onCollisionEnter(const Collision& c) override { note('E', c); }
    void onCollisionStay(const Collision& c) override { note('S', c); }
    void onCollisionExit(const Collision& c) override { note('X', c); }
    void onTriggerEnter(GameObject& o) override { note('e', o); }
    void onTriggerStay(GameObject& o) override { note('s', o); }
    void onTriggerExit(GameObject& o) override { note('x', o); }
    int count(char kind) const {
        int n = 0;
        for (auto& e : events)
            n += e.kind == kind;
        return n;
    }
    // Points into events, so the result is good only until another recorded event may grow the
    // vector. It is null when no event of that kind was recorded, so a dereference needs a nonzero
    // count.
    const Event* first(char kind) const {
        for (auto& e : events)
            if (e.kind == kind) return &e;
        return nullptr;
    }
    // At most one event per frame: one pair, one step per frame in these tests.
    bool oncePerFrame() const {
        // Starts at 1, so an empty or one-event list passes. Comparing neighbours is enough
        // because events are appended in frame order.
        for (std::size_t i = 1; i < events.size(); ++i)
            if (events[i].frame == events[i - 1].frame) return false;
        return true;
    }
};

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, DroppedBoxEntersOnceWithItsImpactSpeedThenStaysThenExits) {
    GameObject& g = ground();
    auto& onGround = g.addComponent<Recorder>();
    GameObject& b = box({0, 1.5f, 0});
    auto& onBox = b.addComponent<Recorder>();
    // Without gravity the box still moves at 5 m/s on impact. Its underside starts 1 m up and
    // drops 0.1 m a step, so it lands after about 10 of the 50 steps and leaves some 40 for the
    // stays.
    body(b).setUseGravity(false);
    body(b).setVelocity({0, -5, 0});
    seconds(1);

    ASSERT_EQ(onBox.count('E'), 1);
    ASSERT_EQ(onGround.count('E'), 1);
    const auto& hit = *onBox.first('E');
    // Other minus own velocity as the step began: the ground stood, the box fell at 5 m/s.
    EXPECT_NEAR(hit.relativeVelocity.y, 5.f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.relativeVelocity), 5.f, 1e-3f);
    EXPECT_NEAR(onGround.first('E')->relativeVelocity.y, -5.f, 1e-3f);
    EXPECT_EQ(hit.other.get(), &g);
    EXPECT_GE(hit.contacts, 1);
    EXPECT_GT(hit.normal.y, 0.99f) << "from the ground toward the box";
    EXPECT_LT(onGround.first('E')->normal.y, -0.99f);
    EXPECT_GT(onBox.count('S'), 20) << "resting: a stay every step";
    EXPECT_TRUE(onBox.oncePerFrame()) << "four contact points are still one pair";
    EXPECT_TRUE(onGround.oncePerFrame());
    // Read before the box is moved, while the last event is still a stay with all four bottom
    // corners touching.
    EXPECT_EQ(onBox.events.back().contacts, 4);

    // Lifting the box clear breaks the pair without a bounce, and the next steps report the exit.
    // From here on hit must not be used, as new events may reallocate the vector it refers to.
    b.setPosition({0, 5, 0});
    steps(3);
    EXPECT_EQ(onBox.count('X'), 1);
    EXPECT_EQ(onGround.count('X'), 1);
    EXPECT_EQ(onBox.events.back().kind, 'X');
}

TEST_F(ContactTest, ColliderOnAChildReportsTheBodyObjectAndTellsBoth) {
    GameObject& g = ground();
    auto& onGround = g.addComponent<Recorder>();
    GameObject& car = h.scene().createObject("car");
    car.setPosition({0, 2, 0});
    car.addComponent<Rigidbody>();
    auto& onCar = car.addComponent<Recorder>();
    // Body on the parent, collider on the child: this split is what makes other and otherCollider
    // differ in the ground's events.
    GameObject& shell = h.scene().createObject("Body", &car);
    shell.addComponent<BoxCollider>().size = {2, 1, 4};
    auto& onShell = shell.addComponent<Recorder>();
    seconds(2);
    ASSERT_EQ(onGround.count('E'), 1);
    EXPECT_EQ(onGround.first('E')->other.get(), &car) << "the body's object";
    EXPECT_EQ(onGround.first('E')->otherCollider.get(), &shell) << "the collider's own object";
    EXPECT_EQ(onCar.count('E'), 1);
    EXPECT_EQ(onShell.count('E'), 1);
    EXPECT_EQ(onShell.first('E')->other.get(), &g) << "scenery without a body reports itself";
}

TEST_F(ContactTest, EachColliderOfACompoundIsItsOwnPair) {
    GameObject& g = ground();
    auto& onGround = g.addComponent<Recorder>();
    GameObject& root = h.scene().createObject("dumbbell");
    root.setPosition({0, 2, 0});
    root.addComponent<Rigidbody>();
    // Two half-metre cubes share the root's body. Their undersides hang 0.25 m below the root,
    // hence the resting height expected at the end.
    for (float x : {-1.f, 1.f}) {
        GameObject& end = h.scene().createObject("end", &root);
        end.setLocalPosition({x, 0, 0});
        end.addComponent<BoxCollider>().size = Vec3(0.5f);
    }
    seconds(2);
    EXPECT_EQ(onGround.count('E'), 2);
    // Expects the first two records to come from different ends, so both must land in the same
    // step: a stay from one end in between would name the same collider twice.
    EXPECT_NE(onGround.events[0].otherCollider, onGround.events[1].otherCollider);
    EXPECT_NEAR(root.position().y, 0.25f, 0.03f) << "the compound rests on both ends";
}

TEST_F(ContactTest, TriggerReportsEnterStayExitAndLetsTheBodyThrough) {
    GameObject& zone = h.scene().createObject("zone");
    zone.addComponent<BoxCollider>().isTrigger = true;
    auto& onZone = zone.addComponent<Recorder>();
    GameObject& b = ball({-3, 0, 0}, 0.25f);
    auto& onBall = b.addComponent<Recorder>();
    body(b).setUseGravity(false);
    body(b).setVelocity({3, 0, 0});
    // 125 steps of 0.06 m carry an unhindered ball from x = -3 to 4.5. More than ten stays
    // therefore need over 0.6 m of travel inside the zone.
    seconds(2.5f);
    EXPECT_GT(b.position().x, 3.f) << "a trigger stops nothing";
    EXPECT_NEAR(body(b).velocity().x, 3.f, 1e-4f);
    for (Recorder* r : {&onZone, &onBall}) {
        EXPECT_EQ(r->count('e'), 1);
        EXPECT_EQ(r->count('x'), 1);
        EXPECT_GT(r->count('s'), 10);
        EXPECT_EQ(r->count('E'), 0);
        EXPECT_TRUE(r->oncePerFrame());
    }
    EXPECT_EQ(onZone.first('e')->other.get(), &b);
    EXPECT_EQ(onBall.first('e')->other.get(), &zone);
}

TEST_F(ContactTest, TriggerOnABodyRidesAlongAndIgnoresItsOwnBody) {
    ground();
    GameObject& b = box({0, 0.5f, 0});
    GameObject& sensor = h.scene().createObject("sensor", &b);
    auto& area = sensor.addComponent<SphereCollider>();
    area.radius = 3;
    area.isTrigger = true;
    auto& onSensor = sensor.addComponent<Recorder>();
    GameObject& post = h.scene().createObject("post");
    // The sensor reaches x = 3 at first and the post is centred at x = 5, so the two meet only
    // once the box has moved.
    post.setPosition({5, 0.5f, 0});
    post.addComponent<BoxCollider>();
    steps(5);
    EXPECT_EQ(onSensor.count('e'), 1) << "only the ground: not its own box, not the far post";
    body(b).setVelocity({6, 0, 0});
    seconds(0.5f);
    int posts = 0;
    // Filters by partner, because the ground's earlier enter is in the same list.
    for (auto& e : onSensor.events)
        posts += e.kind == 'e' && e.other.get() == &post;
    EXPECT_EQ(posts, 1) << "the sensor moved with the box and reached the post";
}

TEST_F(ContactTest, KinematicAndStaticSolidsDoNotCollideButTriggersSeeKinematics) {
    GameObject& g = ground();
    auto& onGround = g.addComponent<Recorder>();
    GameObject& k = box({0, 0.4f, 0}); // overlapping the ground
    body(k).setKinematic(true);
    auto& onK = k.addComponent<Recorder>();
    GameObject& zone = h.scene().createObject("zone");
    zone.setPosition({0, 1, 0});
    zone.addComponent<BoxCollider>().isTrigger = true;
    steps(5);
    // Counts every kind of event, so neither a collision with the sunken box nor a trigger event
    // from the zone may reach the ground.
    EXPECT_EQ(onGround.events.size(), 0u);
    EXPECT_EQ(onK.count('E'), 0);
    EXPECT_EQ(onK.count('e'), 1);
}

// Counts collision enters into a number that outlives it.
struct EnterCounter : Component {
    explicit EnterCounter(int& n) : n(n) {}
    // A reference, because the floor carrying this component is destroyed during the test and a
    // count stored here would be lost with it.
    int& n;
    void onCollisionEnter(const Collision&) override { ++n; }
};

// Destroys what it touches, and itself.
struct Wrecker : Component {
    explicit Wrecker(int& hits) : hits(hits) {}
    int& hits;
    // Counts before destroying anything. The partner is looked up through its reference and
    // skipped when that yields null, and the wrecker's own object goes last.
    void onCollisionEnter(const Collision& c) override {
        ++hits;
        if (GameObject* other = c.gameObject.get()) scene().destroy(*other);
        scene().destroy(gameObject());
    }
};

TEST_F(ContactTest, DestroyingObjectsInsideAHandlerIsSafe) {
    GameObject& floor = ground({4, 1, 4});
    GameObject& resting = box({1.5f, 0.5f, 0});
    auto& onResting = resting.addComponent<Recorder>();
    // Lets the resting box make its contact first. Its enter is then over before the floor's
    // counter is added, which leaves the counter to the wreckers alone.
    steps(3);
    // Two wreckers land on the floor in the same step.
    int floorEnters = 0, hits = 0;
    floor.addComponent<EnterCounter>(floorEnters);
    for (float x : {-1.f, 0.5f}) {
        // The underside starts at 0.35 m and drops 0.1 m a step, so 0.05 m remains after three
        // steps and both wreckers reach the floor in the same one.
        GameObject& w = box({x, 0.6f, 0}, Vec3(0.5f)); // lands in the 4th step
        body(w).setUseGravity(false);
        body(w).setVelocity({0, -5, 0});
        w.addComponent<Wrecker>(hits);
    }
    steps(6);
    EXPECT_EQ(world.sceneryCount(), 0u) << "the floor is gone";
    EXPECT_EQ(floorEnters, 1) << "after the first wrecker, the floor is doomed";
    EXPECT_EQ(hits, 1);
    // Three bodies less one wrecker: the second one stays, because its enter was not delivered and
    // so its handler did not run.
    EXPECT_EQ(world.bodyCount(), 2u) << "the wrecker that hit destroyed itself";
    EXPECT_EQ(onResting.count('X'), 0) << "a destroyed partner ends the pair without an exit";
    // 30 steps are 0.6 s, enough to fall about 1.8 m, while the centre starts only 0.5 m above
    // zero.
    steps(30);
    EXPECT_LT(resting.position().y, 0.f) << "the box that stood on it falls";
}

TEST_F(ContactTest, SwitchingOffAColliderDuringDispatchStopsItsEvents) {
    struct SwitchOff : Component {
        // Deactivates the partner in the middle of dispatch. The test relies on the zone being
        // told before the ball, so that the ball's own enter is still pending and has to be
        // dropped.
        void onTriggerEnter(GameObject& other) override { other.setActive(false); }
    };
    GameObject& zone = h.scene().createObject("zone");
    zone.addComponent<BoxCollider>().size = Vec3(4);
    zone.getComponent<BoxCollider>()->isTrigger = true;
    zone.addComponent<SwitchOff>();
    GameObject& b = ball({0, 0, 0});
    auto& onBall = b.addComponent<Recorder>();
    body(b).setUseGravity(false);
    steps(5);
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(onBall.events.size(), 0u) << "switched off before its own side was told";
    // Puts the ball back inside the zone. A new enter must fire for SwitchOff to turn it off
    // again; if the old pair were still remembered, the ball would stay active.
    b.setActive(true);
    steps(2);
    EXPECT_FALSE(b.activeSelf()) << "back in the world, entered again";
}

} // namespace
} // namespace wa::test
