/*
 * Builds cones, lying cylinders, boulders and wheels as meshes centred on the origin. Cones and
 * rocks are made triangle by triangle through flatTriangle, which settles winding, normal and
 * texture coordinates, so their loops need not care about corner order. Tubes and wheels instead
 * merge stock shapes in a MeshBuilder, turned into place with pose.
 */
#include "scenes/cars/PartShapes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace wa {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Small deterministic hash, so a rock with the same seed always looks the same.
float hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // Keeps 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both ends
    // possible.
    return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

// Appends one flat-shaded triangle, wound so its front faces `outward`.
void flatTriangle(std::vector<MeshVertex>& v, std::vector<std::uint32_t>& idx, Vec3 a, Vec3 b,
                  Vec3 c, const Vec3& outward, std::uint32_t color) {
    Vec3 n = glm::cross(b - a, c - a);
    // Skips triangles with next to no area, whose normal could not be normalized. The test is on
    // the squared length, so the cut-off is a length of 1e-7.
    if (glm::dot(n, n) < 1e-14f) return;
    if (glm::dot(n, outward) < 0) {
        std::swap(b, c);
        n = -n;
    }
    n = glm::normalize(n);
    // Texture coordinates are distances in the triangle's own plane, measured from a along its
    // first edge, so a texture keeps its scale on large and small faces.
    const Vec3 u = glm::normalize(b - a), w = glm::cross(n, u);
    // Taken before the vertices are added. Corners are not shared between triangles, which lets
    // each face keep its own normal.
    const auto base = static_cast<std::uint32_t>(v.size());
    for (const Vec3& p : {a, b, c})
        v.push_back({p, n, color, Vec2(glm::dot(p - a, u), glm::dot(p - a, w))});
    idx.insert(idx.end(), {base, base + 1, base + 2});
}

} // namespace

Mat4 pose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    return makeTransform(position, eulerToQuat(eulerDegrees), scale);
}

Mesh makeCone(float radius, float height, int segments, const Vec4& color) {
    std::vector<MeshVertex> v;
    std::vector<std::uint32_t> idx;
    const std::uint32_t c = packColor(color);
    // Fewer than three segments would enclose nothing, so three is the least. Each segment adds
    // one side triangle and one base triangle: 6 segments give 12.
    const int n = std::max(segments, 3);
    const Vec3 tip(0, height * 0.5f, 0), centre(0, -height * 0.5f, 0);
    for (int k = 0; k < n; ++k) {
        const float t0 = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
        const float t1 = 2 * kPi * static_cast<float>(k + 1) / static_cast<float>(n);
        const Vec3 p0 = centre + Vec3(std::cos(t0), 0, std::sin(t0)) * radius;
        const Vec3 p1 = centre + Vec3(std::cos(t1), 0, std::sin(t1)) * radius;
        const Vec3 mid = (p0 + p1) * 0.5f;
        flatTriangle(v, idx, p0, p1, tip, Vec3(mid.x, 0, mid.z), c);
        flatTriangle(v, idx, p0, p1, centre, Vec3(0, -1, 0), c);
    }
    return Mesh(std::move(v), std::move(idx));
}

Mesh makeTube(float radius, float length, int segments, const Vec4& color) {
    MeshBuilder b;
    b.add(makeCylinder(radius, length, segments, color), pose(Vec3(0), {90, 0, 0}));
    return b.build();
}

Mesh makeRock(float radius, std::uint32_t seed, const Vec4& color) {
    // An octahedron split once (32 faces), each corner pushed in or out a little, then
    // squashed so the rock sits wide and low.
    static constexpr std::array<Vec3, 6> kCorners = {Vec3(1, 0, 0), Vec3(-1, 0, 0),
                                                     Vec3(0, 1, 0), Vec3(0, -1, 0),
                                                     Vec3(0, 0, 1), Vec3(0, 0, -1)};
    static constexpr std::array<std::array<int, 3>, 8> kFaces = {
        {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {0, 4, 3}, {4, 1, 3}, {1, 5, 3}, {5, 0, 3}}};
    const auto jitter = [&](const Vec3& dir) {
        const Vec3 d = glm::normalize(dir);
        // The key depends only on the direction, so a corner shared by several faces moves the
        // same way in each and no cracks open. For example (1, 0, 0) gives 97; negative sums wrap
        // round harmlessly in the unsigned type.
        const auto key = static_cast<std::uint32_t>(std::lround(d.x * 97 + d.y * 389 + d.z * 1051));
        // The distance lies between 0.75 and 1.2 times the radius. The z stretch below hashes the
        // seed alone, so it is the same for the whole rock.
        const float r = radius * (0.75f + 0.45f * hash01(seed * 7919u + key));
        return Vec3(d.x * r, d.y * r * 0.7f, d.z * r * (0.85f + 0.3f * hash01(seed)));
    };
    std::vector<MeshVertex> v;
    std::vector<std::uint32_t> idx;
    const std::uint32_t c = packColor(color);
    for (const auto& f : kFaces) {
        const Vec3 a = kCorners[f[0]], b = kCorners[f[1]], d = kCorners[f[2]];
        const Vec3 ab = (a + b) * 0.5f, bd = (b + d) * 0.5f, da = (d + a) * 0.5f;
        const Vec3 tris[4][3] = {{a, ab, da}, {ab, b, bd}, {da, bd, d}, {ab, bd, da}};
        for (const auto& t : tris) {
            // Summing the unmoved corners gives a direction away from the rock's centre, enough
            // for flatTriangle to tell outside from inside.
            const Vec3 out = t[0] + t[1] + t[2];
            flatTriangle(v, idx, jitter(t[0]), jitter(t[1]), jitter(t[2]), out, c);
        }
    }
    return Mesh(std::move(v), std::move(idx));
}

Mesh makeWheel(float radius, float width, const Vec4& rimColor) {
    MeshBuilder b;
    const Vec4 rubber = rgb(28, 28, 30), tread = rgb(40, 40, 42);
    b.add(makeCylinder(radius, width, 16, rubber), pose(Vec3(0), {0, 0, 90}));
    // Tread blocks break the round outline so the wheel reads as turning.
    for (int k = 0; k < 8; ++k)
        b.add(makeBox({width * 1.02f, radius * 0.12f, radius * 0.28f}, tread),
              pose(Vec3(0), {45.f * static_cast<float>(k), 0, 0}) * pose({0, radius * 0.96f, 0}));
    // Rim and hub are 4% and 12% wider than the tyre, so their faces stand clear of its side
    // instead of coinciding with it. At a width of 0.3 m they are 0.312 m and 0.336 m.
    b.add(makeCylinder(radius * 0.62f, width * 1.04f, 12, rimColor), pose(Vec3(0), {0, 0, 90}));
    b.add(makeCylinder(radius * 0.2f, width * 1.12f, 8, rgb(200, 200, 205)),
          pose(Vec3(0), {0, 0, 90}));
    return b.build();
}

} // namespace wa
