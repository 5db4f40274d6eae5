// A steady battle frame allocates nothing: cars driving, turning and bumping each other
// on a walled arena, once everything is set up, cost no heap allocation.
#include "VehicleFixture.h"
#include "support/HeapCounter.h"

#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CameraRig.h"

namespace wa::test {
namespace {

using SteadyFrameTest = VehicleFixture;

TEST_F(SteadyFrameTest, DrivingAndCollidingCarsAllocateNothing) {
    for (float x : {-30.f, 30.f}) {
        GameObject& wall = h.scene().createObject("wall");
        wall.setPosition({x, 1, 0});
        wall.addComponent<BoxCollider>().size = {1, 2, 60};
    }
    HookToken onImpactRule = settings.onImpact.install([](CarController&, const Collision&) {});
    std::vector<CarController*> cars;
    for (int i = 0; i < 6; ++i) {
        CarController& c = car({i * 8.f - 20, 0, 0}, defaultCarDef(), i % 2 ? 90.f : -90.f);
        c.gameObject().addComponent<AICarController>().setChasePoint({i % 2 ? 25.f : -25.f, 0, 0});
        cars.push_back(&c);
    }
    CarController& player = car({0, 0, -20});
    driver.gas = 1;
    driver.steer = 0.4f;
    GameObject& rig = CameraRig::build(h.scene());
    h.step(0);
    rig.getComponent<CameraRig>()->setTarget(&player);
    seconds(3); // pools, pair caches and contact lists reach their working size
    const long before = heapAllocations();
    int bumps = 0;
    onImpactRule.reset();
    for (int i = 0; i < 150; ++i) {
        h.step(0.02);
        for (CarController* c : cars)
            bumps += c->speed() < 5.f;
    }
    EXPECT_EQ(heapAllocations() - before, 0);
    EXPECT_GT(bumps, 0) << "the cars did meet the walls";
}

} // namespace
} // namespace wa::test
