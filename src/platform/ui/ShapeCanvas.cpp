/*
 * Rasterises shapes by handing a bounding box and a signed distance function (negative inside) to
 * fill, which turns distance into coverage and blends the paint into px_. Shapes compose in call
 * order: a later one covers earlier ones, and an erase paint cuts only what is already there.
 * exportRgba8 reads the buffer without changing it, so drawing can go on afterwards.
 */
#include "platform/ui/ShapeCanvas.h"

#include <algorithm>
#include <cmath>

namespace wa {

namespace {

// Clamping t to the segment measures points beyond an end to that end point, which gives lines
// their round caps. A zero-length segment takes t = 0 and acts as a point.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}

// Folds p into one quadrant against a box inset by r. With half size (10, 5), r = 2 and p at the
// centre, q is (-8, -3) and the result is -3 - 2 = -5, the distance to the nearest side.
float roundRectSdf(Vec2 p, Vec2 min, Vec2 max, float r) {
    const Vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // A radius above half the shorter side would turn the inset box inside out; capped, it gives a
    // pill.
    r = std::min(r, std::min(half.x, half.y));
    const Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// The nearest edge gives the size of the distance, an even-odd crossing count its sign. j starts
// at the last point, so the outline closes itself.
float polygonSdf(Vec2 p, const std::vector<Vec2>& v) {
    float d = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, segmentDistance(p, v[j], v[i]));
        // Comparing both ends with the same strict test counts a vertex on the ray once and skips
        // horizontal edges, so the division below never meets a zero height.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

} // namespace

// Beyond its ends a gradient holds the end colour, and one without length gives c0. Linear from
// (0, 0) to (10, 0), the point (2.5, 7) gives t = 25 / 100 = 0.25.
Vec4 Paint::at(Vec2 q) const {
    switch (kind) {
    case Kind::Solid:
        return c0;
    case Kind::Linear: {
        const Vec2 d = p1 - p0;
        const float len2 = glm::dot(d, d);
        const float t = len2 > 0 ? std::clamp(glm::dot(q - p0, d) / len2, 0.f, 1.f) : 0.f;
        return glm::mix(c0, c1, t);
    }
    case Kind::Radial: {
        const float t = p1.x > 0 ? std::clamp(glm::length(q - p0) / p1.x, 0.f, 1.f) : 0.f;
        return glm::mix(c0, c1, t);
    }
    }
    return c0;
}

// Pixel sizes round up, so 10.5 units at scale 1.5 become 16 pixels. px_ is sized from pw_ and
// ph_, which must stay declared before it.
ShapeCanvas::ShapeCanvas(float width, float height, float scale)
    : w_(width), h_(height), scale_(scale),
      pw_(std::max(1, static_cast<int>(std::ceil(width * scale)))),
      ph_(std::max(1, static_cast<int>(std::ceil(height * scale)))),
      px_(static_cast<std::size_t>(pw_ * ph_), Vec4(0)) {}

// Clips the box to the canvas, so shapes may hang over its edges. The sdf must return sprite
// units, since it is compared with the ramp.
template <class Sdf> void ShapeCanvas::fill(Vec2 min, Vec2 max, const Sdf& sdf, const Paint& p) {
    const float ramp = std::max(1.f / scale_, p.softness); // units over which coverage rises
    min -= Vec2(ramp);
    max += Vec2(ramp);
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * scale_)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * scale_)));
    const int x1 = std::min(pw_, static_cast<int>(std::ceil(max.x * scale_)));
    const int y1 = std::min(ph_, static_cast<int>(std::ceil(max.y * scale_)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec2 q{(static_cast<float>(x) + 0.5f) / scale_,
                         (static_cast<float>(y) + 0.5f) / scale_};
            // Coverage is 0.5 on the outline, 1 half a ramp inside and 0 half a ramp outside. With
            // a ramp of 2, a distance of 0.5 gives 0.25.
            const float k = std::clamp(0.5f - sdf(q) / ramp, 0.f, 1.f);
            if (k <= 0) continue;
            Vec4& d = px_[static_cast<std::size_t>(y * pw_ + x)];
            // Scaling all four channels keeps the pixel premultiplied; the paint's colour plays no
            // part.
            if (p.erase) {
                d *= 1 - k;
                continue;
            }
            const Vec4 c = p.at(q);
            const float a = c.a * k;
            // Premultiplied source-over: opaque red at half coverage on opaque white gives (1,
            // 0.5, 0.5, 1).
            d = Vec4(Vec3(c) * a, a) + d * (1 - a);
        }
}

void ShapeCanvas::circle(Vec2 c, float r, const Paint& p) {
    fill(
        c - Vec2(r), c + Vec2(r), [=](Vec2 q) { return glm::length(q - c) - r; }, p);
}

void ShapeCanvas::ellipse(Vec2 c, Vec2 radii, const Paint& p) {
    // Scaled-circle distance: exact enough for the gentle ellipses of the art.
    const float m = std::min(radii.x, radii.y);
    // Division by the radii maps to a unit circle, and m brings the result back to units. Along
    // the longer axis it understates the distance, so the edge is softer there.
    fill(
        c - radii, c + radii, [=](Vec2 q) { return (glm::length((q - c) / radii) - 1) * m; }, p);
}

// r is the middle of the band: r = 10 with thickness 4 paints from 8 to 12.
void ShapeCanvas::ring(Vec2 c, float r, float thickness, const Paint& p) {
    const float h = thickness * 0.5f;
    fill(
        c - Vec2(r + h), c + Vec2(r + h),
        [=](Vec2 q) { return std::abs(glm::length(q - c) - r) - h; }, p);
}

