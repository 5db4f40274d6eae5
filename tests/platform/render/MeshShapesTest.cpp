/*
 * Checks generated meshes by their geometry instead of against stored vertex lists. The helpers
 * test whether a surface is sealed, which way its triangles face and how much it encloses;
 * together they catch holes, flipped triangles and wrong sizes. Further tests cover counts and
 * bounds, open surfaces, bad input, and the builder that merges transformed parts into one mesh.
 */
#include "platform/render/MeshShapes.h"
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace wa {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// `t` is an offset into the index list, not a triangle number, so it must be a multiple of three.
// The result is not normalised: its length is twice the triangle's area, and zero for a degenerate
// one.
Vec3 faceNormal(const Mesh& m, std::size_t t) {
    const auto& v = m.vertices();
    const auto& i = m.indices();
    const Vec3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
    return glm::cross(b - a, c - a);
}

// Every edge of a closed surface joins exactly two triangles that run along it in
// opposite directions. Vertices are matched by position, since flat faces repeat them.
bool isClosed(const Mesh& m) {
    std::map<std::tuple<long, long, long>, int> ids;
    const auto id = [&](const Vec3& p) {
        // Positions are rounded to a grid of 0.0001, so corners that differ only by rounding error
        // usually share a key.
        const auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                                         std::lround(p.z * 1e4f));
        // emplace() inserts only a new key and otherwise returns the existing entry, so ids run 0,
        // 1, 2 in order of first appearance. The 24 vertices of a box come down to 8 ids.
        return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    const auto& v = m.vertices();
    const auto& i = m.indices();
    for (std::size_t t = 0; t < i.size(); t += 3) {
        const int a = id(v[i[t]].position), b = id(v[i[t + 1]].position),
                  c = id(v[i[t + 2]].position);
        // Edges are stored with their direction, so {a, b} and {b, a} are separate entries.
        ++edges[{a, b}];
        ++edges[{b, c}];
        ++edges[{c, a}];
    }
    for (const auto& [e, n] : edges) {
        // A count above one means two triangles run along the edge the same way, as when one is
        // flipped. A missing reverse edge means the surface has a hole there.
        if (n != 1) return false;
        const auto back = edges.find({e.second, e.first});
        if (back == edges.end() || back->second != 1) return false;
    }
    // A mesh without triangles has no bad edges, but must not pass as closed.
    return !edges.empty();
}

// Positive for a closed mesh whose triangles face outwards.
float signedVolume(const Mesh& m) {
    // Each triangle adds six times the signed volume of the tetrahedron it forms with the origin.
    // For a closed mesh the parts outside cancel, so the origin need not lie inside.
    float sum = 0;
    const auto& v = m.vertices();
    const auto& i = m.indices();
    for (std::size_t t = 0; t < i.size(); t += 3)
        sum += glm::dot(v[i[t]].position, glm::cross(v[i[t + 1]].position, v[i[t + 2]].position));
    return sum / 6;
}

float roundedBoxVolume(const Vec3& size, float r) {
    // Sums the inner box, a slab on each face, quarter cylinders along the edges and sphere
    // octants at the corners. For 2 × 3 × 4 with radius 0.5 that is 6 + 11 + 4.71 + 0.52 ≈ 22.24.
    // It holds only while the radius is at most half the shortest side.
    const Vec3 i = size - Vec3(2 * r);
    return i.x * i.y * i.z + 2 * r * (i.x * i.y + i.y * i.z + i.x * i.z) +
           kPi * r * r * (i.x + i.y + i.z) + 4.f / 3 * kPi * r * r * r;
}

// Unit normals that lean the same way as the face they belong to.
void expectNormalsAgreeWithWinding(const Mesh& m, const std::string& name) {
    for (const auto& v : m.vertices())
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f) << name;
    const auto& i = m.indices();
    for (std::size_t t = 0; t < i.size(); t += 3) {
        const Vec3 n = faceNormal(m, t);
        // The comparison is strict, so a triangle without area fails too. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        for (std::size_t k = 0; k < 3; ++k)
            ASSERT_GT(glm::dot(m.vertices()[i[t + k]].normal, n), 0)
                << name << " triangle " << t / 3;
    }
}

