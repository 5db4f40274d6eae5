// Cost of a headless match against Bullet alone, for the same cars and the same world, in
// one process:
//   full  the hangar arena as a real battle: the player's car driven by the Autopilot, the
//         bots by their AI, the HUD, the clock, pickups, weapons, every system, headless,
//         frames of 1/60 s (0.02 s physics steps);
//   bare  a plain btDiscreteDynamicsWorld with the hangar's solid static collision shapes
//         (the very shapes of the loaded scene's physics world, at their transforms), and
//         one btRaycastVehicle per car of that battle: the car's own chassis shape, mass
//         and inertia, VehicleBuild.h from its CarDef (carDefOf plus the battle's top
//         speed); full gas up to the top speed toward the next start slot in turn, backing
//         out and taking the next slot when pinned; wheel rays through Bullet's own ray test;
//   bare-exact  the same, its wheel rays through the physics service's exact box test
//         (BulletRay.h) as the game's cars have.
// The bare runs go first, while the battle waits freshly loaded, since a wrecked bot takes
// its chassis shape with it. Each measured loop ends in its own callgrind dump:
//   valgrind --tool=callgrind --collect-atstart=no build-bench/bench/bench_battle_match 60
//   grep -H -e '^desc: Trigger' -e '^summary' callgrind.out.*
// Instructions per car-step = a dump's summary / the car-steps printed (cars alive in each
// physics step, summed; bots wrecked and replaced would make the full count vary). Run
// natively, it prints what the cars did, to show the variants drive alike. S (default 60)
// must fit in the hangar's 90 s match after the 5 s warm-up.
// Measured here (60 s, 9 cars, 27,000 car-steps each, instructions per car-step):
//   full      bare     bare-exact   full/bare   full/bare-exact
//   106,300   77,000   53,300       1.38        2.00
// At 22.6, 24.7 and 21.2 km/h on average, but the bare cars, which see nothing ahead, are
// in contact 2 to 3 times as often (3.2 and 4.7 pairs against 1.5), which makes bare Bullet
// the dearer. Inside full, Bullet's own step is 35,800 per car-step; the feeler rays of the
// bots and the Autopilot (AICarController::feel) 20,500, mostly the broadphase walk now that
// rays clip the cars' hulls by their face planes; the HUD walk 30,900 (232,000 a frame).
// Before the hulls kept their planes and the feelers skipped their own car, full was
// 143,000 (1.86), the feelers 62,700 of it in Bullet's GJK casts.
#include "battle/Autopilot.h"
#include "battle/Dashboard.h"
#include "battle/Main3D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BulletRay.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderService.h"
#include "platform/res/Resources.h"
#include "platform/stack/ServiceStack.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/TempDir.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiModule.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleBuild.h"
#include "profile/Characteristics.h"
#include "profile/Game.h"
#include "profile/Prefs.h"
#include "scenes/BattleScene.h"
#include "scenes/RunStatics.h"
#include "scenes/arenas/Arenas.h"
#include "support/HeapCounter.h"

#include "MeasuredLoop.h"
#include "NotMeRaycaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace wa;

constexpr int kHangar = 0;
constexpr double kFrame = 1.0 / 60;
constexpr float kStep = Time::kFixedDelta;
constexpr float kWarmUp = 5;  // s: engines started, bars made, first targets picked
constexpr float kReached = 8; // m from a slot at which a bare car turns to the next one

// Pairs of objects in contact after the last step: shows the variants bump alike.
int touchingPairs(btDispatcher& d) {
    int n = 0;
    for (int i = 0; i < d.getNumManifolds(); ++i)
        n += d.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    return n;
}

// ---- full: the game ---------------------------------------------------------------------

