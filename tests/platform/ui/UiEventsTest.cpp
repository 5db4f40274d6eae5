/*
 * Checks how presses, hovering, dragging and typing reach buttons, sliders and text inputs, and
 * which object a raycast finds. A test builds widgets with colliders, turns their positions into
 * screen points, sends input there and then compares component state with the events reported to
 * listeners. Input arrives by the pointer helpers, by functions queued on the feed for the next
 * frame, or as SDL events through the input pump. Positions are relative to an object's centre, so
 * half a widget's size tells whether a point hits it.
 */
#include "UiTestKit.h"

#include "platform/input/SdlInputPump.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCollider.h"
#include "support/SdlEvents.h"

#include <algorithm>

#include <string>
#include <vector>

namespace wa::test {
namespace {

class UiEvents : public UiFixture {
protected:
    // The collider is given no size of its own and goes by the sprite's: by default a press counts
    // up to 100 units sideways and 40 up or down from the centre.
    Button& makeButton(const char* name, Vec2 pos, Vec2 size = {200, 80}) {
        GameObject& o = make(name, nullptr, pos);
        auto& s = o.addComponent<AtlasSprite>();
        s.setSpriteName("button");
        s.setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        o.addComponent<UiCollider>();
        auto& b = o.addComponent<Button>();
        b.duration = 0; // tints at once, so states read directly from the colour
        return b;
    }
};

// Records what a button tells its listeners, in order.
struct ButtonLog {
    std::vector<std::string> events;
    // The listeners hold a pointer to this log, so it must stay where it is, uncopied and unmoved,
    // while the button can still report.
    explicit ButtonLog(Button& b) {
        b.clicked.add([this] { events.push_back("click"); });
        b.pressChanged.add([this](bool p) { events.push_back(p ? "press" : "release"); });
        b.hoverChanged.add([this](bool h) { events.push_back(h ? "hover" : "unhover"); });
        b.dragOver.add([this](GameObject*) { events.push_back("over"); });
        b.dragOut.add([this](GameObject*) { events.push_back("out"); });
    }
};

TEST_F(UiEvents, PressAndReleaseInsideClicks) {
    Button& b = makeButton("play", {0, 0});
    ButtonLog log(b);
    step();
    const Vec2 c = screenOf(b.gameObject());
    down(c);
    EXPECT_EQ(b.state(), Button::State::Pressed);
    // Exact equality works because a duration of 0 leaves no colour halfway.
    EXPECT_EQ(b.target()->color, Vec4(b.pressedColor));
    move(c + Vec2(30, 10)); // still inside
    up(c + Vec2(30, 10));
    // The full list in order: release comes before click, and moving inside the button reports
    // neither out nor over.
    EXPECT_EQ(log.events, (std::vector<std::string>{"press", "release", "click"}));
    EXPECT_EQ(b.state(), Button::State::Normal);
    EXPECT_EQ(b.target()->color, Vec4(1));
}

TEST_F(UiEvents, ReleaseOutsideDoesNotClickAndDragReportsOutAndOver) {
    Button& b = makeButton("play", {0, 0});
    ButtonLog log(b);
    step();
    const Vec2 c = screenOf(b.gameObject());
    down(c);
    // The button ends 100 units from its centre, so 300 is well clear of it.
    move(c + Vec2(300, 0)); // off the button
    EXPECT_EQ(b.state(), Button::State::Normal);
    move(c); // back over it
    EXPECT_EQ(b.state(), Button::State::Pressed);
    move(c + Vec2(0, 200));
    up(c + Vec2(0, 200));
    // The release still goes to the button that was pressed, though the pointer is elsewhere, and
    // no click follows it.
    EXPECT_EQ(log.events, (std::vector<std::string>{"press", "out", "over", "out", "release"}));
}

TEST_F(UiEvents, PointerHoverTintsAndReportsHover) {
    Button& b = makeButton("play", {0, 0});
    ButtonLog log(b);
    step();
    const Vec2 c = screenOf(b.gameObject());
    // The function runs during the next step, so the point is captured by value.
    feed.next([=](Input& in) { in.pointerMoved(c, Vec2(0), 720); });
    step();
    EXPECT_EQ(b.state(), Button::State::Hover);
    feed.next([=](Input& in) { in.pointerMoved(c + Vec2(400, 0), Vec2(400, 0), 720); });
    step();
    EXPECT_EQ(b.state(), Button::State::Normal);
    EXPECT_EQ(log.events, (std::vector<std::string>{"hover", "unhover"}));
}

TEST_F(UiEvents, DisabledButtonShowsDisabledAndNeverClicks) {
    Button& b = makeButton("buy", {0, 0});
    ButtonLog log(b);
    step();
    b.setIsEnabled(false);
    EXPECT_EQ(b.state(), Button::State::Disabled);
    // Only red, green and blue are compared, as the tint leaves alpha to the widget.
    EXPECT_EQ(Vec3(b.target()->color), Vec3(b.disabledColor));
    const Vec2 c = screenOf(b.gameObject());
    down(c);
    up(c);
    // Not even press or release is reported while the button is disabled.
    EXPECT_TRUE(log.events.empty());
    b.setIsEnabled(true);
    down(c);
    up(c);
    EXPECT_EQ(log.events.back(), "click");
}

TEST_F(UiEvents, TintKeepsTheWidgetsAlpha) {
    Button& b = makeButton("fade", {0, 0});
    b.duration = 0.2f;
    step();
    b.target()->setAlpha(0.4f);
    down(screenOf(b.gameObject()));
    // The button is still held, and 0.5 s is longer than the fade of 0.2 s, so the colour must
    // have arrived exactly at the pressed one, with the alpha still 0.4.
    h.run(0.5);
    EXPECT_EQ(b.target()->color, Vec4(Vec3(b.pressedColor), 0.4f));
}

TEST_F(UiEvents, HitTestRespectsLayerMaskDepthVisibilityAndClip) {
    // Two squares share a centre: low reaches 100 units from it and high 50, on different layers.
    // A point 80 to the side is therefore on low alone.
    GameObject& low = make("low");
    low.setLayer(8);
    low.addComponent<Widget>().setSize(200, 200);
    low.addComponent<UiCollider>();
    GameObject& high = make("high");
    high.setLayer(9);
    auto& hw = high.addComponent<Widget>();
    hw.setSize(100, 100);
    hw.depth = 3;
    high.addComponent<UiCollider>();
    step();
    const Vec2 c = screenOf(low);
    Camera* cam = root.camera();

    struct Case {
        std::uint32_t mask;
        Vec2 at;
        const GameObject* want;
    };
    const Case cases[] = {
        {(1u << 8) | (1u << 9), c, &high},   // both: the deeper widget wins
        {1u << 8, c, &low},                  // mask filters the top one away
        {1u << 9, c + Vec2(80, 0), nullptr}, // outside the small one
        {(1u << 8) | (1u << 9), c + Vec2(80, 0), &low},
        {1u << 3, c, nullptr},
    };
    for (const Case& k : cases) {
        UiHit hit;
        const bool found = ui.raycast(cam, k.at, k.mask, hit);
        // The hit is read only after a successful raycast; otherwise its object says nothing.
        EXPECT_EQ(found ? hit.object : nullptr, k.want);
        if (found) {
            // The hit point is in world space, at the place under the screen point.
            EXPECT_NEAR(hit.point.x, cam->screenToWorldPoint(Vec3(k.at, 0)).x, 1e-4f);
        }
    }

    hw.setAlpha(0); // invisible widgets are not touched
    step();
    UiHit hit;
    // The mask lets all layers through, so it is the zero alpha that takes high out of the way.
    ASSERT_TRUE(ui.raycast(cam, c, ~0u, hit));
    EXPECT_EQ(hit.object, &low);

    // Under a clipping panel only the part inside the clip is touched.
    auto& p = low.addComponent<Panel>();
    // The panel clips its own object's widget too. The clip reaches 50 units from the centre, so
    // 40 is touched, while 80 is not, although the widget extends to 100.
    p.clipping = true;
    p.clipSize = {100, 100};
    step();
    EXPECT_TRUE(ui.raycast(cam, c + Vec2(40, 0), ~0u, hit));
    EXPECT_FALSE(ui.raycast(cam, c + Vec2(80, 0), ~0u, hit));
}

TEST_F(UiEvents, SliderFollowsPressAndDragAndSnapsToSteps) {
    GameObject& o = make("volume");
    o.addComponent<AtlasSprite>().setSpriteName("bar_back");
    o.getComponent<AtlasSprite>()->setSize(400, 30);
    o.addComponent<UiCollider>();
    GameObject& fg = make("fill", &o);
    auto& fill = fg.addComponent<AtlasSprite>();
    fill.setSpriteName("bar_fill");
    fill.setSize(400, 30);
    auto& slider = o.addComponent<Slider>();
    // The slider shows its value through the fill amount of this sprite, so the test checks both
    // together.
    slider.foreground = Ref<SpriteWidget>(&fill);
    std::vector<float> seen;
    slider.changed.add([&](float v) { seen.push_back(v); });
    step();

    // The bar is 400 wide around its centre, so x = 100 is (100 + 200) / 400 = 0.75.
    down(screenOf(o, {100, 0})); // 3/4 along the bar
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
    EXPECT_NEAR(fill.fillAmount(), 0.75f, 1e-3f);
    move(screenOf(o, {-150, 0}));
    // The drag keeps hold of the slider outside its collider, and the value stops at exactly 0.
    move(screenOf(o, {-500, 0})); // beyond the end
    EXPECT_EQ(slider.value(), 0.f);
    up(screenOf(o, {-500, 0}));

    // Five steps make four intervals, so the possible values are 0, 0.25, 0.5, 0.75 and 1. The
    // press at -60 gives (-60 + 200) / 400 = 0.35, which is nearer to 0.25 than to 0.5.
    slider.numberOfSteps = 5;
    down(screenOf(o, {-60, 0})); // 0.35 → snaps to 0.25
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    up(screenOf(o, {-60, 0}));
    // Listeners must get the snapped value too, not the 0.35 under the pointer.
    EXPECT_FLOAT_EQ(seen.back(), 0.25f);
}

TEST_F(UiEvents, TextInputTakesTypedTextWhileFocused) {
    GameObject& o = make("nick");
    auto& label = o.addComponent<Label>();
    // The label starts without text, so the collider takes a fixed size instead of following the
    // widget.
    o.addComponent<UiCollider>().fitWidget = false;
    o.getComponent<UiCollider>()->size = {300, 60};
    auto& in = o.addComponent<TextInput>();
    in.characterLimit = 5;
    std::string submitted;
    in.submitted.add([&](const std::string& s) { submitted = s; });
    step();

    // Nothing has focus yet, so the text must be dropped and not kept for later.
    feed.next([](Input& i) { i.typed("ignored"); });
    step();
    EXPECT_EQ(in.value(), "");

    in.setSelected(true); // focus from code, as the nickname window does
    feed.next([](Input& i) { i.typed("Zoë"); });
    step();
    feed.next([](Input& i) { i.typed("\x01!?é"); }); // a control character never enters
    step();
    // The limit counts characters, not bytes: this value has five characters but six bytes, as ë
    // takes two.
    EXPECT_EQ(in.value(), "Zoë!?"); // five characters, the sixth is over the limit
    EXPECT_EQ(label.text(), "Zoë!?");

    for (int k = 0; k < 3; ++k) {
        // Press and release fall into the same frame, and the key must still count once. Three of
        // them remove ?, ! and ë in turn.
        feed.next([](Input& i) {
            i.keyChanged(Key::Backspace, true);
            i.keyChanged(Key::Backspace, false);
        });
        step();
    }
    EXPECT_EQ(in.value(), "Zo"); // the two-byte ë went as one character

    feed.next([](Input& i) {
        i.keyChanged(Key::Enter, true);
        i.keyChanged(Key::Enter, false);
    });
    step();
    // Enter hands over the text and also gives up the focus.
    EXPECT_EQ(submitted, "Zo");
    EXPECT_FALSE(in.isSelected());

    down(screenOf(o)); // a press gives focus back; a press elsewhere takes it
    up(screenOf(o));
    EXPECT_TRUE(in.isSelected());
    // The collider reaches 30 units up and down, so 300 is empty space.
    down(screenOf(o, {0, 300}));
    up(screenOf(o, {0, 300}));
    EXPECT_FALSE(in.isSelected());
}

// Clicks as the window system delivers them: SDL events through the input pump.
class UiEventsFromSdl : public UiEvents {
protected:
    SdlInputPump& pump = h.engine.addService(std::make_unique<SdlInputPump>(h.engine, input));

