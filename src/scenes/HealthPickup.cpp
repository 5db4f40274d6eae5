/*
 * Makes a template that builds one pickup per call: an empty root, a trigger sphere under it and
 * the drawn cross under that. HealthRecovery sits on the trigger and holds a reference to the
 * cross as its root. Objects and colliders are new for each pickup, while the mesh and material
 * are created once and shared.
 */
#include "scenes/HealthPickup.h"

#include "battle/HealthRecovery.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "profile/Layers.h"

#include <memory>

namespace wa {

namespace {

constexpr float kTriggerRadius = 1.6f; // m: a car passing over the pad's middle takes it

// The static is filled on the first call, so every pickup draws the same two crossed bars.
std::shared_ptr<const Mesh> crossMesh() {
    static const auto mesh = [] {
        const Vec4 green{0.25f, 0.95f, 0.35f, 1};
        MeshBuilder b;
        b.add(makeRoundedBox({1.3f, 0.42f, 0.42f}, 0.1f, 2, green));
        b.add(makeRoundedBox({0.42f, 1.3f, 0.42f}, 0.1f, 2, green));
        return std::make_shared<const Mesh>(b.build());
    }();
    return mesh;
}

// Shared like the mesh but not const: a change made through one pickup would show on all of them.
std::shared_ptr<Material> glowMaterial() {
    static const auto m = [] {
        auto g = std::make_shared<Material>();
        g->emission = {0.15f, 0.75f, 0.22f};
        g->specular = 0.6f;
        g->shininess = 48;
        return g;
    }();
    return m;
}

} // namespace

Template healthPickupTemplate() {
    return [](Scene& s) -> GameObject& {
        GameObject& pickup = s.createObject("HealthPickup");
        GameObject& trigger = s.createObject("Trigger", &pickup);
        trigger.setLayer(Layers::kTriggers);
        auto& sphere = trigger.addComponent<SphereCollider>();
        sphere.radius = kTriggerRadius;
        sphere.isTrigger = true;
        GameObject& cross = s.createObject("Cross", &trigger);
        cross.setLocalPosition({0, 0.3f, 0});
        cross.addComponent<MeshRenderer>(crossMesh(), glowMaterial()).castShadows = false;
        trigger.addComponent<HealthRecovery>().root = cross.ref();
        return pickup;
    };
}

} // namespace wa
