/*
 * Checks the geometry that UI widgets hand to the canvas, and where anchors and viewports end up
 * as the screen changes shape. A test builds objects under the HUD root, steps a frame and then
 * reads either the recorded vertices and clip rectangles or the resulting positions. Expected
 * corners come from the root camera through screenOf, so they are in the same screen pixels as the
 * vertices. The canvas is emptied at the start of a step, so changes to a widget must be followed
 * by a step before its drawing is inspected.
 */
#include "UiTestKit.h"

#include "platform/render/Camera.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/WidgetViewport.h"

#include <algorithm>
#include <cmath>

namespace wa::test {
namespace {

using WidgetDraw = UiFixture;

// Sums half the cross product of two edges for each group of three vertices. The absolute value
// makes winding irrelevant, but it also means overlapping triangles count twice, so a fill that
// drew over itself would come out too large. An empty list gives 0.
float triangleArea(const std::vector<Vertex2D>& v) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

TEST_F(WidgetDraw, PanelAndWidgetAlphaMultiplyDownTheTree) {
    GameObject& window = make("window");
    Panel& panel = window.addComponent<Panel>();
    panel.alpha = 0.5f;
    GameObject& group = make("group", &window);
    group.addComponent<Widget>().setAlpha(0.8f); // a container fades its children too
    GameObject& icon = make("icon", &group);
    auto& sprite = icon.addComponent<Sprite2D>();
    sprite.sprite = ui.sprite("white");
    sprite.color = Vec4(1, 0, 0, 0.5f);
    step();

    // The three factors are panel 0.5, group 0.8 and the sprite's own colour alpha 0.5, which give
    // 0.2. The same 0.2 must reach the vertices below, while red stays at 1 because fading touches
    // alpha only.
    EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.5f * 0.8f * 0.5f);
    const auto v = canvas.allVertices();
    // One quad is two triangles, so six vertices. The group's plain widget fades its child but
    // contributes no geometry of its own.
    ASSERT_EQ(v.size(), 6u);
    for (auto& vx : v) {
        EXPECT_FLOAT_EQ(vx.color.a, 0.2f);
        EXPECT_FLOAT_EQ(vx.color.r, 1.f);
    }

