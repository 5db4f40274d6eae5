// ImmediateGui: the immediate-mode GUI the debug console draws with, on Dear ImGui.
// Provides: inside onGui(), a skin (style colours and text size), a depth (lower draws in
// front), layout areas at screen rectangles, scroll views that hand their position back,
// and labels; the frame is opened before the onGui pass and drawn through Canvas2D after
// it, over the HUD, with the pointer (or finger 0) as the mouse.
// Does not: keyboard or text entry; its own window or GL state (the render service's
// canvas draws it). Without a canvas that draws images (headless runs) every call is a
// no-op.
// Depends on: Dear ImGui (libimgui), platform/render, platform/input, fontconfig (font).
// Coordinates: screen pixels from the top left, as immediate-mode layouts are written.
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Canvas2D.h"

#include <string>
#include <string_view>
#include <vector>

struct ImGuiContext;
struct ImDrawList;

namespace wa {

struct GuiSkin {
    Vec4 text{0.92f, 0.95f, 1.f, 1};
    Vec4 areaBackground{0, 0, 0, 0}; // behind every layout area
    Vec4 scrollBackground{0, 0, 0, 0.45f};
    Vec4 scrollbar{0.55f, 0.6f, 0.7f, 0.8f};
    float fontSize = 16; // pixels
};

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0; // pixels from the top left
};

class ImmediateGui : public EngineModule {
public:
    // With no canvas it takes the render service's, if that one draws images.
    explicit ImmediateGui(Engine& engine, Canvas2D* canvas = nullptr);
    ~ImmediateGui() override;
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // True between the opening of the frame and its drawing, when anything is drawn.
    bool active() const { return open_; }
    float screenWidth() const { return screen_.x; }
    float screenHeight() const { return screen_.y; }

    // Calls for onGui().
    void setSkin(const GuiSkin& skin);
    void setDepth(int depth);
    void beginArea(const GuiRect& rect);
    void endArea();
    Vec2 beginScrollView(Vec2 scroll); // returns the position shown (user scrolling applied)
    void endScrollView();
    void label(std::string_view text);

    std::size_t drawCallsLastFrame() const { return drawCalls_; }

    void guiBegin() override; // opens the frame
    void gui() override;      // draws it

private:
    struct WindowDepth {
        std::string name;
        int depth;
    };
    void ensureCanvas();
    void applySkin();
    void openWindow(const GuiRect& rect, bool inputs, bool background);
    void submit();

    Engine& engine_;
    Canvas2D* canvas_;
    bool lookedUp_ = false;
    ImGuiContext* context_ = nullptr;
    TextureId fontTexture_;
    Canvas2D* fontTextureOf_ = nullptr;
    bool open_ = false;
    Vec2 screen_{1280, 720};
    GuiSkin skin_;
    int depth_ = 0, windows_ = 0, scrolls_ = 0;
    bool inArea_ = false, inLooseWindow_ = false;
    std::vector<WindowDepth> depths_;
    std::vector<Vec2> shownScroll_; // per scroll view, the position handed back last frame
    std::vector<ImDrawList*> lists_;
    std::vector<Vertex2D> vertices_;
    std::size_t drawCalls_ = 0;
};

} // namespace wa
