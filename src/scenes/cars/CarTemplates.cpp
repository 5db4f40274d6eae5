/*
 * Turns a car's design into a tree of scene objects, drivable or only for show, and derives its
 * vehicle physics from the same numbers. Both templates run buildCar, which replaces a bad index,
 * fetches the cached meshes, hangs body, wheels and weapons under one root, and adds collider,
 * rigid body and controller only when physics is asked for. The drawn wheels, the wheel points and
 * the wheels of the CarDef are all made in the order wheelPosition sets, so index w means the same
 * wheel in each list.
 */
#include "scenes/cars/CarTemplates.h"

#include "platform/core/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"
#include "scenes/cars/PartShapes.h"
#include "scenes/cars/WeaponModels.h"
#include "weapons/WeaponDefs.h"

#include <array>
#include <memory>

namespace wa {

namespace {

// Body and wheel meshes are built once per car and shared by every copy, so a field of
// cars of one kind draws in one batch per part.
struct CarArt {
    std::shared_ptr<const Mesh> body, wheel;
};

// Indexes the cache unchecked, so the index must already have passed checkedIndex. A filled body
// pointer marks the entry as built.
const CarArt& carArt(int carIndex) {
    static std::array<CarArt, kCarCount> cache;
    CarArt& art = cache[static_cast<std::size_t>(carIndex)];
    if (art.body) return art;
    const CarDesign& d = carDesign(carIndex);
    MeshBuilder body;
    d.buildBody(body);
    art.body = std::make_shared<const Mesh>(body.build());
    MeshBuilder wheel;
    wheel.add(makeWheel(d.wheelRadius, d.wheelWidth, d.rimColor));
    // The cone points along +Y, so a roll of -90 degrees turns it to +X and +90 to -X. Its centre
    // lies 0.12 m out but it is 0.3 m long, so 0.03 m of its base is sunk in the tyre.
    if (d.spikedHubs)
        for (float s : {-1.f, 1.f})
            wheel.add(makeCone(0.07f, 0.3f, 6, rgb(190, 192, 198)),
                      pose({s * (d.wheelWidth * 0.5f + 0.12f), 0, 0}, {0, 0, -s * 90.f}));
    art.wheel = std::make_shared<const Mesh>(wheel.build());
    return art;
}

// Colours are stored in the mesh vertices, so one paint serves all the cars. Changing this
// material at run time would change every car.
std::shared_ptr<Material> paintMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->specular = 0.55f;
        m->shininess = 40;
        return m;
    }();
    return material;
}

std::shared_ptr<Material> tyreMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->specular = 0.12f;
        m->shininess = 10;
        return m;
    }();
    return material;
}

GameObject& part(Scene& s, const char* name, GameObject& parent, const Vec3& at, int layer) {
    GameObject& o = s.createObject(name, &parent);
    o.setLocalPosition(at);
    o.setLayer(layer);
    return o;
}

// Even wheels sit at negative x, odd ones at positive x; 0 and 1 are the front pair. The centre is
// one radius up, so the wheel just touches y = 0.
Vec3 wheelPosition(const CarDesign& d, int wheel) {
    const float x = (wheel % 2 == 0 ? -1.f : 1.f) * d.halfTrack;
    return {x, d.wheelRadius, wheel < 2 ? d.frontAxle : d.rearAxle};
}

int checkedIndex(Scene& s, int carIndex) {
    if (carIndex >= 0 && carIndex < kCarCount) return carIndex;
    s.engine().log().warning("cars: no car {}, building car 0", carIndex);
    return 0;
}