    // A press and its release that reach the pump in the same frame, and the frame after.
    void tap(sdl::Pointer via, Vec2 at) {
        // A fatal failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(sdl::pushTap(via, at));
        step();
        // The second frame leaves time for a release that takes effect one frame after its press.
        step();
    }
};

TEST_F(UiEventsFromSdl, AClickOrTapWithinOneFrameActsOnButtonsSlidersAndTextInputs) {
    // The three controls lie apart, so a tap reaches one of them: the button covers x from -450 to
    // -250, the bar 0 to 400, and the input lies 300 units from both in height.
    Button& b = makeButton("ok", {-350, 150});
    ButtonLog log(b);
    GameObject& bar = make("volume", nullptr, {200, 150});
    bar.addComponent<AtlasSprite>().setSpriteName("bar_back");
    bar.getComponent<AtlasSprite>()->setSize(400, 30);
    bar.addComponent<UiCollider>();
    auto& slider = bar.addComponent<Slider>();
    GameObject& nick = make("nick", nullptr, {0, -150});
    nick.addComponent<Label>();
    nick.addComponent<UiCollider>().fitWidget = false;
    nick.getComponent<UiCollider>()->size = {300, 60};
    auto& text = nick.addComponent<TextInput>();
    step();

    for (sdl::Pointer via : {sdl::Pointer::Mouse, sdl::Pointer::Finger}) {
        SCOPED_TRACE(sdl::pointerName(via));
        // The controls are reused for both pointers, so the record starts afresh for each.
        log.events.clear();
        tap(via, screenOf(b.gameObject()));
        // Hover reports may differ between mouse and finger, so they are left out. The ending
        // matches both "hover" and "unhover".
        std::erase_if(log.events, [](const std::string& e) { return e.ends_with("hover"); });
        EXPECT_EQ(log.events, (std::vector<std::string>{"press", "release", "click"}));
        // Not compared with Normal, because a pointer resting on the button may leave it in Hover.
        EXPECT_NE(b.state(), Button::State::Pressed);

        // Back to 0, so the 0.75 below must come from this pointer's tap and not from the round
        // before.
        slider.setValue(0);
        tap(via, screenOf(bar, {100, 0})); // 3/4 along the bar
        EXPECT_NEAR(slider.value(), 0.75f, 2e-3f);

        tap(via, screenOf(nick));
        EXPECT_TRUE(text.isSelected());
        tap(via, screenOf(nick, {0, 200})); // elsewhere
        EXPECT_FALSE(text.isSelected());
    }
}

} // namespace
} // namespace wa::test
