#include "platform/gui/ImmediateGui.h"
#include "EngineHarness.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa::test {
namespace {

class CountingCanvas : public Canvas2D {
public:
    std::vector<std::size_t> draws; // vertex counts
    std::vector<TextureId> textures;
    std::uint32_t next = 1;
    TextureId createTexture(int, int, const std::uint8_t*) override { return TextureId{next++}; }
    void updateTexture(TextureId, int, int, int, int, const std::uint8_t*) override {}
    void draw(TextureId t, const Vertex2D*, std::size_t n) override {
        draws.push_back(n);
        textures.push_back(t);
    }
    void setClip(int, int, int, int) override {}
    std::size_t drawCallsThisFrame() const override { return draws.size(); }
};

// The debug console's use: skin, depth, an area with a scroll view and a label, and a
// loose label.
class Console : public Component {
public:
    ImmediateGui* gui = nullptr;
    Vec2 scroll{0};
    std::string text = "Log: first\nWarning: second\n";
    Vec2 shown{-1};
    void onGui() override {
        GuiSkin skin;
        skin.areaBackground = {0, 0, 0, 0.5f};
        gui->setSkin(skin);
        gui->setDepth(-10000);
        gui->beginArea({0, 5, gui->screenWidth(), gui->screenHeight() / 2});
        scroll = gui->beginScrollView(scroll);
        gui->label(text);
        gui->endScrollView();
        gui->endArea();
        gui->label("FPS = 60");
    }
};

TEST(ImmediateGui, HeadlessRunsTakeEveryCallAsANoOp) {
    EngineHarness h;
    h.engine.addService(std::make_unique<RenderService>(h.engine)); // null backend
    auto& gui = h.engine.addService(std::make_unique<ImmediateGui>(h.engine));
    auto& c = h.scene().createObject("console").addComponent<Console>();
    c.gui = &gui;
    h.run(0.2);
    EXPECT_FALSE(gui.active());
    EXPECT_EQ(gui.drawCallsLastFrame(), 0u);
    EXPECT_EQ(c.scroll, Vec2(0));
}

TEST(ImmediateGui, DrawsTheConsoleAndHandsBackTheScrollPosition) {
    EngineHarness h;
    CountingCanvas canvas;
    auto& gui = h.engine.addService(std::make_unique<ImmediateGui>(h.engine, &canvas));
    auto& c = h.scene().createObject("console").addComponent<Console>();
    c.gui = &gui;
    for (int i = 0; i < 200; ++i)
        c.text += "Log: line " + std::to_string(i) + "\n";
    h.step();
    canvas.draws.clear();
    h.step();
    EXPECT_GT(gui.drawCallsLastFrame(), 0u);
    ASSERT_FALSE(canvas.draws.empty());
    for (std::size_t n : canvas.draws)
        EXPECT_EQ(n % 3, 0u);                         // whole triangles
    EXPECT_EQ(canvas.textures.front(), TextureId{1}); // the font texture

    c.scroll.y = 1e10f; // jump to the newest line
    h.step();
    h.step();
    h.step();
    EXPECT_GT(c.scroll.y, 1000.f); // scrolled down, as far as the text goes
    EXPECT_LT(c.scroll.y, 1e9f);   // and the position read back is the real one
    EXPECT_FALSE(gui.active());    // the frame closes after the GUI pass
}

} // namespace
} // namespace wa::test