// The parts every car has, drawn or driven: body, navigator, wheels, weapons.
GameObject& buildCar(Scene& s, int carIndex, int layer, bool physics) {
    carIndex = checkedIndex(s, carIndex);
    const CarDesign& d = carDesign(carIndex);
    const CarArt& art = carArt(carIndex);

    GameObject& root = s.createObject(d.name);
    root.setTag(Tags::kPlayer);
    root.setLayer(layer);

    GameObject& body = part(s, CarParts::kBody, root, Vec3(0), layer);
    body.setTag(Tags::kPlayer);
    body.addComponent<MeshRenderer>(art.body, paintMaterial());

    part(s, CarParts::kNavigator, root, {0, d.wheelRadius, d.length * 0.5f}, layer);

    GameObject& models = part(s, CarParts::kWheelModels, root, Vec3(0), layer);
    for (int w = 0; w < 4; ++w)
        part(s, CarParts::kWheels[w], models, wheelPosition(d, w), layer)
            .addComponent<MeshRenderer>(art.wheel, tyreMaterial());
    GameObject& wheels = part(s, CarParts::kWheelColliders, root, Vec3(0), layer);
    for (int w = 0; w < 4; ++w)
        part(s, CarParts::kWheels[w], wheels, wheelPosition(d, w), layer);

    for (int w = 0; w < kWeaponCount; ++w)
        buildWeapon(s, w, root, mountOf(d, kWeaponDefs[static_cast<std::size_t>(w)].mount), layer);

    if (physics) {
        // Each box gives eight corners, sixteen points in all. Bits 0, 1 and 2 of the corner
        // number choose the side in x, y and z: corner 5 (binary 101) is +x, -y, +z.
        auto& hull = body.addComponent<MeshCollider>();
        hull.convex = true;
        for (const HullBox& box : d.hull)
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                hull.vertices.push_back(box.center + sign * box.size * 0.5f);
            }
        root.addComponent<Rigidbody>();
        auto& car = root.addComponent<CarController>();
        car.def = carDefOf(carIndex);
        // Relies on the children of "Wheel Models" having been created in wheel order.
        for (int w = 0; w < 4; ++w)
            car.wheelModels.push_back(models.child(static_cast<std::size_t>(w))->ref());
    }
    return root;
}

} // namespace

Vec3 mountOf(const CarDesign& d, WeaponMount m) {
    switch (m) {
    case WeaponMount::Front:
        return d.frontMount;
    case WeaponMount::Rear:
        return d.rearMount;
    case WeaponMount::Roof:
        break;
    }
    return d.roofMount;
}

CarDef carDefOf(int carIndex) {
    const CarDesign& d = carDesign(carIndex);
    CarDef def = defaultCarDef();
    // Must be worked out before the default mass is overwritten below. A car of twice the default
    // mass gets twice the torques and drag.
    const float scale = d.mass / def.mass; // forces follow the weight: every car is lively
    def.mass = d.mass;
    def.centerOfMass = {0, d.wheelRadius * 0.8f + 0.1f, 0.05f};
    def.bodySize = {d.width, d.hull[0].size.y, d.length};
    def.bodyCenter = d.hull[0].center;
    def.wheelRadius = d.wheelRadius;
    def.suspensionRestLength = d.suspensionRest;
    def.suspensionTravel = d.suspensionTravel;
    def.suspensionStiffness = d.suspensionStiffness;
    // At rest length a wheel hangs the spring's static sag below where it rests.
    const float sag = 9.81f / (4 * d.suspensionStiffness);
    // Drops the default car's wheels before adding these four. With a stiffness of 24 the sag is
    // 9.81 / 96, about 0.10 m, so a wheel of radius 0.4 is placed at y = 0.30.
    def.wheels.clear();
    for (int w = 0; w < 4; ++w) {
        const bool front = w < 2;
        def.wheels.push_back(
            {wheelPosition(d, w) - Vec3(0, sag, 0), front, !front || d.allWheelDrive});
    }
    def.engineTorque *= scale;
    def.brakeTorque *= scale;
    def.handbrakeTorque *= scale;
    def.coastTorque *= scale;
    def.airDrag *= scale;
    def.maxSpeed = d.topSpeed;
    return def;
}

// The index is captured by value and checked only when the template runs, so a bad one is logged
// at each build, not here.
Template carTemplate(int carIndex) {
    return
        [carIndex](Scene& s) -> GameObject& { return buildCar(s, carIndex, Layers::kCars, true); };
}

Template carModelTemplate(int carIndex, int layer) {
    return
        [carIndex, layer](Scene& s) -> GameObject& { return buildCar(s, carIndex, layer, false); };
}

} // namespace wa
