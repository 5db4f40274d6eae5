// UiModule: the UI widget toolkit's engine service.
// Provides: the sprite atlas (built-in art, drawn at first use) and the glyph atlas, text
// layout, the registry of UI roots, anchoring, touch and pointer events for widgets
// (press, click, hover, drag, select), the hit query the game's touch dispatcher uses,
// and drawing: every visible widget laid out and batched into few Canvas2D draw calls,
// with buffers reused from frame to frame.
// Does not: own the canvas (the render service's, found at the first frame unless one
// was given; without any nothing is drawn but layout still runs), read devices (Input).
// Depends on: core, render (Camera, Canvas2D), input, FreeType/HarfBuzz/fontconfig.
//
// Sections: resources, roots and queries, events, drawing.
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Canvas2D.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiGeometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wa {

class Camera;
class GameObject;
class UIRoot;
class UiCollider;
class Widget;

struct UiHit {
    GameObject* object = nullptr;
    UiCollider* collider = nullptr;
    Vec3 point{0}; // world point on the collider's plane
};

// The touch being dispatched, for handlers that need more than the notification.
struct UiTouchEvent {
    int fingerId = -1;
    Vec3 worldPosition{0}; // on the plane of the object it pressed
    ObjectRef pressed;
    bool clickCancelled = false; // a scroll view took the drag: no click on release
};

class UiModule : public EngineModule {
public:
    // Add it after the render service, so the HUD draws over the 3D image.
    explicit UiModule(Engine& engine, Canvas2D* canvas = nullptr);
    ~UiModule() override;

    // Resources
    void setCanvas(Canvas2D* canvas);
    Canvas2D* canvas() const { return canvas_; }
    SpriteAtlas& sprites(); // built at first use
    Sprite sprite(std::string_view name) { return sprites().find(name); }
    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& glyphAtlas() { return glyphs_; }
    TextLayout& textLayout() { return layout_; }
    const Font& defaultFont() const { return defaultFont_; }
    // The interface language (a word-table code such as "JA") for labels that name none.
    const std::string& language() const { return language_; }
    void setLanguage(std::string code) { language_ = std::move(code); }

    // Roots and queries
    void addRoot(UIRoot& root);
    void removeRoot(UIRoot& root);
    // The top-most collider on `layerMask` under a screen point, by a ray from `camera`
    // (only the roots it draws; null: every root with its own camera).
    bool raycast(const Camera* camera, Vec2 screen, std::uint32_t layerMask, UiHit& hit);
    // Runs anchoring and text layout now (the frame does it before events and drawing).
    void layout();

    // Events
    const UiTouchEvent& currentTouch() const { return current_; }
    UiTouchEvent& currentTouch() { return current_; }
    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object);

    // Drawing
    std::size_t drawCallsLastFrame() const { return drawCalls_; }
    std::size_t verticesLastFrame() const { return vertexCount_; }

    void uiEvents() override; // anchors, then touch and pointer events
    void hud() override;      // layout and submission

private:
    struct TouchState {
        int fingerId = -1;
        ObjectRef pressed, current;
        Ref<Camera> camera; // of the root it pressed in
        Vec2 start{0}, last{0};
        float pixelScale = 1;
        bool dragging = false, clickCancelled = false;
    };
    struct DrawItem {
        int rootDepth, panelDepth, panelSeq, depth, texture, seq;
        Widget* widget;
        float inherited;
        Vec2 origin, ax, ay;
        int clip[4]; // x, y, w, h; w <= 0 none
        std::uint64_t sortKey;
        bool operator<(const DrawItem& o) const;
        std::uint64_t key() const;
    };
    struct WalkState {
        float alpha;     // inherited, the object's own widget included
        float inherited; // inherited, without the object's own widget
        int panelDepth, panelSeq;
        int clip[4];
        Mat4 toScreen;
    };
    template <class Fn> void walk(UIRoot& root, Fn&& fn);
    template <class Fn>
    void walkObject(GameObject& o, WalkState s, UIRoot& root, int& seq, int& panelSeq, Fn& fn);
    void processTouches();
    void processHover();
    TouchState* touchState(int finger);
    template <class Fn> void dispatch(GameObject* target, bool bubble, Fn&& fn);
    bool pick(Vec2 screen, UiHit& hit, Camera** camera);
    void ensureTextures();
    void sortRoots();

    Engine& engine_;
    Canvas2D* canvas_ = nullptr;
    FontLibrary fonts_;
    GlyphAtlas glyphs_;
    TextLayout layout_;
    std::unique_ptr<SpriteAtlas> sprites_;
    Font defaultFont_{"DejaVu Sans:bold"};
    std::string language_;
    TextureId spriteTex_, glyphTex_;
    Canvas2D* texturesOf_ = nullptr;
    bool canvasLookedUp_ = false;

    std::vector<UIRoot*> roots_;
    std::array<TouchState, 10> touches_{};
    UiTouchEvent current_;
    ObjectRef hovered_, selected_;

    std::vector<DrawItem> items_;
    struct Call {
        int texture;
        int clip[4];
        std::size_t begin, end;
    };
    std::vector<Call> calls_;
    std::vector<Vertex2D> vertices_;
    std::size_t drawCalls_ = 0, vertexCount_ = 0;
};

} // namespace wa
