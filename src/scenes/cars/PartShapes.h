// Shapes the stock set lacks, for the cars, weapons and arena props: cones, rocks,
// spikes, and shorthands for placing parts with Euler angles in degrees.
#pragma once

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshShapes.h"

#include <cstdint>

namespace wa {

// Pose of a part: position, Euler angles in degrees (x pitch, y yaw, z roll), scale.
Mat4 pose(const Vec3& position, const Vec3& eulerDegrees = Vec3(0), const Vec3& scale = Vec3(1));

// Axis along Y, base at -height/2, tip at +height/2.
Mesh makeCone(float radius, float height, int segments = 8, const Vec4& color = Vec4(1));
// A cylinder lying along Z (barrels, pipes, tanks seen from the side).
Mesh makeTube(float radius, float length, int segments = 10, const Vec4& color = Vec4(1));
// A lumpy low-poly boulder about `radius` across, flat-shaded; the seed picks its shape.
Mesh makeRock(float radius, std::uint32_t seed, const Vec4& color = Vec4(1));
// A wheel lying along X: tyre, rim and hub, radius and width in metres.
Mesh makeWheel(float radius, float width, const Vec4& rimColor);

// sRGB colour from 0..255 components.
constexpr Vec4 rgb(int r, int g, int b) {
    return Vec4(r / 255.f, g / 255.f, b / 255.f, 1.f);
}

} // namespace wa