TEST(MeshShapes, ClosedShapesAreSealedFaceOutwardsAndHoldTheirVolume) {
    struct Case {
        std::string name;
        Mesh mesh;
        // Curved shapes are built from flat facets and enclose slightly less than the exact
        // volume. The 64-sided cylinder holds about 6.273 against 2π ≈ 6.283, hence the wider
        // tolerances. In the last case the radius is limited to half a side, which leaves a sphere
        // of diameter 1 and volume π/6.
        float volume, tolerance;
    } cases[] = {
        {"box", makeBox({2, 3, 4}), 24, 1e-4f},
        {"rounded box", makeRoundedBox({2, 3, 4}, 0.5f, 4), roundedBoxVolume({2, 3, 4}, 0.5f),
         0.15f},
        {"cylinder", makeCylinder(1, 2, 64), kPi * 2, 0.02f},
        {"wedge", makeWedge({2, 1, 4}), 4, 1e-4f},
        {"sphere", makeSphere(1, 48), 4.f / 3 * kPi, 0.03f},
        {"rounded box, radius past half a side", makeRoundedBox({1, 1, 1}, 5, 3), kPi / 6, 0.05f},
    };
    for (auto& c : cases) {
        EXPECT_TRUE(isClosed(c.mesh)) << c.name;
        EXPECT_NEAR(signedVolume(c.mesh), c.volume, c.tolerance) << c.name;
        expectNormalsAgreeWithWinding(c.mesh, c.name);
        for (std::uint32_t idx : c.mesh.indices())
            ASSERT_LT(idx, c.mesh.vertices().size()) << c.name;
    }
}

TEST(MeshShapes, CountsAndBounds) {
    const Mesh box = makeBox({2, 3, 4});
    // Four vertices for each of six faces: corners are repeated so that every face can have its
    // own flat normal.
    EXPECT_EQ(box.vertices().size(), 24u);
    EXPECT_EQ(box.triangleCount(), 12u);
    EXPECT_EQ(box.bounds().min, Vec3(-1, -1.5f, -2));
    EXPECT_EQ(box.bounds().max, Vec3(1, 1.5f, 2));
    const Mesh wedge = makeWedge({2, 1, 4});
    EXPECT_EQ(wedge.triangleCount(), 8u);
    // The ramp rises towards +Z: its top edge is at the front.
    float topZ = -10;
    for (const auto& v : wedge.vertices())
        if (v.position.y > 0.49f) topZ = std::max(topZ, v.position.z);
    EXPECT_FLOAT_EQ(topZ, 2);
    const Mesh cyl = makeCylinder(0.5f, 2, 16);
    // Each of the 16 segments takes two triangles on the side and one on each cap.
    EXPECT_EQ(cyl.triangleCount(), 64u);
    EXPECT_NEAR(cyl.bounds().max.y, 1, 1e-6f);
}

TEST(MeshShapes, SurfacesFaceUp) {
    Heightfield f;
    f.columns = 4;
    f.rows = 3;
    f.cellSize = 2;
    // Four columns and three rows need these 12 samples, but span only 3 × 2 cells. At a cell size
    // of 2 the mesh is 6 wide and 4 deep, centred on the origin, and the colour function runs once
    // per sample.
    f.heights = {0, 1, 0, 0, 0, 3, 1, 0, 0, 0, 0, -2};
    int colourCalls = 0;
    const Mesh terrain = makeHeightfield(f, [&](const Vec3& p, const Vec3&) {
        ++colourCalls;
        return p.y > 2 ? Vec4(1, 0, 0, 1) : Vec4(0, 1, 0, 1);
    });
    const Mesh plane = makePlane({10, 6}, 3);
    for (const Mesh* m : {&terrain, &plane}) {
        expectNormalsAgreeWithWinding(*m, "surface");
        for (std::size_t t = 0; t < m->indices().size(); t += 3)
            EXPECT_GT(faceNormal(*m, t).y, 0);
    }
    EXPECT_EQ(terrain.triangleCount(), 2u * 3 * 2);
    EXPECT_EQ(colourCalls, 12);
    EXPECT_FLOAT_EQ(terrain.bounds().min.x, -3);
    EXPECT_FLOAT_EQ(terrain.bounds().max.z, 2);
    EXPECT_FLOAT_EQ(terrain.bounds().max.y, 3);
    EXPECT_EQ(plane.triangleCount(), 18u);
    EXPECT_FLOAT_EQ(plane.bounds().max.x, 5);
}

