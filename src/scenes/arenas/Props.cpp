/*
 * Builds street props out of primitive meshes handed to the caller's ArenaKit, which collects both
 * the visible parts and the collision. Apart from the tree, which has no yaw, a prop turns its
 * base point and yaw into one matrix and places its parts in local space with the length or front
 * along Z. Every function ends with a single simple collision volume, so fine parts such as lamp
 * arms or wheels have none of their own. The base is the point the prop stands on, and callers in
 * the parking arena call finish() on the kit after the last prop.
 */
#include "scenes/arenas/Props.h"

#include "platform/render/MeshShapes.h"
#include "scenes/cars/PartShapes.h"

#include <cmath>

namespace wa {

void lampPost(ArenaKit& k, int look, int glow, const Vec3& base, float yaw, float height) {
    const Mat4 at = pose(base, {0, yaw, 0});
    const Vec4 pole = rgb(70, 74, 80);
    k.draw(look, makeCylinder(0.22f, 0.5f, 8, pole), at * pose({0, 0.25f, 0}));
    k.draw(look, makeCylinder(0.12f, height, 8, pole), at * pose({0, height * 0.5f, 0}));
    k.draw(look, makeBox({0.12f, 0.12f, 1.8f}, pole), at * pose({0, height - 0.1f, 0.85f}));
    k.draw(look, makeBox({0.45f, 0.2f, 0.8f}, rgb(50, 52, 56)),
           at * pose({0, height - 0.2f, 1.7f}));
    // The glowing panel sits 0.11 m below the centre of the head, so about 3 cm of it shows
    // beneath the housing instead of being buried in it.
    k.draw(glow, makeBox({0.36f, 0.05f, 0.66f}, rgb(255, 236, 190)),
           at * pose({0, height - 0.31f, 1.7f}));
    // Only the pole collides; the arm and head reach out along local +Z with nothing solid below
    // them.
    k.collider(SurfaceTag::kMetal, base + Vec3(0, height * 0.5f, 0), {0.4f, height, 0.4f}, yaw);
}

void tree(ArenaKit& k, int look, const Vec3& base, float size, std::uint32_t seed) {
    const Vec4 bark = rgb(92, 64, 44);
    const Vec4 leaves[3] = {rgb(70, 120, 52), rgb(86, 136, 56), rgb(58, 104, 48)};
    k.draw(look, makeCylinder(0.25f * size, 2.6f * size, 7, bark),
           pose(base + Vec3(0, 1.3f * size, 0)));
    for (int i = 0; i < 3; ++i) {
        // A step of 2.1 radians is about 120 degrees, which spreads the three clumps round the
        // trunk. Seed 3 gives steps 9, 10 and 11, and seed 4 carries on at 12, so the same seed
        // always yields the same tree.
        const float a = static_cast<float>(seed * 3 + static_cast<std::uint32_t>(i)) * 2.1f;
        const Vec3 off(std::cos(a) * 0.7f * size, (3.4f + 0.9f * static_cast<float>(i)) * size,
                       std::sin(a) * 0.7f * size);
        k.draw(look,
               makeRock((1.9f - 0.35f * static_cast<float>(i)) * size,
                        seed * 11u + static_cast<std::uint32_t>(i),
                        leaves[(seed + static_cast<std::uint32_t>(i)) % 3]),
               pose(base + off, Vec3(0), {1, 1.3f, 1}));
    }
    // Covers the trunk up to 3 m times size; the crown's spread is left out of the collision.
    k.collider(SurfaceTag::kStone, base + Vec3(0, 1.5f * size, 0), Vec3(0.6f, 3, 0.6f) * size);
}

void barrier(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color) {
    const Mat4 at = pose(base, {0, yaw, 0});
    k.draw(look, makeBox({0.8f, 0.3f, 3}, color), at * pose({0, 0.15f, 0}));
    k.draw(look, makeBox({0.5f, 0.35f, 3}, color), at * pose({0, 0.47f, 0}));
    k.draw(look, makeBox({0.3f, 0.3f, 3}, color), at * pose({0, 0.8f, 0}));
    // Slightly wider and longer than the top block but ending 1 cm below its top, so the stripe
    // shows on the sides and ends only.
    k.draw(look, makeBox({0.32f, 0.08f, 3.01f}, rgb(230, 180, 20)), at * pose({0, 0.9f, 0}));
    k.obstacle(SurfaceTag::kStone, base, {0.8f, 3}, 0.96f, yaw);
}

void wreck(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color, bool flipped) {
    const Vec4 burnt = color * Vec4(0.45f, 0.42f, 0.4f, 1), soot = rgb(30, 28, 26);
    // A flipped wreck rolls 176 degrees about its length, which would put it underground, so it is
    // lifted 1.45 m: the roof top at local 1.42 then rests near the ground, a little askew.
    const Mat4 at = pose(base + Vec3(0, flipped ? 1.45f : 0, 0), {0, yaw, flipped ? 176.f : 0.f});
    k.draw(look, makeBox({1.8f, 0.6f, 4.3f}, burnt), at * pose({0, 0.55f, 0}));
    k.draw(look, makeBox({1.55f, 0.5f, 2.1f}, soot), at * pose({0, 1.1f, -0.3f}));
    k.draw(look, makeBox({1.6f, 0.08f, 1.8f}, burnt), at * pose({0, 1.38f, -0.3f}));
    for (float sx : {-1.f, 1.f})
        k.draw(look, makeBox({0.08f, 0.5f, 0.08f}, burnt), at * pose({sx * 0.75f, 1.1f, 0.75f}));
    if (!flipped)
        for (float sx : {-1.f, 1.f})
            for (float sz : {1.35f, -1.35f})
                k.draw(look, makeCylinder(0.32f, 0.22f, 8, soot),
                       at * pose({sx * 0.85f, 0.3f, sz}, {0, 0, 90}));
    // Uses the unlifted base, so the volume stands on the ground whether or not the wreck is
    // flipped.
    k.obstacle(SurfaceTag::kMetal, base, {1.9f, 4.4f}, 1.5f, yaw);
}

void parkedCar(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color) {
    const Mat4 at = pose(base, {0, yaw, 0});
    const Vec4 glass = rgb(40, 56, 70), dark = rgb(28, 28, 30);
    k.draw(look, makeRoundedBox({1.8f, 0.66f, 4.2f}, 0.12f, 1, color), at * pose({0, 0.66f, 0}));
    k.draw(look, makeBox({1.6f, 0.48f, 2.0f}, glass), at * pose({0, 1.22f, -0.2f}));
    k.draw(look, makeBox({1.62f, 0.08f, 1.8f}, color), at * pose({0, 1.49f, -0.25f}));
    for (float sx : {-1.f, 1.f}) {
        for (float sz : {1.3f, -1.3f})
            k.draw(look, makeCylinder(0.33f, 0.24f, 10, dark),
                   at * pose({sx * 0.8f, 0.33f, sz}, {0, 0, 90}));
        // Headlights at +Z make that end the nose, so yaw 0 faces +Z; they stick out 2 cm past the
        // body's end.
        k.draw(look, makeBox({0.28f, 0.12f, 0.04f}, rgb(250, 240, 200)),
               at * pose({sx * 0.62f, 0.72f, 2.1f}));
        k.draw(look, makeBox({0.3f, 0.1f, 0.04f}, rgb(200, 30, 24)),
               at * pose({sx * 0.62f, 0.76f, -2.1f}));
    }
    k.obstacle(SurfaceTag::kMetal, base, {1.85f, 4.25f}, 1.53f, yaw);
}

void container(ArenaKit& k, int look, const Vec3& base, float yaw, bool shortOne,
               const Vec4& color) {
    const float length = shortOne ? 6.1f : 12.2f, h = 2.6f, w = 2.44f;
    // The origin is the box's centre, not its foot, so rails and ends can be mirrored by sign
    // alone.
    const Mat4 at = pose(base + Vec3(0, h * 0.5f, 0), {0, yaw, 0});
    k.draw(look, makeBox({w, h, length}, color), at);
    const Vec4 frame = color * Vec4(0.62f, 0.62f, 0.62f, 1);
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            k.draw(look, makeBox({0.14f, 0.14f, length + 0.02f}, frame),
                   at * pose({sx * (w * 0.5f - 0.05f), sy * (h * 0.5f - 0.05f), 0}));
    for (float sz : {-1.f, 1.f}) {
        k.draw(look, makeBox({w + 0.02f, h + 0.02f, 0.12f}, frame),
               at * pose({0, 0, sz * (length * 0.5f - 0.04f)}));
        // The bars straddle the outer face of the end frame, which lies 2 cm beyond the
        // container's length.
        for (float bx : {-0.5f, -0.15f, 0.15f, 0.5f}) // door bars
            k.draw(look, makeBox({0.05f, h - 0.3f, 0.05f}, rgb(150, 150, 150)),
                   at * pose({bx, 0, sz * (length * 0.5f + 0.04f)}));
    }
    k.collider(SurfaceTag::kMetal, base + Vec3(0, h * 0.5f, 0), {w, h, length}, yaw);
}

void dumpster(ArenaKit& k, int look, const Vec3& base, float yaw, const Vec4& color) {
    const Mat4 at = pose(base, {0, yaw, 0});
    k.draw(look, makeBox({1.8f, 1.2f, 1.1f}, color), at * pose({0, 0.7f, 0}));
    // The tilt raises the lid's +Z edge by about 8 cm and sinks the opposite edge into the body,
    // leaving it slightly ajar.
    k.draw(look, makeBox({1.9f, 0.1f, 1.2f}, color * Vec4(0.7f, 0.7f, 0.7f, 1)),
           at * pose({0, 1.35f, -0.05f}, {-8, 0, 0}));
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            k.draw(look, makeCylinder(0.08f, 0.1f, 6, rgb(30, 30, 30)),
                   at * pose({sx * 0.75f, 0.05f, sz * 0.4f}, {0, 0, 90}));
    k.obstacle(SurfaceTag::kMetal, base, {1.8f, 1.1f}, 1.4f, yaw);
}

} // namespace wa
