// ShapeCanvas: a small anti-aliased vector rasteriser for the procedural UI art.
// Provides: filled and stroked circles, rings, pie sectors, rounded rectangles, polygons
// and capsule lines, painted with a solid colour or a linear or radial gradient, with an
// optional soft edge (glows, shadows) and an erase mode (cut-outs). Shapes are evaluated as
// signed distances per pixel inside their bounds, so edges get one pixel of coverage ramp.
// Does not: text, images, textures on the GPU (see SpriteAtlas).
// Coordinates are sprite units with (0,0) at the bottom left and y up; `scale` pixels per
// unit. Pixels are premultiplied RGBA floats until exported.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace wa {

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Vec4 c0{1}, c1{1};  // straight-alpha colours: solid uses c0
    Vec2 p0{0}, p1{0};  // linear: from p0 (c0) to p1 (c1); radial: centre p0, radius p1.x
    float softness = 0; // width in units of a soft edge; 0 is a crisp anti-aliased edge
    bool erase = false; // removes coverage instead of painting

    static Paint solid(Vec4 c) { return {Kind::Solid, c, c, {}, {}, 0, false}; }
    static Paint linear(Vec2 a, Vec4 ca, Vec2 b, Vec4 cb) {
        return {Kind::Linear, ca, cb, a, b, 0, false};
    }
    static Paint radial(Vec2 centre, float radius, Vec4 inner, Vec4 outer) {
        return {Kind::Radial, inner, outer, centre, {radius, 0}, 0, false};
    }
    static Paint cut() { return {Kind::Solid, Vec4(0), Vec4(0), {}, {}, 0, true}; }
    Paint soft(float s) const {
        Paint p = *this;
        p.softness = s;
        return p;
    }
    Vec4 at(Vec2 q) const;
};

class ShapeCanvas {
public:
    ShapeCanvas(float width, float height, float scale);

    float width() const { return w_; }
    float height() const { return h_; }
    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }

    void circle(Vec2 c, float r, const Paint& p);
    void ring(Vec2 c, float r, float thickness, const Paint& p);
    // Sector of a disc between two angles in degrees (0 = +x, counter-clockwise).
    void pie(Vec2 c, float r, float fromDeg, float toDeg, const Paint& p);
    void roundRect(Vec2 min, Vec2 max, float radius, const Paint& p);
    void roundRectStroke(Vec2 min, Vec2 max, float radius, float thickness, const Paint& p);
    void polygon(std::initializer_list<Vec2> points, const Paint& p);
    void polygon(const std::vector<Vec2>& points, const Paint& p);
    void line(Vec2 a, Vec2 b, float width, const Paint& p); // round caps
    void polyline(std::initializer_list<Vec2> points, float width, const Paint& p);
    void ellipse(Vec2 c, Vec2 radii, const Paint& p);

    // Rows top to bottom, straight alpha; the colour of empty pixels is bled from their
    // neighbours so bilinear filtering shows no dark fringes.
    void exportRgba8(std::uint8_t* dst, int dstStride) const;
    const Vec4& pixel(int x, int y) const { return px_[static_cast<std::size_t>(y * pw_ + x)]; }

private:
    template <class Sdf> void fill(Vec2 min, Vec2 max, const Sdf& sdf, const Paint& p);

    float w_, h_, scale_;
    int pw_, ph_;
    std::vector<Vec4> px_; // premultiplied, row 0 at the bottom
};

} // namespace wa
