// ArenaKit: the static scenery of one arena build step. Drawn parts are merged into one
// mesh per look (material), so a step costs a draw call per look however many props it
// holds; solids get their own box or triangle colliders, tagged with the surface that
// bullet impacts read ("sand", "stone", "metall").
#pragma once

#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "profile/Layers.h"
#include "profile/SceneNames.h"
#include "scenes/arenas/SurfaceTextures.h"

#include <memory>
#include <string>
#include <vector>

namespace wa {

// Solids standing on the ground are either low enough to drive over (kerbs) or at least
// this tall: a ray-cast wheel climbs anything below its mounting point and leaves the car
// hanging on its belly, so a lower obstacle gets a collider raised to this height.
inline constexpr float kBumpHeight = 1.7f; // metres
inline constexpr float kKerbHeight = 0.3f; // metres: lower than this, cars drive over it

struct LookDef {
    Surface texture = Surface::Count; // Count: untextured
    float textureScale = 0.25f;       // texture repeats per metre
    float specular = 0.15f;           // 0..1
    float shininess = 16;             // 4 rough .. 128 polished
    Vec3 emission{0};                 // linear light given off (lamps, glow)
    bool unlit = false;
    bool castShadows = true;
};

class ArenaKit {
public:
    // Everything of the step goes under one root object named `group`.
    ArenaKit(Scene& scene, const std::string& group);
    ArenaKit(const ArenaKit&) = delete;
    ArenaKit& operator=(const ArenaKit&) = delete;

    Scene& scene() const { return scene_; }
    GameObject& group() const { return *group_; }

    // A look for drawn parts, named for the object that will draw them.
    int look(const std::string& name, const LookDef& def);
    // Merges a part into the look's mesh.
    void draw(int look, const Mesh& part, const Mat4& at = Mat4(1), const Vec4& tint = Vec4(1));

    // An invisible solid box (or a trigger, when `layer` is the triggers layer).
    GameObject& collider(const char* tag, const Vec3& center, const Vec3& size, float yaw = 0,
                         int layer = Layers::kDefault);
    // The solid of something `height` tall standing on the ground point `base` (the middle
    // of its footprint): raised to kBumpHeight unless it is a kerb.
    GameObject& obstacle(const char* tag, const Vec3& base, const Vec2& footprint, float height,
                         float yaw = 0);
    // A drawn box that is solid.
    void box(int look, const char* tag, const Vec3& center, const Vec3& size, const Vec4& color,
             float yaw = 0);
    // A drawn ramp (rising towards +Z before `yaw`) with a triangle collider.
    void ramp(int look, const char* tag, const Vec3& center, const Vec3& size, const Vec4& color,
              float yaw = 0);
    // A ramp in alternating stripes of two colours across its width.
    void stripedRamp(int look, const char* tag, const Vec3& center, const Vec3& size, const Vec4& a,
                     const Vec4& b, int stripes, float yaw = 0);
    // A solid made of the part's own triangles (static scenery only).
    void meshCollider(const char* tag, const Mesh& part, const Mat4& at,
                      int layer = Layers::kDefault);

    // A solid around the convex hull of the part's points (tanks, lumps).
    void hullCollider(const char* tag, const Mesh& part, const Mat4& at);
    // A solid with upright sides round the part's footprint, `height` tall from its lowest
    // point: a car bumps into it instead of riding up its curve and hanging there (rocks).
    void uprightCollider(const char* tag, const Mesh& part, const Mat4& at, float height);

    // Creates the merged renderers. Call once, at the end of the step.
    void finish();

private:
    struct Look {
        std::string name;
        LookDef def;
        MeshBuilder builder;
    };
    Scene& scene_;
    GameObject* group_;
    std::vector<Look> looks_;
    int colliders_ = 0;
};

} // namespace wa