// Counts what the cars do in each physics step: a few reads, no allocation.
struct Tally : Component {
    long steps = 0, carSteps = 0, touching = 0;
    double speedSum = 0;
    void fixedUpdate() override {
        ++steps;
        touching += touchingPairs(*PhysicsWorld::of(scene()).bullet().getDispatcher());
        const Main3D* m = Main3D::Instance.get();
        if (!m) return;
        for (const ObjectRef& r : m->carsOnTrack) {
            const GameObject* car = r.get();
            const auto* c = car ? car->getComponent<CarController>() : nullptr;
            if (!c || !c->body() || !c->body()->bulletBody()) continue;
            ++carSteps;
            speedSum += c->speed();
        }
    }
};

// The services, statics and scene of a battle, as the battle tests set them up.
struct Battle {
    test::TempDir dir;
    VirtualClock clock;
    Engine engine{clock};
    Tally* tally = nullptr;

    Battle() {
        engine.log().setHandler([](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning)
                std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level),
                             static_cast<int>(line.size()), line.data());
        });
        // The program's stack, headless; its Input is the Autopilot's virtual gamepad.
        ServiceStackDef stack;
        stack.language = stack.gui = false;
        ProfileStore& store = *addServiceStack(engine, stack).store;
        if (!store.open(dir / "profile.db").ok()) std::fprintf(stderr, "no profile store\n");
        Game::Bind(&engine);
        resetRunStatics();
        Characteristics::InitCharacteristic();

        Prefs::SetIntPrefs(Prefs::activeLevel, kHangar);
        SceneDef def = arenaSceneDef(kHangar);
        def.steps.push_back([this](Scene& s) {
            buildBattleObjects(s);
            tally = &s.createObject("Tally").addComponent<Tally>();
        });
        engine.registerScene("battle", def);
        engine.loadScene("battle");
        step(); // built and switched to at the end of this frame
        step();
        if (GameObject* player = main3D().playerCar.get()) player->addComponent<Autopilot>();
    }
    ~Battle() {
        resetRunStatics();
        Game::Bind(nullptr);
    }
    Main3D& main3D() { return *Main3D::Instance.get(); }
    PhysicsWorld& physics() { return PhysicsWorld::of(*engine.activeScene()); }
    void step() {
        clock.advance(kFrame);
        engine.frame();
    }
};

// ---- what the bare world copies from the battle -----------------------------------------

struct Solid {
    btCollisionShape* shape;
    btTransform at;
    float friction, restitution, rollingFriction;
};
struct Chassis {
    btCollisionShape* shape;
    btTransform at;
    float mass;
    btVector3 inertia;
    float linearDamping, angularDamping, friction, restitution;
    float ccdThreshold, ccdRadius;
    CarDef def;
};
struct Snapshot {
    btVector3 gravity;
    btContactSolverInfo solver;
    std::vector<Solid> solids;
    std::vector<Chassis> cars;
    std::vector<btVector3> slots;
    int passable = 0, others = 0; // left out: triggers, shapes cars pass; moving bodies
};

Snapshot snapshot(Battle& b) {
    Snapshot s;
    btDiscreteDynamicsWorld& w = b.physics().bullet();
    s.gravity = w.getGravity();
    s.solver = w.getSolverInfo();
    const btCollisionObject* anyCar = nullptr;
    for (const ObjectRef& r : b.main3D().carsOnTrack) {
        const auto* c = r.get() ? r->getComponent<CarController>() : nullptr;
        btRigidBody* body = c && c->body() ? c->body()->bulletBody() : nullptr;
        if (!body) continue;
        anyCar = body;
        s.cars.push_back({body->getCollisionShape(), body->getWorldTransform(),
                          body->getInvMass() > 0 ? 1 / body->getInvMass() : 0,
                          body->getLocalInertia(), body->getLinearDamping(),
                          body->getAngularDamping(), body->getFriction(), body->getRestitution(),
                          body->getCcdMotionThreshold(), body->getCcdSweptSphereRadius(), c->def});
    }
    for (int i = 0; i < w.getNumCollisionObjects(); ++i) {
        btCollisionObject* o = w.getCollisionObjectArray()[i];
        if (!o->isStaticObject() || o->isKinematicObject()) {
            const Rigidbody* body = PhysicsWorld::bodyOf(*o);
            s.others += !body || !body->gameObject().getComponent<CarController>();
            continue;
        }
        if (!o->hasContactResponse() || (anyCar && !b.physics().pairAllowed(*anyCar, *o))) {
            ++s.passable;
            continue;
        }
        s.solids.push_back({o->getCollisionShape(), o->getWorldTransform(), o->getFriction(),
                            o->getRestitution(), o->getRollingFriction()});
    }
    for (const ObjectRef& r : b.main3D().startPos)
        if (const GameObject* slot = r.get()) {
            const Vec3 p = slot->position();
            s.slots.emplace_back(p.x, p.y, p.z);
        }
    return s;
}

