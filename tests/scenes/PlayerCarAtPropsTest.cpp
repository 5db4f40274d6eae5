// A player's car driven at full gas into every prop of the hangar from eight sides, then
// backed off and turned out as a player would, is on its way again within a few seconds:
// no pocket it cannot turn out of, no edge it hangs on. The bots' own back-out saves them;
// a player has only the stick.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "scenes/cars/CarTemplates.h"

#include "ArenaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace wa::test {
namespace {

// Metres from a prop's bounding circle to the car's start: the longest run-up there is
// room for, so props near walls are probed too.
constexpr float kRunUps[] = {7, 5, 4};
constexpr double kPush = 10;   // seconds at most at full gas into the prop
constexpr double kHeld = 1;    // seconds the car barely moves (kCreep) at full gas: pinned
constexpr float kCreep = 0.5f; // metres
// What a player does to get away: back off, then drive off turning left; failing that,
// back off again and drive off turning right. Each move with its length in seconds.
struct Move {
    CarInputs inputs;
    double seconds;
};
constexpr Move kGetAway[] = {{{.gas = -1}, 1.5},
                             {{.gas = 1, .steer = -1}, 2},
                             {{.gas = -1}, 1.5},
                             {{.gas = 1, .steer = 1}, 2}};
constexpr float kAway = 3; // metres the car must get from where it was pinned
constexpr int kSides = 8;
constexpr int kCars[] = {0, 1, 10}; // the garage's first car, the shortest and the longest

// A prop: the middle of its footprint on the ground and the radius round it.
struct Prop {
    std::string name;
    Vec3 middle;
    float radius;
};

// The solids standing on the ground that fit in a 24 m circle: props, not walls or floors.
std::vector<Prop> propsOf(Scene& s) {
    std::vector<Prop> out;
    for (std::size_t i = 0; i < s.objectCount(); ++i) {
        GameObject& o = s.object(i);
        Vec3 lo(1e9f), hi(-1e9f);
        if (auto* box = o.getComponent<BoxCollider>(); box && !box->isTrigger) {
            for (float x : {-0.5f, 0.5f})
                for (float y : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) {
                        const Vec3 p = o.transformPoint(box->center + box->size * Vec3(x, y, z));
                        lo = glm::min(lo, p);
                        hi = glm::max(hi, p);
                    }
        } else if (auto* mesh = o.getComponent<MeshCollider>(); mesh && !mesh->isTrigger) {
            for (const Vec3& v : mesh->vertices) {
                const Vec3 p = o.transformPoint(v);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        } else {
            continue;
        }
        const float radius = glm::length(Vec2(hi.x - lo.x, hi.z - lo.z)) * 0.5f;
        if (radius > 12 || lo.y > 1 || hi.y < kKerbHeight) continue;
        out.push_back({o.path(), {(lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f}, radius});
    }
    return out;
}

class PlayerCarAtPropsTest : public ::testing::Test {
protected:
    ArenaRun arena{0};
    CarInputs driver;    // what the player's stick gives now
    int carIndex = 0;    // the car of the next approach
    int pinnedCount = 0; // approaches that ended with the car held against something
    HookToken playerInputRule_;

    PlayerCarAtPropsTest() {
        playerInputRule_ =
            VehicleSettings::of(arena.h.engine)
                .playerInput.install([this](CarController&, CarInputs& in) { in = driver; });
    }

    // Open, level ground under `at` with room for a car lengthwise along `ahead`.
    bool roomForACar(const Vec3& at, const Vec3& ahead) {
        RaycastHit ground;
        if (!arena.physics().raycast(at + Vec3(0, 3, 0), {0, -1, 0}, ground, 4) ||
            ground.normal.y < 0.95f || std::abs(ground.point.y - at.y) > 0.3f)
            return false;
        std::vector<Collider*> in;
        for (float along : {-2.5f, 0.f, 2.5f})
            if (arena.physics().overlapSphere(at + ahead * along + Vec3(0, 1.4f, 0), 1.2f, in) > 0)
                return false;
        return true;
    }

    // Drives `inputs` for up to `seconds`; true once the car is `kAway` from `from`.
    bool getsAway(GameObject& car, const Vec3& from, const CarInputs& inputs, double seconds) {
        driver = inputs;
        for (double t = 0; t < seconds; t += 0.25) {
            arena.h.run(0.25);
            const Vec3 d = car.position() - from;
            if (glm::length(Vec2(d.x, d.z)) > kAway) return true;
        }
        return false;
    }

    // Drives at full gas until the car is held (true) or the push is over (false: it found
    // its own way on, sliding along or up and over).
    bool pushUntilHeld(GameObject& car) {
        driver = {.gas = 1};
        Vec3 anchor = car.position();
        double since = 0;
        for (double t = 0; t < kPush; t += 0.25) {
            arena.h.run(0.25);
            const Vec3 d = car.position() - anchor;
            if (glm::length(Vec2(d.x, d.z)) > kCreep) {
                anchor = car.position();
                since = t;
            } else if (t - since >= kHeld) {
                return true;
            }
        }
        return false;
    }

    // Pushes the car into the prop, then does what a player does to get away. Returns what
    // went wrong, if anything.
    std::string tryApproach(const Prop& p, const Vec3& start, const Vec3& ahead) {
        GameObject& car =
            arena.scene().instantiate(carTemplate(carIndex), start, lookRotation(ahead));
        car.getComponent<CarController>()->startEngine();
        const bool held = pushUntilHeld(car);
        const Vec3 pinned = car.position();
        const float upright = car.up().y;
        const int wheels = car.getComponent<CarController>()->wheelsOnGround();
        bool away = !held;
        if (held) ++pinnedCount;
        for (std::size_t i = 0; !away && i < std::size(kGetAway); ++i)
            away = getsAway(car, pinned, kGetAway[i].inputs, kGetAway[i].seconds);
        std::string fault;
        if (!away) {
            char line[256];
            std::snprintf(line, sizeof line,
                          "%s: car %d from %.1f, %.1f is held at %.1f, %.1f, %.1f (up %.2f, %d "
                          "wheels down)",
                          p.name.c_str(), carIndex, start.x, start.z, pinned.x, pinned.y, pinned.z,
                          upright, wheels);
            fault = line;
            std::vector<Collider*> near;
            arena.physics().overlapSphere(car.position() + Vec3(0, 0.8f, 0), 3.5f, near,
                                          ~Layers::mask(Layers::kCars));
            fault += ", against";
            for (Collider* c : near)
                if (c->gameObject().parent()) fault += " " + c->gameObject().path();
        }
        arena.scene().destroy(car);
        arena.h.step();
        return fault;
    }
};

TEST_F(PlayerCarAtPropsTest, APushedCarGetsAwayFromEveryPropOfTheHangar) {
    const auto props = propsOf(arena.scene());
    ASSERT_FALSE(props.empty());
    int approaches = 0;
    std::vector<std::string> faults;
    for (const Prop& p : props)
        for (int k = 0; k < kSides; ++k) {
            const float a = 6.2831853f * (static_cast<float>(k) + 0.5f) / kSides;
            const Vec3 out(std::sin(a), 0, std::cos(a));
            const float* runUp = std::find_if(std::begin(kRunUps), std::end(kRunUps), [&](float r) {
                return roomForACar(p.middle + out * (p.radius + r), out);
            });
            if (runUp == std::end(kRunUps)) continue;
            const Vec3 start = p.middle + out * (p.radius + *runUp) + Vec3(0, 0.5f, 0);
            for (int c : kCars) {
                carIndex = c;
                ++approaches;
                if (std::string f = tryApproach(p, start, -out); !f.empty()) faults.push_back(f);
            }
        }
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
    std::printf("[ figures  ] hangar: %zu props, %d approaches, %d held, %zu traps\n", props.size(),
                approaches, pinnedCount, faults.size());
    EXPECT_GT(approaches, static_cast<int>(props.size()));
    EXPECT_GT(pinnedCount, approaches / 2) << "the cars hardly reached the props";
}

} // namespace
} // namespace wa::test
