// Cost of driving cars: N cars driving round a walled arena with crates for S simulated
// seconds, in three variants run one after the other in this process:
//   full  the engine, one physics world, CarController (inputs through the input-layer
//         hook, the brake rule, steering help, sounds), four visual wheels per car, contact
//         events with the collision hooks: what a battle pays per car;
//   bare  a plain btDiscreteDynamicsWorld with the same arena boxes and the same
//         btRaycastVehicles (built by VehicleBuild.h from the same CarDef), its inputs set
//         directly, wheel rays through Bullet's own ray test;
//   bare-exact  the same, its wheel rays through the physics service's exact box test
//         (BulletRay.h) as in the full variant: the difference to full is then all engine.
// Each variant's measured loop ends in its own callgrind dump, so one run gives all three:
//   valgrind --tool=callgrind --collect-atstart=no build/normal/bench/bench_vehicles 8 90
//   grep -H -e '^desc: Trigger' -e '^summary' callgrind.out.*
// Instructions per car-step = a dump's summary / (N × S × 50). Run natively, it prints
// what the cars did (average speed, collisions), to show the variants drive alike.
// Measured here (90 s, instructions per car-step):
//   cars   full     bare     bare-exact   full/bare   full/bare-exact
//      8   29,282   47,388   25,020       0.62        1.17
//     32   32,423   49,340   27,961       0.66        1.16
//    128   43,383   58,410   39,715       0.74        1.09
// full costs less than bare because its wheel rays hit boxes with an exact slab test where
// Bullet's own convex ray test spends about 5,700 instructions a wheel; at 128 cars the
// arena is crowded and contacts add up in every variant.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletRay.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarSetup.h"
#include "platform/vehicle/VehicleBuild.h"
#include "platform/vehicle/VehicleSettings.h"

#include "MeasuredLoop.h"
#include "NotMeRaycaster.h"

#include <btBulletDynamicsCommon.h>
#include <valgrind/callgrind.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 25;
constexpr float kTopSpeed = 120.f; // km/h for every car of both variants

// ---- the arena, the same for both variants ----------------------------------------------

struct Block {
    wa::Vec3 center, size;
};

std::vector<Block> arena() {
    std::vector<Block> blocks{{{0, -0.5f, 0}, {140, 1, 140}},
                              {{0, 1.5f, 70}, {142, 3, 1}},
                              {{0, 1.5f, -70}, {142, 3, 1}},
                              {{70, 1.5f, 0}, {1, 3, 142}},
                              {{-70, 1.5f, 0}, {1, 3, 142}}};
    for (int i = 0; i < 24; ++i) { // crates piled in the four corners
        const float x = i % 2 ? 66.f : 61.f, z = 66.f - 5.f * static_cast<float>((i / 2) % 3);
        const float sx = i / 6 % 2 ? -1.f : 1.f, sz = i / 12 ? -1.f : 1.f;
        blocks.push_back({{sx * x, 1, sz * z}, {3, 2, 3}});
    }
    return blocks;
}

// Cars start on a grid in the middle, 6 m apart, facing +Z.
wa::Vec3 startOf(int i, int cars) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(cars))));
    const float half = (columns - 1) * 3.f;
    return {(i % columns) * 6.f - half, 0.1f, (i / columns) * 6.f - half};
}