void ShapeCanvas::pie(Vec2 c, float r, float fromDeg, float toDeg, const Paint& p) {
    const float a0 = glm::radians(fromDeg), a1 = glm::radians(toDeg);
    const Vec2 e0 = c + Vec2(std::cos(a0), std::sin(a0)) * r;
    const Vec2 e1 = c + Vec2(std::cos(a1), std::sin(a1)) * r;
    fill(
        c - Vec2(r), c + Vec2(r),
        [=](Vec2 q) {
            const Vec2 d = q - c;
            float ang = std::atan2(d.y, d.x);
            // atan2 gives -180 to 180 degrees, so turns are added until the angle reaches the
            // start. In a pie from 300 to 360, a point at -45 becomes 315 and counts as inside.
            while (ang < a0)
                ang += glm::two_pi<float>();
            const bool inAngle = ang <= a1;
            const float disc = glm::length(d) - r;
            if (inAngle) {
                const float edges = std::min(segmentDistance(q, c, e0), segmentDistance(q, c, e1));
                // The larger value intersects disc and wedge, so coverage also ramps along the two
                // straight edges.
                return std::max(disc, -edges);
            }
            return std::min(segmentDistance(q, c, e0), segmentDistance(q, c, e1));
        },
        p);
}

void ShapeCanvas::roundRect(Vec2 min, Vec2 max, float radius, const Paint& p) {
    fill(
        min, max, [=](Vec2 q) { return roundRectSdf(q, min, max, radius); }, p);
}

// The absolute distance turns the outline into a band, half inside and half outside the rectangle,
// hence the box grown by h.
void ShapeCanvas::roundRectStroke(Vec2 min, Vec2 max, float radius, float thickness,
                                  const Paint& p) {
    const float h = thickness * 0.5f;
    fill(
        min - Vec2(h), max + Vec2(h),
        [=](Vec2 q) { return std::abs(roundRectSdf(q, min, max, radius)) - h; }, p);
}

void ShapeCanvas::polygon(std::initializer_list<Vec2> points, const Paint& p) {
    polygon(std::vector<Vec2>(points), p);
}

void ShapeCanvas::polygon(const std::vector<Vec2>& points, const Paint& p) {
    if (points.size() < 3) return;
    Vec2 min(1e30f), max(-1e30f);
    for (auto& v : points) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    fill(
        min, max, [&points](Vec2 q) { return polygonSdf(q, points); }, p);
}

void ShapeCanvas::line(Vec2 a, Vec2 b, float width, const Paint& p) {
    const float h = width * 0.5f;
    fill(
        glm::min(a, b) - Vec2(h), glm::max(a, b) + Vec2(h),
        [=](Vec2 q) { return segmentDistance(q, a, b) - h; }, p);
}

// Takes the minimum over the segments within one fill, so a translucent paint is not blended twice
// where they join.
void ShapeCanvas::polyline(std::initializer_list<Vec2> points, float width, const Paint& p) {
    const std::vector<Vec2> v(points);
    if (v.size() < 2) return;
    const float h = width * 0.5f;
    Vec2 min(1e30f), max(-1e30f);
    for (auto& q : v) {
        min = glm::min(min, q);
        max = glm::max(max, q);
    }
    fill(
        min - Vec2(h), max + Vec2(h),
        [&v, h](Vec2 q) {
            float d = 1e30f;
            for (std::size_t i = 1; i < v.size(); ++i)
                d = std::min(d, segmentDistance(q, v[i - 1], v[i]));
            return d - h;
        },
        p);
}

// dstStride is in bytes. Just pixelWidth() * 4 bytes of each row are written, so dst may point
// into a larger image.
void ShapeCanvas::exportRgba8(std::uint8_t* dst, int dstStride) const {
    // Straight colour of every pixel, then bleed colour into empty pixels (two passes).
    std::vector<Vec4> s(px_.size());
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Vec4& p = px_[i];
        s[i] = p.a > 1e-4f ? Vec4(Vec3(p) / p.a, p.a) : Vec4(0);
    }
    // Each pass reads s and writes next, so colour spreads one pixel per pass whatever the scan
    // order. Bled pixels keep alpha 0.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec4> next = s;
        for (int y = 0; y < ph_; ++y)
            for (int x = 0; x < pw_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * pw_ + x);
                if (s[i].a > 1e-4f) continue;
                Vec3 sum(0);
                float n = 0;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= pw_ || ny[k] >= ph_) continue;
                    const Vec4& q = s[static_cast<std::size_t>(ny[k] * pw_ + nx[k])];
                    // Accepts drawn neighbours, black ones included, and empty ones coloured by
                    // the pass before.
                    if (q.a > 1e-4f || glm::length(Vec3(q)) > 0) {
                        sum += Vec3(q);
                        n += 1;
                    }
                }
                if (n > 0) next[i] = Vec4(sum / n, 0);
            }
        s.swap(next);
    }
    auto to8 = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    for (int y = 0; y < ph_; ++y) {
        // Canvas row 0 is the bottom one and lands in the last row of dst.
        std::uint8_t* row = dst + static_cast<std::ptrdiff_t>(ph_ - 1 - y) * dstStride;
        for (int x = 0; x < pw_; ++x) {
            const Vec4& c = s[static_cast<std::size_t>(y * pw_ + x)];
            row[x * 4 + 0] = to8(c.r);
            row[x * 4 + 1] = to8(c.g);
            row[x * 4 + 2] = to8(c.b);
            row[x * 4 + 3] = to8(c.a);
        }
    }
}

} // namespace wa
