// Bot cars in every arena, every slot filled, touring the slots for a minute under a few
// random seeds: how long any car goes without getting 2 m from where it was, how many of
// those stalls outlast 4 s, how often the AI's last resort (a restart) fires, and how many
// slots the fleet reaches. A table of the figures is printed per arena.
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/cars/SlotTour.h"

#include "ArenaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace wa::test {
namespace {

constexpr double kSeconds = 60, kSample = 0.25;
constexpr double kLongStall = 4;

struct Figures {
    int cars = 0, reached = 0, fewest = 1 << 30, longStalls = 0, restarts = 0;
    double longestStall = 0;
};

Figures tour(int arenaId, std::uint64_t seed) {
    ArenaRun arena{arenaId};
    arena.h.engine.random().seed(seed);
    arena.restartOnRandomSlots();
    Figures f;
    VehicleSettings& vehicles = VehicleSettings::of(arena.h.engine);
    auto place = vehicles.placeOnRestart.get();
    HookToken counting = vehicles.placeOnRestart.install([&f, place](CarController& car) {
        ++f.restarts;
        place(car);
    });
    std::vector<GameObject*> cars;
    const auto slots = arena.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GameObject& car =
            arena.scene().instantiate(carTemplate(static_cast<int>(i) % kCarCount),
                                      slots[i]->position(), lookRotation(slotFacingOf(*slots[i])));
        car.addComponent<AICarController>();
        car.addComponent<SlotTour>();
        car.getComponent<CarController>()->startEngine();
        cars.push_back(&car);
    }
    f.cars = static_cast<int>(cars.size());
    std::vector<Vec3> anchor(cars.size());
    std::vector<double> since(cars.size(), 0);
    for (std::size_t i = 0; i < cars.size(); ++i)
        anchor[i] = cars[i]->position();
    for (double t = kSample; t <= kSeconds; t += kSample) {
        arena.h.run(kSample);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 p = cars[i]->position();
            if (glm::distance(p, anchor[i]) < 2) continue;
            if (t - since[i] > kLongStall) ++f.longStalls;
            f.longestStall = std::max(f.longestStall, t - since[i]);
            anchor[i] = p;
            since[i] = t;
        }
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const double open = kSeconds - since[i];
        if (open > kLongStall) ++f.longStalls;
        f.longestStall = std::max(f.longestStall, open);
        const int reached = cars[i]->getComponent<SlotTour>()->reached();
        f.reached += reached;
        f.fewest = std::min(f.fewest, reached);
    }
    return f;
}

class AiStallsInArenasTest : public ::testing::TestWithParam<int> {};

TEST_P(AiStallsInArenasTest, NoCarStaysStuckAndTheFleetKeepsReachingSlots) {
    const char* name = ArenaScenes::kNames[GetParam()];
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const Figures f = tour(GetParam(), seed);
        std::printf(
            "[ figures  ] %-8s seed %d | %2d cars | %3d slots reached, fewest by one car %d "
            "| longest stall %5.2f s, %d over %.0f s | %d restarts\n",
            name, static_cast<int>(seed), f.cars, f.reached, f.fewest, f.longestStall, f.longStalls,
            kLongStall, f.restarts);
        // The AI restarts a car after 8 s in a run of stalls; longer would be a trap.
        EXPECT_LT(f.longestStall, 10.0) << name << " seed " << seed;
        // Long stalls are the exception: fewer than one per car in a minute of a full arena.
        EXPECT_LE(f.longStalls, f.cars) << name << " seed " << seed;
        EXPECT_GE(f.reached, 2 * f.cars) << name << " seed " << seed;
    }
}

std::string arenaName(const ::testing::TestParamInfo<int>& info) {
    return ArenaScenes::kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Arenas, AiStallsInArenasTest, ::testing::Range(0, ArenaScenes::kCount),
                         arenaName);

} // namespace
} // namespace wa::test