TEST(MeshShapes, IncompleteHeightfieldGivesAnEmptyMesh) {
    Heightfield f;
    f.columns = 50;
    f.rows = 50;
    f.heights.assign(10, 1.f); // far fewer samples than 50 × 50
    EXPECT_EQ(makeHeightfield(f).triangleCount(), 0u);
    // Now the ten samples are exactly enough for 1 × 10, but a single column forms no cell and so
    // no triangle.
    f.columns = 1;
    f.rows = 10;
    EXPECT_EQ(makeHeightfield(f).triangleCount(), 0u);
}

TEST(Mesh, IndicesPastTheVerticesAndPartialTrianglesAreDropped) {
    std::vector<MeshVertex> v(3);
    v[1].position = {1, 0, 0};
    v[2].position = {0, 1, 0};
    // The second triangle refers to vertex 7 of 3 and the last two indices do not make a triangle,
    // so only the first one remains.
    const Mesh m(v, {0, 1, 2, 0, 1, 7, 2, 1});
    EXPECT_EQ(m.indices(), (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(MeshBuilder, MergesPlacedTintedPartsIntoOneClosedMesh) {
    const Mesh box = makeBox({1, 1, 1}, {1, 1, 1, 1});
    const Mesh wheel = makeCylinder(0.4f, 0.3f, 12, {0.5f, 0.5f, 0.5f, 1});
    MeshBuilder b;
    b.add(box, makeTransform({0, 1, 0}, eulerToQuat({0, 45, 0}), {2, 0.5f, 4}), {1, 0, 0, 1});
    b.add(wheel, makeTransform({1.2f, 0.4f, 1}, eulerToQuat({0, 0, 90})));
    // A negative scale turns triangles inside out, so the builder has to reverse their winding.
    // Otherwise this wheel would count as negative volume and cancel the other one in the sum
    // below.
    b.add(wheel, makeTransform({-1.2f, 0.4f, 1}, Quat(1, 0, 0, 0), {-1, 1, 1})); // mirrored
    const Mesh car = b.build();
    EXPECT_EQ(car.vertices().size(), box.vertices().size() + 2 * wheel.vertices().size());
    // build() leaves the builder empty.
    EXPECT_EQ(b.vertexCount(), 0u);
    EXPECT_TRUE(isClosed(car));
    expectNormalsAgreeWithWinding(car, "car");
    const float wheelVolume = signedVolume(wheel);
    EXPECT_NEAR(signedVolume(car), 4 + 2 * wheelVolume, 1e-3f);
    // Parts are appended in the order added, so the first vertex belongs to the red body and the
    // last to a wheel that keeps its own grey.
    EXPECT_EQ(unpackColor(car.vertices().front().color), Vec4(1, 0, 0, 1));
    const Vec4 grey = unpackColor(car.vertices().back().color);
    EXPECT_NEAR(grey.r, 0.5f, 0.01f);
    // Half extents of 1 and 2 turned by 45° reach (1 + 2)/√2 ≈ 2.12 along X, further than the
    // wheel's 1.6.
    EXPECT_NEAR(car.bounds().min.x, -3 / std::sqrt(2.f), 1e-4f); // the turned body
}

} // namespace
} // namespace wa