// ---- bare: Bullet alone -----------------------------------------------------------------

struct BareRun {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btRigidBody>> solids;
    struct Car {
        CarDef def;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<NotMeRaycaster> rays;
        std::unique_ptr<btRaycastVehicle> vehicle;
        std::size_t target = 0;   // the start slot it heads for
        float slow = 0, back = 0; // s spent nearly still; s of backing out left
    };
    std::vector<Car> cars;
    std::vector<btVector3> slots;
    long carSteps = 0, touching = 0;
    double speedSum = 0;

    BareRun(const Snapshot& s, bool exactRays) : slots(s.slots) {
        world.setGravity(s.gravity);
        world.getSolverInfo() = s.solver;
        world.setForceUpdateAllAabbs(false); // as the game's world: scenery never moves
        for (const Solid& solid : s.solids) {
            auto& body =
                solids.emplace_back(std::make_unique<btRigidBody>(0, nullptr, solid.shape));
            body->setWorldTransform(solid.at);
            body->setFriction(solid.friction);
            body->setRestitution(solid.restitution);
            body->setRollingFriction(solid.rollingFriction);
            world.addRigidBody(body.get());
        }
        for (std::size_t i = 0; i < s.cars.size(); ++i) {
            const Chassis& from = s.cars[i];
            Car& c = cars.emplace_back();
            c.def = from.def;
            c.body = std::make_unique<btRigidBody>(from.mass, nullptr, from.shape, from.inertia);
            c.body->setWorldTransform(from.at);
            c.body->setDamping(from.linearDamping, from.angularDamping);
            c.body->setFriction(from.friction);
            c.body->setRestitution(from.restitution);
            c.body->setCcdMotionThreshold(from.ccdThreshold);
            c.body->setCcdSweptSphereRadius(from.ccdRadius);
            c.body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(c.body.get());
            c.rays = std::make_unique<NotMeRaycaster>(world, c.body.get(), exactRays, true);
            c.vehicle = std::make_unique<btRaycastVehicle>(vehicleTuning(c.def), c.body.get(),
                                                           c.rays.get());
            addWheels(*c.vehicle, c.def, c.def.centerOfMass);
            world.addAction(c.vehicle.get());
            c.target = slots.empty() ? 0 : (i + 1) % slots.size();
        }
    }
    ~BareRun() {
        for (Car& c : cars) {
            world.removeAction(c.vehicle.get());
            world.removeRigidBody(c.body.get());
        }
        for (auto& b : solids)
            world.removeRigidBody(b.get());
    }
    // Full gas toward the target slot, the next one once there; backs out when pinned.
    void drive(Car& c) {
        btRaycastVehicle& v = *c.vehicle;
        const CarDef& def = c.def;
        const float kmh = std::abs(v.getCurrentSpeedKmHour());
        const btVector3 p = c.body->getCenterOfMassPosition();
        btVector3 to = slots[c.target] - p;
        to.setY(0);
        if (to.length() < kReached) c.target = (c.target + 1) % slots.size();
        const btVector3 f = v.getForwardVector();
        const float angle =
            std::atan2(to.x() * f.z() - to.z() * f.x(), to.x() * f.x() + to.z() * f.z());
        float steer = std::clamp(glm::degrees(angle) / def.steerAngle, -1.f, 1.f);
        float gas = kmh < def.maxSpeed ? 1.f : 0.f;
        c.slow = kmh < 3.f ? c.slow + kStep : 0.f;
        if (c.slow > 1.5f) { // pinned on the way: back out, then try the next slot
            c.back = 1.5f;
            c.target = (c.target + 1) % slots.size();
        }
        if (c.back > 0) {
            c.back -= kStep;
            gas = -1, steer = -steer;
        }
        int driven = 0;
        for (const WheelDef& w : def.wheels)
            driven += w.driven;
        const float force = def.engineTorque / def.wheelRadius / static_cast<float>(driven);
        for (int w = 0; w < v.getNumWheels(); ++w) {
            const WheelDef& wheel = def.wheels[static_cast<std::size_t>(w)];
            v.applyEngineForce(wheel.driven ? force * gas : 0.f, w);
            v.setBrake(0, w);
            if (wheel.front) v.setSteeringValue(steer * glm::radians(def.steerAngle), w);
        }
        ++carSteps;
        speedSum += kmh;
    }
    void step() {
        if (!slots.empty())
            for (Car& c : cars)
                drive(c);
        world.stepSimulation(kStep, 0, kStep);
        touching += touchingPairs(dispatcher);
    }
};

