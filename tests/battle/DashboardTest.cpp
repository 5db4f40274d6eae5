// The battle HUD: counters, cameras, the minimap camera, the radar sweep, the restart control.
#include "battle/MinimapCamera.h"
#include "battle/Radar.h"
#include "controls/Controls.h"
#include "controls/ControlsHooks.h"
#include "controls/TypeControls.h"
#include "platform/render/Camera.h"

#include "BattleFixture.h"

namespace wa::test {
namespace {

// Each test changes the battle through damage, a moved car or a hook, and then reads what the
// dashboard, the cameras or the radar show. Kill counts and labels are checked right after the
// hit, while the minimap camera, the radar and the clock need a step first. Cars that are moved by
// hand are made kinematic, so physics doesn't shift them before the check.
class DashboardTest : public BattleFixture {
protected:
    DashboardTest() { loadArena(0); }
};

TEST_F(DashboardTest, ANewBattleStartsAtZeroWithBothCameras) {
    // One kill and one player death come first, so the zeros after the second load show a reset
    // and not counters that never moved.
    health(*bots()[0]).TakeDamage(1e5f, &player());
    health(player()).TakeDamage(1e5f);
    ASSERT_EQ(dashboard().countEnemiesKill, 1);
    loadArena(0);
    EXPECT_EQ(dashboard().countEnemiesKill, 0);
    EXPECT_EQ(dashboard().countEnemiesKillInCurrentLevel, 0);
    EXPECT_EQ(dashboard().deathPlayerCount, 0);
    const Camera* hud = dashboard().mainCam2D->getComponent<Camera>();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->orthographic);
    const GameObject& cam3D = *dashboard().mainCam3D.get();
    EXPECT_EQ(cam3D.path(), "CameraRig/Pivot/Camera");
    EXPECT_FALSE(cam3D.getComponent<Camera>()->orthographic);
}

TEST_F(DashboardTest, TheMinimapCameraHangsFortyAboveThePlayerAndTurnsWithIt) {
    GameObject& car = player();
    car.getComponent<Rigidbody>()->setKinematic(true);
    GameObject& mini = h.scene().findObjectOfType<MinimapCamera>()->gameObject();
    // The car stands at heights 0.5 and 6, yet the camera is expected at y = 40 both times: its
    // height is fixed in the world and doesn't rise with the car.
    for (const Vec3& at : {Vec3(12, 0.5f, -30), Vec3(-4, 6, 18)}) {
        car.setPositionAndRotation(at, eulerToQuat({0, 70, 0}));
        h.step();
        EXPECT_NEAR(mini.position().x, at.x, 1e-3f);
        EXPECT_NEAR(mini.position().y, 40, 1e-3f);
        EXPECT_NEAR(mini.position().z, at.z, 1e-3f);
        // Both vectors have length one, so a dot product of 1 means they point the same way.
        EXPECT_NEAR(glm::dot(mini.forward(), Vec3(0, -1, 0)), 1, 1e-4f) << "looks straight down";
        const Vec3 carForward = car.forward();
        EXPECT_NEAR(glm::dot(mini.up(), carForward), 1, 1e-4f) << "the map's top is ahead";
    }
    health(car).TakeDamage(1e5f);
    car.setPosition({30, 2, 30});
    h.step();
    EXPECT_NEAR(mini.position().x, 30, 1e-3f) << "follows the wreck too";
}

TEST_F(DashboardTest, TheRadarSweepTurnsThreeDegreesAFrame) {
    const Radar& radar = *h.scene().findObjectOfType<Radar>();
    const GameObject& sweep = *radar.spinner.get();
    const float before = radar.zRotation;
    h.step();
    EXPECT_FLOAT_EQ(radar.zRotation, before - 3);
    // The frame shows the angle it started with, then steps on.
    EXPECT_NEAR(sweep.localEulerAngles().z, std::fmod(before + 720, 360), 1e-2f);
    for (int i = 0; i < 10; ++i)
        h.step();
    // One frame above and ten here make eleven, at 3 degrees each.
    EXPECT_FLOAT_EQ(radar.zRotation, before - 33);
}

TEST_F(DashboardTest, TheRestartControlPutsThePlayerOnASlotAtAnyTime) {
    GameObject& car = player();
    auto& body = *car.getComponent<Rigidbody>();
    health(car).TakeDamage(300);
    const float hpBefore = hp(car);
    body.setKinematic(true);
    car.setPosition(car.position() + Vec3(9, 0, 9));
    // Makes sure the car really left the slots, or the check after the restart would prove
    // nothing.
    ASSERT_FALSE(onSomeSlot(car));
    // No step runs before the check, so the car must be moved within the call itself.
    dashboard().RestartCar();
    EXPECT_TRUE(onSomeSlot(car));
    EXPECT_FLOAT_EQ(hp(car), hpBefore) << "no healing";
    health(car).TakeDamage(1e5f);
    body.setKinematic(true);
    car.setPosition(car.position() + Vec3(9, 0, 9));
    dashboard().RestartCar();
    EXPECT_TRUE(onSomeSlot(car));
    // The restart only moves the car: a wreck put back on a slot is still a wreck, unlike after a
    // respawn.
    EXPECT_TRUE(health(car).isDestroy);
}

} // namespace
} // namespace wa::test

namespace wa::test {
namespace {

TEST_F(DashboardTest, TheActiveSchemesLabelsTakeOverTheKillsAndTheClock) {
    GameObject& scheme = h.scene().createObject("scheme");
    Label& kills = scheme.addComponent<Label>();
    Label& clock = scheme.addComponent<Label>();
    const ControlsHooks& hooks = ControlsHooks::of(h.engine);
    ASSERT_TRUE(hooks.onSchemeLabels);
    // Hands over the labels as a control scheme would; from here the kills and the clock are
    // written to these two.
    hooks.onSchemeLabels(&kills, &clock);
    h.step();
    EXPECT_EQ(clock.text(), "01:30") << "written at once, though the time did not change";
    health(*bots()[0]).TakeDamage(1e5f, &player());
    // Checked without a step, so the kill itself must write the label.
    EXPECT_EQ(kills.text(), "1");
    ASSERT_TRUE(hooks.killCount);
    EXPECT_EQ(hooks.killCount(), 1);
    // A scheme without labels leaves the ones in use.
    hooks.onSchemeLabels(nullptr, nullptr);
    EXPECT_EQ(dashboard().activeTimerLabel.get(), &clock);
}

} // namespace
} // namespace wa::test
