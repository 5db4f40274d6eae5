// A steady battle frame allocates nothing in the controls: a thumb circling on the
// joystick and another holding the fire button, or keys on the pedals, once set up, cost
// no heap allocation in the dispatcher, the joystick, the fire button or the pedals.
#include "EngineHarness.h"

#include "controls/Controls.h"
#include "controls/ShotBTN.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiModule.h"
#include "profile/Layers.h"
#include "scenes/hud/ControlsHud.h"

#include "ControlsFixture.h"
#include "support/HeapCounter.h"

#include <cmath>

namespace wa::test {
namespace {

// Moves finger 0 round a circle every frame, after Input cleared the frame.
struct CirclingThumb : EngineModule {
    Input& input;
    Vec2 centre;
    int frame = 0;
    CirclingThumb(Input& in, Vec2 c) : input(in), centre(c) {}
    void gatherInput() override {
        const float a = 0.1f * static_cast<float>(++frame);
        input.touchMove(0, centre + Vec2(std::cos(a), std::sin(a)) * 120.f);
    }
};

TEST(ControlsSteadyFrame, HeldControlsAllocateNothing) {
    resetControlsStatics();
    {
        EngineHarness h;
        Input& input = h.engine.addService(std::make_unique<Input>());
        CirclingThumb& thumb =
            h.engine.addService(std::make_unique<CirclingThumb>(input, Vec2(1000, 250)));
        h.engine.addService(std::make_unique<UiModule>(h.engine)); // lays out, draws nothing
        UIRoot& root = UIRoot::create(h.scene(), "UI Root", Layers::kUI);
        Controls& controls = buildControlsHud(root.gameObject());
        int shots = 0;
        ShotBTN::isPressShot.add([&] { ++shots; });
        ShotBTN::isEndPressShot.add([] {});
        h.step();

        controls.ChangeControlOnPauseId(0); // the floating joystick on the right
        h.step();
        const GameObject& fire = *controls.controlsList[0]->findChild("Fire");
        input.touchDown(0, thumb.centre);
        input.touchDown(1, Vec2(root.camera()->worldToScreenPoint(fire.position())));
        h.run(0.5); // buffers reach their working size
        long before = heapAllocations();
        h.run(2);
        EXPECT_EQ(heapAllocations() - before, 0);
        EXPECT_TRUE(ShotBTN::isPress);
        EXPECT_GT(shots, 100);

        controls.ChangeControlOnPauseId(2); // pedals by keys
        input.keyChanged(Key::Up, true);
        input.keyChanged(Key::Left, true);
        h.run(0.5);
        before = heapAllocations();
        h.run(2);
        EXPECT_EQ(heapAllocations() - before, 0);
    }
    resetControlsStatics();
}

} // namespace
} // namespace wa::test