// The scripted driver of car i of n, the same in both variants: round one of ten circles about
// the centre (radius 12..57 m, neighbouring circles the other way round) at about 60 km/h,
// aiming 8 m ahead on its circle. Cars cross paths on the way to their circles, bump
// neighbours and pile up now and then, as in a battle.
struct Command {
    float gas, steer; // steer -1..1
};
struct Stuck {
    float slow = 0, back = 0; // s spent nearly still; s of backing out left
};
Command driverOf(int i, int cars, const wa::Vec3& at, const wa::Vec3& forward, float kmh,
                 Stuck& stuck) {
    // Cars share the circles by length, so each has about the same room ahead.
    const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(cars) * 345.f;
    int circle = 0;
    for (float sum = 12.f; sum < along && circle < 9;
         sum += 12.f + 5.f * static_cast<float>(++circle)) {
    }
    const float radius = 12.f + 5.f * static_cast<float>(circle);
    const float way = circle % 2 ? 1.f : -1.f;
    const float around = std::atan2(at.x, at.z) + way * 8.f / radius;
    const wa::Vec3 to = wa::Vec3(radius * std::sin(around), 0, radius * std::cos(around)) - at;
    const wa::Vec3 right(forward.z, 0, -forward.x);
    const float angle = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, forward)));
    const float steer = std::clamp(angle / 34.f, -1.f, 1.f);
    // Pinned against something: back out for a second and a half, wheels the other way.
    stuck.slow = kmh < 3.f ? stuck.slow + kStep : 0.f;
    if (stuck.slow > 1.5f) stuck.back = 1.5f;
    if (stuck.back > 0) {
        stuck.back -= kStep;
        return {-1.f, -steer};
    }
    return {kmh < 60.f ? 1.f : 0.f, steer};
}

wa::CarDef benchCar() {
    wa::CarDef def = wa::defaultCarDef();
    def.maxSpeed = kTopSpeed;
    return def;
}

// ---- full: the engine and the vehicle package -------------------------------------------

struct FullRun {
    wa::VirtualClock clock;
    wa::Engine engine{clock};
    std::vector<wa::CarController*> cars;
    std::unordered_map<const wa::CarController*, int> numbers;
    std::vector<Stuck> stuck;
    int impacts = 0;
    std::vector<wa::HookToken> rules;

    explicit FullRun(int count) {
        wa::VehicleSettings& s = wa::VehicleSettings::of(engine);
        rules.push_back(s.brakeMultiplier.install(5));
        rules.push_back(s.playerInput.install([this](wa::CarController& c, wa::CarInputs& in) {
            const wa::GameObject& o = c.gameObject();
            const int n = numbers[&c];
            const Command d = driverOf(n, static_cast<int>(cars.size()), o.position(), o.forward(),
                                       c.speed(), stuck[static_cast<std::size_t>(n)]);
            in.gas = d.gas;
            in.steer = d.steer;
        }));
        rules.push_back(
            s.onImpact.install([this](wa::CarController&, const wa::Collision&) { ++impacts; }));
        stuck.resize(static_cast<std::size_t>(count));
        engine.registerScene("arena", [this, count](wa::Scene& scene) {
            for (const Block& b : arena()) {
                wa::GameObject& o = scene.createObject("block");
                o.setPosition(b.center);
                o.addComponent<wa::BoxCollider>().size = b.size;
            }
            for (int i = 0; i < count; ++i) {
                wa::GameObject& root = scene.createObject("car");
                root.setPosition(startOf(i, count));
                wa::CarController& car = wa::setupCar(root, benchCar());
                for (const wa::WheelDef& w : car.def.wheels) {
                    wa::GameObject& wheel = scene.createObject("wheel", &root);
                    wheel.setLocalPosition(w.position);
                    car.wheelModels.push_back(wheel.ref());
                }
                car.startEngine();
                cars.push_back(&car);
                numbers[&car] = i;
            }
        });
        engine.loadScene("arena");
        engine.frame();
    }
    void step() {
        clock.advance(kStep);
        engine.frame();
    }
    float averageSpeed() const {
        float sum = 0;
        for (const wa::CarController* c : cars)
            sum += c->speed();
        return sum / static_cast<float>(cars.size());
    }
};

// ---- bare: Bullet alone -----------------------------------------------------------------

struct BareRun {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> statics;
    struct Car {
        std::unique_ptr<btCompoundShape> shape;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<NotMeRaycaster> rays;
        std::unique_ptr<btRaycastVehicle> vehicle;
        int number = 0;
        Stuck stuck;
    };
    std::vector<Car> cars;
    wa::CarDef def = benchCar();

