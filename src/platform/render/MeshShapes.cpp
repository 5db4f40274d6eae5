/*
 * Builds meshes by sampling points of a shape and joining them into triangles through the Geometry
 * helper. Each function adds its vertices first and then names them by index in tri or quad, which
 * need the positions to be there already. The callers pass corners in whichever order suits them
 * along with a rough outward direction, and tri settles the winding from it. Vertices are shared
 * where the shading should run smoothly and repeated where an edge should look hard or the texture
 * coordinates jump.
 */
#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wa {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects vertices and triangles; triangles are wound so their front faces `outward`.
struct Geometry {
    std::vector<MeshVertex> v;
    std::vector<std::uint32_t> i;
    // Given to each vertex that add() appends; makeHeightfield overwrites it afterwards where a
    // colour function is set.
    std::uint32_t color;

    explicit Geometry(const Vec4& c) : color(packColor(c)) {}
    std::uint32_t add(const Vec3& p, const Vec3& n, const Vec2& uv) {
        v.push_back({p, n, color, uv});
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    // Compares the triangle's own normal with `outward` and swaps b and c if they point to
    // opposite sides. Only the sign counts, so `outward` need not be unit length or exact.
    // Triangles whose cross product is shorter than 1e-7 are left out, though their vertices stay
    // in the list.
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& outward) {
        const Vec3 n = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        if (glm::dot(n, n) < 1e-14f) return; // degenerate (poles, zero radius)
        if (glm::dot(n, outward) >= 0)
            i.insert(i.end(), {a, b, c});
        else
            i.insert(i.end(), {a, c, b});
    }
    // Corners go around the rim, and the split runs from a to c. Each half is tested by itself, so
    // a quad with two corners in one place still yields its one real triangle.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
              const Vec3& outward) {
        tri(a, b, c, outward);
        tri(a, c, d, outward);
    }
    // A flat quad from its corners in order around the rim.
    void flatQuad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                  const Vec3& normal) {
        // u runs along the first edge and w at right angles to it within the face, so the texture
        // coordinates are metres measured from p0. The +X face of a (1, 2, 3) box gets (0, 0), (2,
        // 0), (2, 3) and (0, 3). p0 and p1 have to differ, or there is no direction to normalise.
        const Vec3 u = glm::normalize(p1 - p0), w = glm::cross(normal, u);
        const auto uv = [&](const Vec3& p) {
            return Vec2(glm::dot(p - p0, u), glm::dot(p - p0, w));
        };
        const auto a = add(p0, normal, uv(p0)), b = add(p1, normal, uv(p1)),
                   c = add(p2, normal, uv(p2)), d = add(p3, normal, uv(p3));
        quad(a, b, c, d, normal);
    }
    void flatTri(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& normal) {
        const Vec3 u = glm::normalize(p1 - p0), w = glm::cross(normal, u);
        const auto uv = [&](const Vec3& p) {
            return Vec2(glm::dot(p - p0, u), glm::dot(p - p0, w));
        };
        // C++ leaves the order of these add() calls open, so the vertices may be stored in any
        // order; the returned indices still match their corners.
        tri(add(p0, normal, uv(p0)), add(p1, normal, uv(p1)), add(p2, normal, uv(p2)), normal);
    }
    // Moves the lists out, so a Geometry is built once.
    Mesh build() { return Mesh(std::move(v), std::move(i)); }
};

} // namespace

Mesh makeBox(const Vec3& size, const Vec4& color) {
    Geometry g(color);
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            // u and w are half-edges along the other two axes, found by cycling: for axis 1 (Y), u
            // lies along Z and w along X. Each face gets four vertices of its own, which keeps the
            // edges hard.
            Vec3 n(0), u(0), w(0);
            n[axis] = sign;
            u[(axis + 1) % 3] = h[(axis + 1) % 3];
            w[(axis + 2) % 3] = h[(axis + 2) % 3];
            const Vec3 c = n * h[axis];
            g.flatQuad(c - u - w, c + u - w, c + u + w, c - u + w, n);
        }
    return g.build();
}

