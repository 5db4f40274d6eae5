// Widget: a drawable rectangle of the UI, a component on a GameObject under a UIRoot.
// Sizes are whole virtual pixels of the root (720 high); the pivot places the rectangle
// around the object's origin ((0,0) bottom left, (0.5,0.5) centre). The alpha of a widget
// and of every Panel and Widget above it multiply (finalAlpha). Depth orders drawing
// inside one panel. A plain Widget draws nothing: a container whose alpha fades its
// children and whose size colliders and anchors can follow.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace wa {

class UiGeometry;
class UiModule;

class Widget : public UiElement {
public:
    Widget() : UiElement(Kind::Widget) {}
    Vec4 color{1};    // straight RGBA; alpha also fades the children
    int depth = 0;    // larger draws later (on top) within its panel
    Vec2 pivot{0.5f}; // (0,0) bottom left … (1,1) top right

    int width() const { return width_; }
    int height() const { return height_; }
    virtual void setWidth(int w) { width_ = w < 0 ? 0 : w; }
    virtual void setHeight(int h) { height_ = h < 0 ? 0 : h; }
    void setSize(int w, int h) {
        setWidth(w);
        setHeight(h);
    }
    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    // Local rectangle in virtual pixels.
    Vec2 rectMin() const {
        return -pivot * Vec2(static_cast<float>(width_), static_cast<float>(height_));
    }
    Vec2 rectMax() const {
        return rectMin() + Vec2(static_cast<float>(width_), static_cast<float>(height_));
    }

    // Alpha with every panel and widget above multiplied in, as of the last UI pass.
    float finalAlpha() const { return finalAlpha_; }
    bool visible() const { return finalAlpha_ > 0.001f; }

    // Drawing, called by the UI module: which texture (0 sprites, 1 glyphs), an optional
    // layout step before the glyph texture is uploaded, then the vertices.
    virtual int textureSlot() const { return 0; }
    virtual void prepare(UiModule&, float /*pixelScale*/) {}
    virtual void fill(UiGeometry&, UiModule&) const {}

protected:
    int width_ = 100, height_ = 100;

private:
    friend class UiModule;
    float finalAlpha_ = 1;
};

} // namespace wa