void report(const char* name, long steps, long carSteps, double speedSum, long touching,
            long allocations) {
    const auto per = [steps](double x) { return x / static_cast<double>(steps); };
    std::printf("%-10s %ld physics steps, %ld car-steps (%.2f cars): average %.1f km/h, "
                "%.1f pairs in contact, %ld heap allocations\n",
                name, steps, carSteps, per(static_cast<double>(carSteps)),
                speedSum / static_cast<double>(carSteps), per(static_cast<double>(touching)),
                allocations);
}

} // namespace

int main(int argc, char** argv) {
    float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 60.f;
    const float room = static_cast<float>(Characteristics::timeRaceSeconds[kHangar]) - kWarmUp - 1;
    if (seconds <= 0 || seconds > room) {
        std::fprintf(stderr, "seconds: more than 0, at most %.0f (the match ends)\n", room);
        return 2;
    }
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    const int frames = static_cast<int>(seconds / kFrame + 0.5);

    Battle battle;
    const Snapshot world = snapshot(battle);
    std::printf(
        "hangar: %zu solid static shapes (left out: %d the cars pass through, %d other bodies), "
        "%zu cars, %zu start slots\n",
        world.solids.size(), world.passable, world.others, world.cars.size(), world.slots.size());
    for (bool exact : {false, true}) {
        const char* name = exact ? "bare-exact" : "bare";
        BareRun bare(world, exact);
        for (int i = 0; i < static_cast<int>(kWarmUp / kStep); ++i)
            bare.step();
        bare.carSteps = 0, bare.touching = 0, bare.speedSum = 0;
        const long before = test::heapAllocations();
        measure(bare, steps, name);
        report(name, steps, bare.carSteps, bare.speedSum, bare.touching,
               test::heapAllocations() - before);
    }

    for (int i = 0; i < static_cast<int>(kWarmUp / kFrame); ++i)
        battle.step();
    Tally& t = *battle.tally;
    t.steps = 0, t.carSteps = 0, t.touching = 0, t.speedSum = 0;
    const Dashboard& dash = *Dashboard::Instance.get();
    const int kills = dash.countEnemiesKillInCurrentLevel;
    const long before = test::heapAllocations();
    measure(battle, frames, "full");
    report("full", t.steps, t.carSteps, t.speedSum, t.touching, test::heapAllocations() - before);
    std::printf("full       %d frames, %d bots wrecked by the player\n", frames,
                dash.countEnemiesKillInCurrentLevel - kills);
    return 0;
}