// Samples a grid on each face of the sharp box, then pulls every sample onto the rounded surface:
// the nearest point of the inner box plus `radius` along the direction from there to the sample.
Mesh makeRoundedBox(const Vec3& size, float radius, int segments, const Vec4& color) {
    const Vec3 h = size * 0.5f;
    const float r = std::clamp(radius, 0.f, std::min({h.x, h.y, h.z}));
    const int s = std::max(segments, 1);
    const Vec3 inner = h - Vec3(r);
    // Sample positions along each axis: the rounded band, the flat middle, the band again.
    const auto samples = [&](int axis) {
        // With a half side of 1, a radius of 0.2 and two segments this gives -1, -0.9, -0.8, 0.8,
        // 0.9, 1. A radius of 0 repeats the end values, and tri drops the flat cells that result.
        std::vector<float> out;
        for (int k = 0; k <= s; ++k)
            out.push_back(-h[axis] + r * static_cast<float>(k) / s);
        for (int k = 0; k <= s; ++k)
            out.push_back(inner[axis] + r * static_cast<float>(k) / s);
        return out;
    };
    const std::vector<float> axes[3] = {samples(0), samples(1), samples(2)};
    Geometry g(color);
    for (int a = 0; a < 3; ++a)
        for (float sign : {-1.f, 1.f}) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            Vec3 faceNormal(0);
            faceNormal[a] = sign;
            const auto& lb = axes[b];
            const auto& lc = axes[c];
            const auto base = static_cast<std::uint32_t>(g.v.size());
            for (float vc : lc)
                for (float vb : lb) {
                    Vec3 p;
                    p[a] = sign * h[a];
                    p[b] = vb;
                    p[c] = vc;
                    // On the flat middle only the face's own axis is clamped, so the normal is the
                    // face normal. At the face's rim two axes differ by r, which tilts the normal
                    // by 45 degrees; the neighbouring face works out the same point and normal
                    // there, so the two meet without a gap. With no radius d is zero and the face
                    // normal steps in.
                    const Vec3 q = glm::clamp(p, -inner, inner);
                    const Vec3 d = p - q;
                    const Vec3 n = glm::dot(d, d) > 1e-12f ? glm::normalize(d) : faceNormal;
                    g.add(q + n * r, n, Vec2(vb, vc));
                }
            const auto nb = static_cast<std::uint32_t>(lb.size());
            for (std::uint32_t j = 0; j + 1 < lc.size(); ++j)
                for (std::uint32_t k = 0; k + 1 < nb; ++k) {
                    // Samples along b are stored next to each other, so one step along c is nb
                    // vertices further on.
                    const std::uint32_t i0 = base + j * nb + k;
                    g.quad(i0, i0 + 1, i0 + nb + 1, i0 + nb, faceNormal);
                }
        }
    return g.build();
}

// The side and the two caps have separate vertices, since side normals point away from the axis
// and cap normals along it. Fewer than 3 segments are raised to 3.
Mesh makeCylinder(float radius, float height, int segments, const Vec4& color) {
    Geometry g(color);
    const int n = std::max(segments, 3);
    const float hh = height * 0.5f;
    const auto dir = [&](int k) {
        const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
        return Vec3(std::cos(t), 0, std::sin(t));
    };
    const auto sideBase = static_cast<std::uint32_t>(g.v.size());
    for (int k = 0; k <= n; ++k) { // the seam repeats so texture coordinates run on
        const Vec3 d = dir(k);
        const float u = radius * 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
        // Bottom and top alternate, so column k has its bottom vertex at 2k and its top at 2k + 1
        // after sideBase.
        g.add(d * radius + Vec3(0, -hh, 0), d, Vec2(u, 0));
        g.add(d * radius + Vec3(0, hh, 0), d, Vec2(u, height));
    }
    for (int k = 0; k < n; ++k) {
        const std::uint32_t i0 = sideBase + static_cast<std::uint32_t>(2 * k);
        // The sum of the two edge directions points out through the middle of this side panel.
        g.quad(i0, i0 + 2, i0 + 3, i0 + 1, dir(k) + dir(k + 1));
    }
    for (float sign : {-1.f, 1.f}) {
        const Vec3 normal(0, sign, 0);
        const auto centre = g.add(Vec3(0, sign * hh, 0), normal, Vec2(0));
        const auto ring = static_cast<std::uint32_t>(g.v.size());
        for (int k = 0; k < n; ++k) {
            const Vec3 p = dir(k) * radius + Vec3(0, sign * hh, 0);
            g.add(p, normal, Vec2(p.x, p.z));
        }
        // Unlike the side, a cap needs no repeated seam vertex: its texture coordinates come from
        // x and z, so the modulo can close the ring on the first vertex.
        for (int k = 0; k < n; ++k)
            g.tri(centre, ring + static_cast<std::uint32_t>(k),
                  ring + static_cast<std::uint32_t>((k + 1) % n), normal);
    }
    return g.build();
}

Mesh makeWedge(const Vec3& size, const Vec4& color) {
    Geometry g(color);
    const Vec3 h = size * 0.5f;
    const Vec3 b0(-h.x, -h.y, -h.z), b1(h.x, -h.y, -h.z), b2(h.x, -h.y, h.z), b3(-h.x, -h.y, h.z);
    // The top is just the edge from t3 to t2 at +Z, so five faces close the shape.
    const Vec3 t2(h.x, h.y, h.z), t3(-h.x, h.y, h.z);
    g.flatQuad(b0, b1, b2, b3, {0, -1, 0});
    g.flatQuad(b3, b2, t2, t3, {0, 0, 1});
    // The slope climbs along (0, size.y, size.z), and this normal is at right angles to it: for a
    // height of 1 and a length of 2 it is (0, 2, -1) before normalising.
    g.flatQuad(b0, b1, t2, t3, glm::normalize(Vec3(0, size.z, -size.y)));
    g.flatTri(b0, b3, t3, {-1, 0, 0});
    g.flatTri(b1, b2, t2, {1, 0, 0});
    return g.build();
}

