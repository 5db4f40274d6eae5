/*
 * Turns the current sprite into quads and triangles for the UiGeometry. fill chooses the path:
 * sliced sprites ignore the fill amount, a full one is a single quad, an empty one draws nothing,
 * and the rest goes to fillSimple or fillRadial. Those two cut positions and uvs in the same
 * proportion, so the picture is cropped, not squeezed.
 */
#include "platform/ui/SpriteWidget.h"

#include "platform/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace wa {

// Without a sprite the size stays as it is.
void SpriteWidget::makePixelPerfect() {
    if (const Sprite s = currentSprite()) {
        const Vec2 size = s.atlas->info(s.index).size;
        setSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    }
}

void SpriteWidget::fill(UiGeometry& g, UiModule&) const {
    const Sprite s = currentSprite();
    if (!s || width_ <= 0 || height_ <= 0) return;
    const SpriteInfo& info = s.atlas->info(s.index);
    if (type == SpriteType::Sliced)
        fillSliced(g, info);
    else if (fill_ >= 1)
        g.quad(rectMin(), rectMax(), info.uvMin, info.uvMax, color);
    else if (fill_ > 0)
        fillDirection == FillDirection::Radial360 ? fillRadial(g, info) : fillSimple(g, info);
}

void SpriteWidget::fillSimple(UiGeometry& g, const SpriteInfo& s) const {
    Vec2 min = rectMin(), max = rectMax(), uvMin = s.uvMin, uvMax = s.uvMax;
    const int axis = fillDirection == FillDirection::Horizontal ? 0 : 1;
    if (!invertFill) {
        // At fill 0.25 a widget 100 wide keeps its left 25 and the left quarter of the uv range.
        max[axis] = min[axis] + (max[axis] - min[axis]) * fill_;
        uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * fill_;
    } else {
        min[axis] = max[axis] - (max[axis] - min[axis]) * fill_;
        uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * fill_;
    }
    g.quad(min, max, uvMin, uvMax, color);
}

void SpriteWidget::fillRadial(UiGeometry& g, const SpriteInfo& s) const {
    // A fan from the centre through the rectangle's boundary: the start (top middle),
    // every corner the sweep passes, and where the sweep ends.
    const Vec2 min = rectMin(), max = rectMax(), c = (min + max) * 0.5f, h = (max - min) * 0.5f;
    // Divides by the widget size, relying on fill having turned away empty rectangles.
    auto uvAt = [&](Vec2 p) { return s.uvMin + (p - min) / (max - min) * (s.uvMax - s.uvMin); };
    const float dir = invertFill ? -1.f : 1.f; // clockwise sweep seen on screen
    // Follows a ray from the centre to whichever side it meets first; a ray parallel to a side
    // gets a huge distance for it, so the other one wins.
    auto boundary = [&](float sweepDeg) {
        const float a = glm::radians(90.f - dir * sweepDeg);
        const Vec2 d(std::cos(a), std::sin(a));
        const float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    const float corner = glm::degrees(std::atan2(h.y, h.x));
    // Ascending sweep angles of the corners, 45, 135, 225 and 315 for a square. The rectangle's
    // symmetry makes them hold for both directions.
    const float cornerSweeps[4] = {90 - corner, 90 + corner, 270 - corner, 270 + corner};
    const float end = fill_ * 360.f;
    Vec2 prev = boundary(0);
    for (float cs : cornerSweeps) {
        // At fill 0.25 on a square, end is 90: the corner at 45 gives one triangle, 135 stops the
        // loop, and the closing triangle runs to the middle of the side.
        if (cs >= end) break;
        const Vec2 p = boundary(cs);
        g.triangle(c, prev, p, uvAt(c), uvAt(prev), uvAt(p), color);
        prev = p;
    }
    const Vec2 last = boundary(end);
    g.triangle(c, prev, last, uvAt(c), uvAt(prev), uvAt(last), color);
}

void SpriteWidget::fillSliced(UiGeometry& g, const SpriteInfo& s) const {
    const Vec2 min = rectMin(), max = rectMax(), size = max - min;
    // Borders shrink evenly when the widget is smaller than both borders together.
    Vec2 b0(s.border.x, s.border.y), b1(s.border.z, s.border.w);
    for (int a = 0; a < 2; ++a)
        if (b0[a] + b1[a] > size[a] && b0[a] + b1[a] > 0) {
            // Borders of 20 and 20 on a width of 30 give k = 0.75, so 15 each and no middle.
            const float k = size[a] / (b0[a] + b1[a]);
            b0[a] *= k;
            b1[a] *= k;
        }
    const Vec2 uvPerPx = (s.uvMax - s.uvMin) / s.size;
    const float xs[4] = {min.x, min.x + b0.x, max.x - b1.x, max.x};
    const float ys[4] = {min.y, min.y + b0.y, max.y - b1.y, max.y};
    // The uvs use the unshrunk borders, so a shrunken border still shows its whole artwork, scaled
    // down.
    const float us[4] = {s.uvMin.x, s.uvMin.x + s.border.x * uvPerPx.x,
                         s.uvMax.x - s.border.z * uvPerPx.x, s.uvMax.x};
    const float vs[4] = {s.uvMin.y, s.uvMin.y + s.border.y * uvPerPx.y,
                         s.uvMax.y - s.border.w * uvPerPx.y, s.uvMax.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area, as with a zero border or when the borders meet.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            g.quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                   color);
        }
}

} // namespace wa