    BareRun(int count, bool exactRays) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false); // as the full variant: scenery never moves here
        for (const Block& b : arena()) {
            auto& shape = shapes.emplace_back(
                std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
            auto& body =
                statics.emplace_back(std::make_unique<btRigidBody>(0, nullptr, shape.get()));
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                btVector3(b.center.x, b.center.y, b.center.z)));
            world.addRigidBody(body.get());
        }
        box = std::make_unique<btBoxShape>(
            btVector3(def.bodySize.x, def.bodySize.y, def.bodySize.z) * 0.5f);
        const wa::Vec3 chassisAt = def.bodyCenter - def.centerOfMass;
        for (int i = 0; i < count; ++i) {
            Car& c = cars.emplace_back();
            c.shape = std::make_unique<btCompoundShape>(false, 1);
            c.shape->addChildShape(btTransform(btQuaternion::getIdentity(),
                                               btVector3(chassisAt.x, chassisAt.y, chassisAt.z)),
                                   box.get());
            btVector3 inertia;
            c.shape->calculateLocalInertia(def.mass, inertia);
            c.body = std::make_unique<btRigidBody>(def.mass, nullptr, c.shape.get(), inertia);
            const wa::Vec3 at = startOf(i, count) + def.centerOfMass;
            c.body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            c.body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(c.body.get());
            c.rays = std::make_unique<NotMeRaycaster>(world, c.body.get(), exactRays);
            c.vehicle = std::make_unique<btRaycastVehicle>(wa::vehicleTuning(def), c.body.get(),
                                                           c.rays.get());
            wa::addWheels(*c.vehicle, def, def.centerOfMass);
            world.addAction(c.vehicle.get());
            c.number = i;
        }
    }
    ~BareRun() {
        for (Car& c : cars) {
            world.removeAction(c.vehicle.get());
            world.removeRigidBody(c.body.get());
        }
        for (auto& b : statics)
            world.removeRigidBody(b.get());
    }
    void step() {
        const float force = def.engineTorque / def.wheelRadius / 2; // two driven wheels
        const float lock = glm::radians(def.steerAngle);
        for (Car& c : cars) {
            btRaycastVehicle& v = *c.vehicle;
            const btVector3& p = c.body->getWorldTransform().getOrigin();
            const btVector3 f = v.getForwardVector();
            const Command d =
                driverOf(c.number, static_cast<int>(cars.size()), {p.x(), 0, p.z()},
                         {f.x(), 0, f.z()}, std::abs(v.getCurrentSpeedKmHour()), c.stuck);
            for (int w = 0; w < v.getNumWheels(); ++w) {
                const wa::WheelDef& wheel = def.wheels[static_cast<std::size_t>(w)];
                v.applyEngineForce(wheel.driven ? force * d.gas : 0.f, w);
                v.setBrake(0, w);
                if (wheel.front) v.setSteeringValue(d.steer * lock, w);
            }
        }
        world.stepSimulation(kStep, 0, kStep);
    }
    float averageSpeed() const {
        float sum = 0;
        for (const Car& c : cars)
            sum += std::abs(c.vehicle->getCurrentSpeedKmHour());
        return sum / static_cast<float>(cars.size());
    }
    std::unique_ptr<btBoxShape> box;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    float seconds = 90;
    if (argc > 1) counts.push_back(std::atoi(argv[1]));
    if (argc > 2) seconds = static_cast<float>(std::atof(argv[2]));
    if (counts.empty() || counts[0] <= 0) counts = {8, 32, 128};
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int n : counts) {
        {
            FullRun full(n);
            for (int i = 0; i < kWarmUpSteps; ++i)
                full.step();
            measure(full, steps, "full " + std::to_string(n));
            std::printf("%-10s %3d cars, %d steps: average %.1f km/h, %d hits\n", "full", n, steps,
                        full.averageSpeed(), full.impacts);
        }
        for (bool exact : {false, true}) {
            const std::string name = exact ? "bare-exact" : "bare";
            BareRun bare(n, exact);
            for (int i = 0; i < kWarmUpSteps; ++i)
                bare.step();
            measure(bare, steps, name + " " + std::to_string(n));
            std::printf("%-10s %3d cars, %d steps: average %.1f km/h\n", name.c_str(), n, steps,
                        bare.averageSpeed());
        }
    }
    return 0;
}
