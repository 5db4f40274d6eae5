// UiGeometry: the vertex sink a widget fills while the UI module draws it. Widgets speak
// their own local virtual pixels; the sink maps them to screen pixels with the widget's
// transform and multiplies colours with the widget's inherited alpha.
#pragma once

#include "platform/render/Canvas2D.h"

#include <vector>

namespace wa {

class UiGeometry {
public:
    explicit UiGeometry(std::vector<Vertex2D>& out) : out_(out) {}

    // Screen = origin + x·axisX + y·axisY for a local point (x, y).
    void setTransform(Vec2 origin, Vec2 axisX, Vec2 axisY) {
        origin_ = origin;
        ax_ = axisX;
        ay_ = axisY;
    }
    void setAlpha(float alpha) { alpha_ = alpha; }
    float alpha() const { return alpha_; }
    Vec2 toScreen(Vec2 local) const { return origin_ + ax_ * local.x + ay_ * local.y; }

    void triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, const Vec4& color) {
        const Vec4 col(Vec3(color), color.a * alpha_);
        out_.push_back({toScreen(a), ua, col});
        out_.push_back({toScreen(b), ub, col});
        out_.push_back({toScreen(c), uc, col});
    }
    // Axis-aligned local rectangle; uvMin belongs to `min` (bottom left).
    void quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Vec4& color) {
        const Vec2 b(max.x, min.y), d(min.x, max.y);
        const Vec2 ub(uvMax.x, uvMin.y), ud(uvMin.x, uvMax.y);
        triangle(min, b, max, uvMin, ub, uvMax, color);
        triangle(min, max, d, uvMin, uvMax, ud, color);
    }

private:
    std::vector<Vertex2D>& out_;
    Vec2 origin_{0}, ax_{1, 0}, ay_{0, 1};
    float alpha_ = 1;
};

} // namespace wa
