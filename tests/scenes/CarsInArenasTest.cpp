// Cars in the real arenas, headless: dropped on the start slots they settle on their
// wheels; driven by the AI round the slots for a minute they keep reaching them and none
// is trapped. The figures (slots reached, longest stall) are printed for each arena.
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CarController.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/cars/SlotTour.h"

#include "ArenaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace wa::test {
namespace {

class CarsInArenasTest : public ::testing::TestWithParam<int> {
protected:
    ArenaRun arena{GetParam()};

    // One car of each kind in turn on every slot, facing the slot's direction.
    std::vector<GameObject*> fillSlots() {
        std::vector<GameObject*> cars;
        const auto slots = arena.slots();
        for (std::size_t i = 0; i < slots.size(); ++i)
            cars.push_back(&arena.scene().instantiate(carTemplate(static_cast<int>(i) % kCarCount),
                                                      slots[i]->position(),
                                                      lookRotation(slotFacingOf(*slots[i]))));
        return cars;
    }
};

TEST_P(CarsInArenasTest, CarsDroppedOnTheSlotsSettleUprightOnTheirWheels) {
    const auto slots = arena.slots();
    const auto cars = fillSlots();
    arena.h.run(3);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        GameObject& car = *cars[i];
        auto* controller = car.getComponent<CarController>();
        EXPECT_GT(car.up().y, 0.98f) << car.name() << " on " << slots[i]->name();
        EXPECT_LT(controller->speed(), 1.f) << car.name() << " still rolling";
        EXPECT_EQ(controller->wheelsOnGround(), 4) << car.name() << " on " << slots[i]->name();
        const Vec3 moved = car.position() - slots[i]->position();
        EXPECT_LT(glm::length(Vec2(moved.x, moved.z)), 0.5f)
            << car.name() << " slid off " << slots[i]->name();
        // Carried by its springs: the origin rests on the ground line. On its body the car
        // would sit a good 0.3 m lower.
        RaycastHit ground;
        ASSERT_TRUE(arena.physics().raycast(car.position() + car.up() * 0.2f, -car.up(), ground, 1,
                                            ~Layers::mask(Layers::kCars)));
        EXPECT_NEAR(ground.distance, 0.2f, 0.08f) << car.name() << " on " << slots[i]->name();
    }
}

// How long a car went without getting 2 m from where it last was.
struct StallMeter {
    Vec3 anchor{0};
    double since = 0, longest = 0;
    void sample(const Vec3& p, double now) {
        if (glm::distance(p, anchor) >= 2) {
            anchor = p;
            since = now;
        }
        longest = std::max(longest, now - since);
    }
};

TEST_P(CarsInArenasTest, AiCarsTourTheSlotsForAMinuteWithoutGettingTrapped) {
    arena.restartOnRandomSlots();
    const auto cars = fillSlots();
    std::vector<StallMeter> meters(cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        cars[i]->addComponent<AICarController>();
        cars[i]->addComponent<SlotTour>();
        cars[i]->getComponent<CarController>()->startEngine();
        meters[i].anchor = cars[i]->position();
    }
    constexpr double kSeconds = 60;
    for (double t = 0; t < kSeconds; t += 0.25) {
        arena.h.run(0.25);
        for (std::size_t i = 0; i < cars.size(); ++i)
            meters[i].sample(cars[i]->position(), t + 0.25);
    }
    int total = 0, fewest = 1 << 30;
    double worstStall = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const int reached = cars[i]->getComponent<SlotTour>()->reached();
        total += reached;
        fewest = std::min(fewest, reached);
        worstStall = std::max(worstStall, meters[i].longest);
        // The vehicle package's AI backs out of a stall within a few seconds and restarts a
        // car after 8 s in a run of stalls; a car held longer has found a trap in the arena.
        EXPECT_LT(meters[i].longest, 10.0) << cars[i]->name() << " was trapped";
    }
    EXPECT_GE(total, 2 * static_cast<int>(cars.size())) << "the cars hardly got anywhere";
    std::cout << "[ figures  ] " << ArenaScenes::kNames[GetParam()] << ": " << cars.size()
              << " cars, " << total << " slots reached in " << kSeconds << " s (fewest by one car "
              << fewest << "), longest stall " << worstStall << " s\n";
    RecordProperty("slotsReached", total);
    RecordProperty("fewestByOneCar", fewest);
    RecordProperty("longestStallMs", static_cast<int>(worstStall * 1000));
}

std::string arenaName(const ::testing::TestParamInfo<int>& info) {
    return ArenaScenes::kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Arenas, CarsInArenasTest, ::testing::Range(0, ArenaScenes::kCount),
                         arenaName);

} // namespace
} // namespace wa::test
