// SpriteWidget: the drawing shared by AtlasSprite and Sprite2D: a sprite stretched over
// the widget rectangle (Simple, which honours the fill amount) or nine-sliced with the
// sprite's borders (Sliced), tinted by the colour.
// Fill: horizontal (from the left), vertical (from the bottom) or radial 360 (clockwise
// from the top); `invertFill` starts from the other side or turns the other way.
#pragma once

#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Widget.h"

namespace wa {

enum class SpriteType { Simple, Sliced };
enum class FillDirection { Horizontal, Vertical, Radial360 };

class SpriteWidget : public Widget {
public:
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invertFill = false;

    float fillAmount() const { return fill_; }
    void setFillAmount(float f) { fill_ = f < 0 ? 0 : f > 1 ? 1 : f; }

    virtual Sprite currentSprite() const = 0;
    // Width and height become the sprite's natural size.
    void makePixelPerfect();

    void fill(UiGeometry& g, UiModule& ui) const override;

private:
    void fillSimple(UiGeometry& g, const SpriteInfo& s) const;
    void fillSliced(UiGeometry& g, const SpriteInfo& s) const;
    void fillRadial(UiGeometry& g, const SpriteInfo& s) const;
    float fill_ = 1;
};

} // namespace wa