    panel.alpha = 0; // hidden windows draw nothing at all
    step();
    EXPECT_TRUE(canvas.allVertices().empty());
    EXPECT_FALSE(sprite.visible());
}

TEST_F(WidgetDraw, LinearFillCutsTheQuadAndItsUvs) {
    GameObject& o = make("bar", nullptr, {100, 50});
    auto& s = o.addComponent<Sprite2D>();
    s.sprite = ui.sprite("bar_fill");
    s.setSize(200, 40);
    const SpriteInfo& info = ui.sprites().info(s.sprite.index);
    // The sprite is centred on its object, so a size of 200 by 40 reaches 100 and 20 to either
    // side.
    const Vec2 lo = screenOf(o, {-100, -20}), hi = screenOf(o, {100, 20});

    struct Case {
        FillDirection dir;
        bool invert;
        float fill;
        Vec2 min, max; // expected fraction of the rectangle covered
    };
    const Case cases[] = {
        {FillDirection::Horizontal, false, 0.25f, {0, 0}, {0.25f, 1}},
        {FillDirection::Horizontal, true, 0.25f, {0.75f, 0}, {1, 1}},
        {FillDirection::Vertical, false, 0.5f, {0, 0}, {1, 0.5f}},
        {FillDirection::Vertical, true, 0.3f, {0, 0.7f}, {1, 1}},
    };
    for (const Case& c : cases) {
        s.fillDirection = c.dir;
        s.invertFill = c.invert;
        s.setFillAmount(c.fill);
        step();
        const auto v = canvas.allVertices();
        ASSERT_EQ(v.size(), 6u);
        Vec2 pmin(1e9f), pmax(-1e9f), uvmin(1e9f), uvmax(-1e9f);
        for (auto& vx : v) {
            pmin = glm::min(pmin, vx.position);
            pmax = glm::max(pmax, vx.position);
            uvmin = glm::min(uvmin, vx.uv);
            uvmax = glm::max(uvmax, vx.uv);
        }
        // The fractions are turned into pixels between the two corners. For the inverted
        // horizontal case the bar is centred on x 740 and runs from 640 to 840, so a quarter fill
        // must start at 640 + 0.75 * 200 = 790 and end at 840.
        const Vec2 wantMin = glm::mix(lo, hi, c.min), wantMax = glm::mix(lo, hi, c.max);
        EXPECT_NEAR(pmin.x, wantMin.x, 0.01f);
        EXPECT_NEAR(pmin.y, wantMin.y, 0.01f);
        EXPECT_NEAR(pmax.x, wantMax.x, 0.01f);
        EXPECT_NEAR(pmax.y, wantMax.y, 0.01f);
        // The texture is cut in the same proportion (v runs downwards in the atlas).
        const Vec2 uvSpan = glm::abs(info.uvMax - info.uvMin);
        // Only the spans are compared, as shares of the whole sprite's UV range. A quad that
        // shrank but kept its full UVs would squash the picture and give a ratio of 1 here instead
        // of 0.25.
        EXPECT_NEAR((uvmax.x - uvmin.x) / uvSpan.x, c.max.x - c.min.x, 1e-4f);
        EXPECT_NEAR((uvmax.y - uvmin.y) / uvSpan.y, c.max.y - c.min.y, 1e-4f);
    }
    // An empty bar must emit no vertices at all, not a quad of zero width.
    s.setFillAmount(0);
    step();
    EXPECT_TRUE(canvas.allVertices().empty());
}

TEST_F(WidgetDraw, RadialFillSweepsClockwiseFromTheTop) {
    GameObject& o = make("dial");
    auto& s = o.addComponent<Sprite2D>();
    s.sprite = ui.sprite("circle");
    s.setSize(100, 100);
    s.fillDirection = FillDirection::Radial360;
    const Vec2 c = screenOf(o);
    const float full = 100.f * 100.f; // screen pixels at 720p
    // On a square the sweep covers exact shares at the diagonals and the axes.
    for (float fill : {0.125f, 0.25f, 0.5f, 0.75f, 0.875f, 1.f}) {
        // Angle and area agree only at multiples of an eighth of a turn. At 0.125 the sweep is a
        // triangle with legs of 50 and 50, which is 1250 of 10000 pixels. A sixteenth of a turn
        // would cover about 0.052 of the square, not 0.0625, so such values cannot be used in this
        // list.
        s.setFillAmount(fill);
        step();
        const auto v = canvas.allVertices();
        EXPECT_NEAR(triangleArea(v) / full, fill, 1e-3f) << "fill " << fill;
    }
    // A quarter lies entirely in the top-right quadrant.
    s.setFillAmount(0.25f);
    step();
    // The centre and the points on the two axes belong to the quarter as well, so the bounds
    // include them with a little slack for rounding.
    for (auto& vx : canvas.allVertices()) {
        EXPECT_GE(vx.position.x, c.x - 1e-3f);
        EXPECT_GE(vx.position.y, c.y - 1e-3f);
    }
    // Inverted: the quarter lies top-left.
    s.invertFill = true;
    step();
    for (auto& vx : canvas.allVertices())
        EXPECT_LE(vx.position.x, c.x + 1e-3f);
}

TEST_F(WidgetDraw, SlicedSpriteKeepsItsBordersAtAnySize) {
    GameObject& o = make("frame");
    auto& s = o.addComponent<AtlasSprite>();
    s.setSpriteName("window");
    s.type = SpriteType::Sliced;
    s.setSize(400, 300);
    step();
    const auto v = canvas.allVertices();
    // Borders cut the sprite into a grid of three by three pieces, each a quad of six vertices, 54
    // in total.
    ASSERT_EQ(v.size(), 9u * 6u);
    // The bottom-left corner piece stays border-sized (28 virtual pixels, 1:1 on 720p).
    Vec2 lo(1e9f), hi(-1e9f);
    // This relies on the order of drawing: the first six vertices must be the bottom-left piece.
    // If the pieces were emitted in another order, these bounds would measure a different one.
    for (std::size_t i = 0; i < 6; ++i) {
        lo = glm::min(lo, v[i].position);
        hi = glm::max(hi, v[i].position);
    }
    EXPECT_NEAR(hi.x - lo.x, 28, 1e-3f);
    EXPECT_NEAR(hi.y - lo.y, 28, 1e-3f);
}

// Twenty icons alternate between two sprite names and each carries a label, which would take many
// calls if they were drawn object by object. The labels are one depth higher than the icons, so
// the glyphs can follow all the sprites in a single batch.
TEST_F(WidgetDraw, HudBatchesIntoOneCallPerTextureAndClip) {
    for (int i = 0; i < 20; ++i) {
        GameObject& o = make("icon", nullptr, {static_cast<float>(i * 30 - 300), 0});
        auto& s = o.addComponent<AtlasSprite>();
        s.setSpriteName(i % 2 ? "coin" : "star");
        GameObject& l = make("label", &o);
        auto& label = l.addComponent<Label>();
        label.setText("x" + std::to_string(i));
        label.depth = 1;
    }
    step();
    EXPECT_EQ(canvas.calls.size(), 2u); // sprites, then glyphs above them
    EXPECT_EQ(ui.drawCallsLastFrame(), 2u);

    // A clipping panel draws in its own batch with the clip set, then switches it off.
    GameObject& view = make("view");
    // Depth 1 places this panel after the HUD's own two batches, which is why its call is looked
    // up at index 2.
    auto& p = view.addComponent<Panel>();
    p.clipping = true;
    p.clipSize = {200, 100};
    p.depth = 1;
    make("inside", &view).addComponent<AtlasSprite>().setSpriteName("coin");
    step();
    ASSERT_EQ(canvas.calls.size(), 3u);
    // Indices 2 and 3 are the clip's width and height. At 720p a virtual pixel is a screen pixel,
    // so the panel's 200 by 100 arrives unscaled.
    EXPECT_EQ(canvas.calls[2].clip[2], 200);
    EXPECT_EQ(canvas.calls[2].clip[3], 100);
    // The canvas's own clip is the state left after the frame, unlike the copy stored with each
    // call. A width of 0 shows that the panel's clip does not leak into later drawing.
    EXPECT_EQ(canvas.clip[2], 0);
}

TEST_F(WidgetDraw, AnchorsReflowWhenTheAspectChanges) {
    GameObject& corner = make("corner");
    corner.addComponent<UiAnchor>().set(UiAnchor::Side::TopRight, {-50, -40});
    GameObject& left = make("left");
    left.addComponent<UiAnchor>().set(UiAnchor::Side::Left, {80, 0});
    step();
    // The root's origin is the screen centre, so the top-right corner is at (640, 360) and the
    // offset brings the object to (590, 320).
    EXPECT_NEAR(corner.localPosition().x, 640 - 50, 1e-3f);
    EXPECT_NEAR(corner.localPosition().y, 360 - 40, 1e-3f);
    EXPECT_NEAR(left.localPosition().x, -640 + 80, 1e-3f);

    root.camera()->setScreenSize(1000, 1000); // square window: 720 virtual pixels wide
    step();
    EXPECT_NEAR(corner.localPosition().x, 360 - 50, 1e-3f);
    EXPECT_NEAR(corner.localPosition().y, 360 - 40, 1e-3f);
    EXPECT_NEAR(left.localPosition().x, -360 + 80, 1e-3f);
    // The corner really is 50 and 40 screen-scaled pixels from the top right.
    const Vec2 s = screenOf(corner);
    // The height always stands for 720 virtual pixels, so on this screen one of them is 1000 /
    // 720, about 1.39 screen pixels, and the offset of 50 becomes about 69.4.
    EXPECT_NEAR(1000 - s.x, 50 * 1000.f / 720, 0.01f);
    EXPECT_NEAR(1000 - s.y, 40 * 1000.f / 720, 0.01f);

    // Between reflows the object may be moved (tweens); it is not pulled back.
    corner.setLocalPosition({0, 0, 0});
    step();
    EXPECT_EQ(corner.localPosition().x, 0);
}

TEST_F(WidgetDraw, AViewportFollowsItsAnchoredWidgetAtAnyAspect) {
    GameObject& frame = make("frame");
    frame.addComponent<Widget>().setSize(200, 200);
    // The offset places the frame's centre: 100 of each value is half the frame's size, which
    // leaves margins of 16 on the right and 80 at the top.
    frame.addComponent<UiAnchor>().set(UiAnchor::Side::TopRight, {-116, -180});
    Camera& map = h.scene().createObject("map").addComponent<Camera>();
    auto& follow = frame.addComponent<WidgetViewport>();
    follow.view = Ref<Camera>(&map);
    follow.uiCamera = Ref<Camera>(root.camera());
    // Before the anchor has placed the frame, the camera keeps the viewport it was built with.
    map.rect = {0.7f, 0.6f, 0.2f, 0.3f};
    step();
    EXPECT_FLOAT_EQ(map.rect.x, 0.7f);
    EXPECT_FLOAT_EQ(map.rect.height, 0.3f);
    for (const auto& [w, hgt] :
         {std::pair{1280, 720}, std::pair{1680, 720}, std::pair{1024, 768}}) {
        root.camera()->setScreenSize(w, hgt);
        step();                                         // the anchor places the frame
        step();                                         // the viewport follows it
        const float px = static_cast<float>(hgt) / 720; // screen pixels per virtual pixel
        const ViewportRect r = map.rect;
        // The viewport is stored as fractions of the screen, so it is multiplied back into pixels.
        // At 1024 by 768 a virtual pixel is 1.067 screen pixels and the frame measures 213.3, and
        // the tolerance of half a pixel leaves room for rounding.
        EXPECT_NEAR(r.width * static_cast<float>(w), 200 * px, 0.5f) << w;
        EXPECT_NEAR(r.height * static_cast<float>(hgt), 200 * px, 0.5f) << w;
        // Its right edge 16 virtual pixels in from the screen's, its top 80 down.
        EXPECT_NEAR((1 - r.x - r.width) * static_cast<float>(w), 16 * px, 0.5f) << w;
        // The rectangle's y counts up from the bottom, so the gap at the top is what remains after
        // y and height.
        EXPECT_NEAR((1 - r.y - r.height) * static_cast<float>(hgt), 80 * px, 0.5f) << w;
    }
}

TEST_F(WidgetDraw, RootScaleMakesOneUnitOneVirtualPixel) {
    step();
    // The scale of 2 / 720 makes 720 virtual pixels two world units high, the height the camera
    // shows.
    EXPECT_NEAR(root.gameObject().localScale().x, 2.f / 720, 1e-7f);
    GameObject& o = make("o", nullptr, {100, 0});
    step();
    EXPECT_NEAR(screenOf(o).x - 640, 100 * (720.f / 720), 1e-3f);
    root.camera()->setScreenSize(1920, 1080);
    // No step is taken after the resize. The root's scale depends on the height of 720 virtual
    // pixels and stays put, so the camera's projection alone turns 100 into 100 * 1080 / 720 =
    // 150.
    EXPECT_NEAR(screenOf(o).x - 960, 150, 1e-3f);
    EXPECT_FLOAT_EQ(root.pixelScale(), 1.5f);
}

} // namespace
} // namespace wa::test
