// The radar: in a real hangar battle while the player's car drives along a wall the map's
// viewport stays on the radar disc's square on the screen and the map camera straight above
// the car, so the car sits in the middle of the disc; the sweep turns on from the angle it
// was built with.
#include "battle/Radar.h"
#include "battle/MinimapCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetViewport.h"
#include "platform/vehicle/VehicleSettings.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

class RadarTest : public BattleFixture {
protected:
    RadarTest() { loadArena(0); }
};

TEST_F(RadarTest, TheMapStaysUnderTheDiscWhileThePlayerDrivesAlongAWall) {
    main3D().canMoveBot = false;
    GameObject& car = player();
    const Camera& map =
        *h.scene().findObjectOfType<MinimapCamera>()->gameObject().getComponent<Camera>();
    const WidgetViewport& follow = *h.scene().findObjectOfType<WidgetViewport>();
    const Widget& disc = *follow.gameObject().getComponent<Widget>();
    const Camera& hud = *dashboard().mainCam2D.get()->getComponent<Camera>();
    // Along the hangar's west wall past its columns, heading north at full gas.
    car.setPositionAndRotation({-51, 0.6f, -30}, eulerToQuat({0, 0, 0}));
    HookToken playerInputRule = VehicleSettings::of(h.engine).playerInput.install(
        [](CarController&, CarInputs& in) { in = {.gas = 1}; });
    const Vec3 start = car.position();
    float farthestFromTheWall = 0;
    for (int f = 0; f < 240; ++f) {
        h.step();
        const GameObject& o = follow.gameObject();
        const Vec3 a = hud.worldToScreenPoint(o.transformPoint(Vec3(disc.rectMin(), 0)));
        const Vec3 b = hud.worldToScreenPoint(o.transformPoint(Vec3(disc.rectMax(), 0)));
        const float w = static_cast<float>(hud.screenWidth()),
                    hgt = static_cast<float>(hud.screenHeight());
        ASSERT_NEAR(map.rect.x * w, a.x, 0.5f) << "frame " << f;
        ASSERT_NEAR(map.rect.y * hgt, a.y, 0.5f) << "frame " << f;
        ASSERT_NEAR((map.rect.x + map.rect.width) * w, b.x, 0.5f) << "frame " << f;
        ASSERT_NEAR((map.rect.y + map.rect.height) * hgt, b.y, 0.5f) << "frame " << f;
        const Vec3 eye = map.gameObject().position();
        ASSERT_NEAR(eye.x, car.position().x, 1e-3f) << "frame " << f;
        ASSERT_NEAR(eye.z, car.position().z, 1e-3f) << "frame " << f;
        ASSERT_GT(glm::dot(map.gameObject().forward(), Vec3(0, -1, 0)), 0.9999f) << "frame " << f;
        farthestFromTheWall = std::max(farthestFromTheWall, car.position().x + 55);
    }
    EXPECT_LT(farthestFromTheWall, 5.f) << "the car left the wall";
    EXPECT_GT(car.position().z - start.z, 10.f) << "the car did not drive along the wall";
}

// A sweep built at an angle starts turning from that angle, not from a jump to the side.
TEST(RadarSweep, StartsFromTheAngleItWasBuiltWith) {
    EngineHarness h;
    GameObject& radar = h.scene().createObject("Radar");
    GameObject& sweep = h.scene().createObject("sweep", &radar);
    sweep.setLocalEulerAngles({0, 0, 40});
    radar.addComponent<Radar>().spinner = sweep.ref();
    h.step();
    EXPECT_NEAR(sweep.localEulerAngles().z, 40, 1e-3f) << "the first frame shows the built angle";
    h.step();
    EXPECT_NEAR(sweep.localEulerAngles().z, 40 - Radar::kStep, 1e-3f);
}

} // namespace
} // namespace wa::test
