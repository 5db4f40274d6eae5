/*
 * Gathers an arena step's scenery in two ways. Drawn parts are merged into the builder of their
 * look and become objects only in finish(), while colliders become scene objects at once. A step
 * registers its looks first, passes the returned indices to the drawing methods and ends with
 * finish(). Everything hangs under the group object, and positions are relative to it.
 */
#include "scenes/arenas/ArenaKit.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <limits>

namespace wa {

ArenaKit::ArenaKit(Scene& scene, const std::string& group)
    : scene_(scene), group_(&scene.createObject(group)) {}

// The returned index is the look's place in the list and stays valid until finish() empties it.
int ArenaKit::look(const std::string& name, const LookDef& def) {
    looks_.push_back({name, def, {}});
    return static_cast<int>(looks_.size()) - 1;
}

void ArenaKit::draw(int look, const Mesh& part, const Mat4& at, const Vec4& tint) {
    looks_[static_cast<std::size_t>(look)].builder.add(part, at, tint);
}

// The counter is shared by all the collider methods, so names stay distinct within a kit: "sand
// 1", then "stone 2".
GameObject& ArenaKit::collider(const char* tag, const Vec3& center, const Vec3& size, float yaw,
                               int layer) {
    GameObject& o =
        scene_.createObject(std::string(tag) + " " + std::to_string(++colliders_), group_);
    o.setTag(tag);
    o.setLayer(layer);
    o.setLocalPosition(center);
    o.setLocalEulerAngles({0, yaw, 0});
    auto& box = o.addComponent<BoxCollider>();
    box.size = size;
    // The layer alone decides whether the box is solid or a trigger.
    box.isTrigger = layer == Layers::kTriggers;
    return o;
}

GameObject& ArenaKit::obstacle(const char* tag, const Vec3& base, const Vec2& footprint,
                               float height, float yaw) {
    // A height of 0.3 or less is kept, 0.5 becomes 1.7 and 2.5 stays 2.5. The box is then lifted
    // by half the result so that it still rests on the base.
    const float h = height > kKerbHeight ? std::max(height, kBumpHeight) : height;
    return collider(tag, base + Vec3(0, h * 0.5f, 0), {footprint.x, h, footprint.y}, yaw);
}

void ArenaKit::box(int look, const char* tag, const Vec3& center, const Vec3& size,
                   const Vec4& color, float yaw) {
    draw(look, makeBox(size, color), makeTransform(center, eulerToQuat({0, yaw, 0})));
    collider(tag, center, size, yaw);
}

// Drawing and collider share one wedge and one matrix, so the visible slope is the one cars drive
// on.
void ArenaKit::ramp(int look, const char* tag, const Vec3& center, const Vec3& size,
                    const Vec4& color, float yaw) {
    const Mesh wedge = makeWedge(size, color);
    const Mat4 at = makeTransform(center, eulerToQuat({0, yaw, 0}));
    draw(look, wedge, at);
    meshCollider(tag, wedge, at);
}

void ArenaKit::stripedRamp(int look, const char* tag, const Vec3& center, const Vec3& size,
                           const Vec4& a, const Vec4& b, int stripes, float yaw) {
    const Mat4 at = makeTransform(center, eulerToQuat({0, yaw, 0}));
    const float w = size.x / static_cast<float>(stripes);
    for (int k = 0; k < stripes; ++k) {
        // Centre of stripe k across the width: 6 m in 3 stripes gives w = 2 and x = -2, 0 and 2,
        // coloured a, b, a. The offset is applied before the ramp's yaw, so the stripes turn with
        // it.
        const float x = -size.x * 0.5f + w * (static_cast<float>(k) + 0.5f);
        draw(look, makeWedge({w, size.y, size.z}, k % 2 ? b : a), at * makeTransform({x, 0, 0}));
    }
    // One wedge of full width serves as the solid, so there are no seams between stripes.
    meshCollider(tag, makeWedge(size), at);
}

void ArenaKit::meshCollider(const char* tag, const Mesh& part, const Mat4& at, int layer) {
    GameObject& o =
        scene_.createObject(std::string(tag) + " " + std::to_string(++colliders_), group_);
    o.setTag(tag);
    o.setLayer(layer);
    auto& mesh = o.addComponent<MeshCollider>();
    // The matrix is baked into the points and the object keeps its default transform; placing the
    // object as well would apply the move twice.
    mesh.vertices.reserve(part.vertices().size());
    for (const MeshVertex& v : part.vertices())
        mesh.vertices.push_back(Vec3(at * Vec4(v.position, 1)));
    mesh.indices = part.indices();
}

void ArenaKit::hullCollider(const char* tag, const Mesh& part, const Mat4& at) {
    GameObject& o =
        scene_.createObject(std::string(tag) + " " + std::to_string(++colliders_), group_);
    o.setTag(tag);
    auto& hull = o.addComponent<MeshCollider>();
    // A convex hull follows from the points alone, so no indices are copied.
    hull.convex = true;
    for (const MeshVertex& v : part.vertices())
        hull.vertices.push_back(Vec3(at * Vec4(v.position, 1)));
}

void ArenaKit::uprightCollider(const char* tag, const Mesh& part, const Mat4& at, float height) {
    GameObject& o =
        scene_.createObject(std::string(tag) + " " + std::to_string(++colliders_), group_);
    o.setTag(tag);
    auto& hull = o.addComponent<MeshCollider>();
    hull.convex = true;
    // The lowest point must be known before any column is built, hence two passes over the
    // vertices.
    float low = std::numeric_limits<float>::max();
    for (const MeshVertex& v : part.vertices())
        low = std::min(low, Vec3(at * Vec4(v.position, 1)).y);
    for (const MeshVertex& v : part.vertices()) {
        const Vec3 p(at * Vec4(v.position, 1));
        // Each vertex becomes a vertical pair that keeps its x and z. With low = 0.2 and height =
        // 2, the points lie at y = 0.2 and 2.2, whatever the vertex's own height.
        hull.vertices.push_back({p.x, low, p.z});
        hull.vertices.push_back({p.x, low + height, p.z});
    }
}

void ArenaKit::finish() {
    for (Look& l : looks_) {
        // A look that nothing was drawn with gets no object.
        if (l.builder.vertexCount() == 0) continue;
        auto material = std::make_shared<Material>();
        material->specular = l.def.specular;
        material->shininess = l.def.shininess;
        material->emission = l.def.emission;
        material->unlit = l.def.unlit;
        // Surface::Count stands for no texture, and textureScale is then ignored.
        if (l.def.texture != Surface::Count) {
            material->texture = SurfaceTextures::get(scene_.engine(), l.def.texture);
            material->textureScale = l.def.textureScale;
        }
        GameObject& o = scene_.createObject(l.name, group_);
        auto& r =
            o.addComponent<MeshRenderer>(std::make_shared<const Mesh>(l.builder.build()), material);
        r.castShadows = l.def.castShadows;
    }
    // Earlier look indices are invalid from here on; colliders already created are unaffected.
    looks_.clear();
}

} // namespace wa