// Rows run from the bottom pole to the top one, with half as many steps as around: 16 segments
// give 16 by 8 cells and 17 by 9 vertices. The first column is repeated at the end so the texture
// can wrap. Texture coordinates run from 0 to 1 here, not in metres.
Mesh makeSphere(float radius, int segments, const Vec4& color) {
    Geometry g(color);
    const int lon = std::max(segments, 3), lat = std::max(segments / 2, 2);
    for (int j = 0; j <= lat; ++j) {
        const float phi = kPi * static_cast<float>(j) / static_cast<float>(lat);
        for (int k = 0; k <= lon; ++k) {
            const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(lon);
            const Vec3 n(std::sin(phi) * std::cos(t), -std::cos(phi), std::sin(phi) * std::sin(t));
            g.add(n * radius, n,
                  Vec2(static_cast<float>(k) / static_cast<float>(lon),
                       static_cast<float>(j) / static_cast<float>(lat)));
        }
    }
    const auto row = static_cast<std::uint32_t>(lon + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(lat); ++j)
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(lon); ++k) {
            const std::uint32_t i0 = j * row + k;
            // Normals of two opposite corners add up to a direction out through the cell. At the
            // poles two corners of a cell coincide, leaving one triangle of the pair to draw.
            const Vec3 out = g.v[i0].normal + g.v[i0 + row + 1].normal;
            g.quad(i0, i0 + 1, i0 + row + 1, i0 + row, out);
        }
    return g.build();
}

// size.y is the extent along Z. A width of 10 with 4 subdivisions puts the columns at -5, -2.5, 0,
// 2.5 and 5, and neighbouring cells share vertices.
Mesh makePlane(const Vec2& size, int subdivisions, const Vec4& color) {
    Geometry g(color);
    const int n = std::max(subdivisions, 1);
    const auto row = static_cast<std::uint32_t>(n + 1);
    for (int j = 0; j <= n; ++j)
        for (int k = 0; k <= n; ++k) {
            const float x = size.x * (static_cast<float>(k) / n - 0.5f);
            const float z = size.y * (static_cast<float>(j) / n - 0.5f);
            g.add({x, 0, z}, {0, 1, 0}, {x, z});
        }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j)
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(n); ++k) {
            const std::uint32_t i0 = j * row + k;
            g.quad(i0, i0 + 1, i0 + row + 1, i0 + row, {0, 1, 0});
        }
    return g.build();
}

// Positions outside the grid read the nearest border sample, which lets makeHeightfield ask for
// neighbours beyond the edge. The field needs at least one column and row and a full set of
// heights.
float Heightfield::height(int column, int row) const {
    column = std::clamp(column, 0, columns - 1);
    row = std::clamp(row, 0, rows - 1);
    return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                   static_cast<std::size_t>(column)];
}

Mesh makeHeightfield(const Heightfield& f, const HeightColor& colorAt) {
    if (f.columns < 2 || f.rows < 2 || f.cellSize <= 0 ||
        f.heights.size() < static_cast<std::size_t>(f.columns) * static_cast<std::size_t>(f.rows))
        return Mesh();
    Geometry g(Vec4(1));
    // Half the full extent, so the grid is centred: 5 columns 2 m apart run from -4 to 4.
    const float x0 = -0.5f * f.cellSize * static_cast<float>(f.columns - 1);
    const float z0 = -0.5f * f.cellSize * static_cast<float>(f.rows - 1);
    for (int r = 0; r < f.rows; ++r)
        for (int c = 0; c < f.columns; ++c) {
            const Vec3 p(x0 + f.cellSize * static_cast<float>(c), f.height(c, r),
                         z0 + f.cellSize * static_cast<float>(r));
            // The normal comes from the height difference between the neighbours on both sides,
            // two cells apart. Ground that rises 1 m per 1 m cell along X gives (-2, 2, 0),
            // leaning 45 degrees back towards -X.
            const Vec3 n =
                glm::normalize(Vec3(f.height(c - 1, r) - f.height(c + 1, r), 2 * f.cellSize,
                                    f.height(c, r - 1) - f.height(c, r + 1)));
            const auto i = g.add(p, n, {p.x, p.z});
            // colorAt sees the finished position and normal, so it can colour by height or by
            // steepness.
            if (colorAt) g.v[i].color = packColor(colorAt(p, n));
        }
    const auto row = static_cast<std::uint32_t>(f.columns);
    for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(f.rows); ++r)
        for (std::uint32_t c = 0; c + 1 < row; ++c) {
            const std::uint32_t i0 = r * row + c;
            g.quad(i0, i0 + 1, i0 + row + 1, i0 + row, {0, 1, 0});
        }
    return g.build();
}

} // namespace wa
