// The weapon models: each one body mesh, plus one moving part where the weapon has one.
// Meshes and materials are built once and shared by every car, so the same weapon on
// many cars is drawn in one batch.
#include "scenes/cars/WeaponModels.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/cars/PartShapes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace wa {

namespace {

// Colours go into the meshes themselves, so parts of different colours can share one mesh and one
// material.
constexpr Vec4 kGunmetal = rgb(70, 72, 78);
constexpr Vec4 kDark = rgb(34, 35, 38);
constexpr Vec4 kOlive = rgb(92, 98, 58);
constexpr Vec4 kSteel = rgb(165, 168, 175);
constexpr Vec4 kWarning = rgb(228, 180, 20);
constexpr Vec4 kRocketRed = rgb(200, 30, 24);

// What one weapon needs to be built on any car. Positions are metres in the weapon's own frame,
// with the mount point at the origin. A weapon without a moving part leaves both moving and
// movingName null.
struct WeaponArt {
    std::shared_ptr<const Mesh> body;
    std::shared_ptr<const Mesh> moving; // may be null
    const char* movingName = nullptr;
    // Where the moving mesh's origin goes. That mesh is modelled around its own origin, so turning
    // or sliding the object moves it about this point.
    Vec3 movingAt{0};
    Vec3 muzzle{0};
    // Degrees. Zero means the weapon fires along +Z, ahead of the car.
    Vec3 muzzleEuler{0};
    bool flash = false;
    bool flame = false; // a "Flame" point at the muzzle
};

// Makers with a moving part call this twice on one builder, first for the body and then for the
// moving mesh. They rely on build() leaving the builder empty; otherwise the moving mesh would
// contain the body again.
std::shared_ptr<const Mesh> share(MeshBuilder& b) {
    return std::make_shared<const Mesh>(b.build());
}

// A ring of `count` barrels around the Z axis, `length` long, starting at z = 0.
void barrels(MeshBuilder& b, int count, float ringRadius, float radius, float length,
             const Vec3& at) {
    // Six barrels stand 60 degrees apart. A tube is centred on its origin, so moving it by half
    // its length makes it start at z = 0.
    for (int k = 0; k < count; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(count);
        b.add(makeTube(radius, length, 6, kSteel),
              pose(at + Vec3(std::cos(a) * ringRadius, std::sin(a) * ringRadius, length * 0.5f)));
    }
    // Two bands hold the ring together. With a ring of 0.065 and barrels of 0.03 the barrels reach
    // 0.095 from the axis and this band 0.113, so it encloses them.
    b.add(makeTube(ringRadius + radius * 1.6f, 0.05f, 10, kDark),
          pose(at + Vec3(0, 0, length * 0.8f)));
    b.add(makeTube(ringRadius + radius * 1.3f, 0.12f, 10, kDark), pose(at + Vec3(0, 0, 0.06f)));
}

// A plate 0.08 m thick lying on the mount point, with the post on top. The post ends at 0.08 +
// postHeight, so the makers choose a height that meets the underside of their gun: 0.28 for the
// minigun, whose housing starts at 0.27.
void base(MeshBuilder& b, float radius, float postHeight) {
    b.add(makeCylinder(radius, 0.08f, 12, kDark), pose({0, 0.04f, 0}));
    b.add(makeBox({0.14f, postHeight, 0.14f}, kGunmetal), pose({0, 0.08f + postHeight * 0.5f, 0}));
}

WeaponArt minigun() {
    WeaponArt a;
    MeshBuilder b;
    base(b, 0.22f, 0.2f);
    b.add(makeRoundedBox({0.28f, 0.22f, 0.42f}, 0.04f, 1, kGunmetal), pose({0, 0.38f, 0.02f}));
    b.add(makeBox({0.18f, 0.2f, 0.26f}, kOlive), pose({0.24f, 0.36f, -0.04f}));
    b.add(makeTube(0.05f, 0.3f, 6, kDark), pose({0.18f, 0.42f, 0.12f}, {0, -40, 0}));
    a.body = share(b);
    barrels(b, 6, 0.065f, 0.03f, 0.72f, Vec3(0));
    a.moving = share(b);
    a.movingName = "Barrel";
    // The front face of the housing: its centre at 0.02 plus half its depth of 0.42. The barrels
    // run on from there to 0.95, and the muzzle lies 0.07 m past their ends.
    a.movingAt = {0, 0.38f, 0.23f};
    a.muzzle = {0, 0.38f, 1.02f};
    a.flash = true;
    return a;
}

WeaponArt bigGun() {
    WeaponArt a;
    MeshBuilder b;
    base(b, 0.32f, 0.22f);
    b.add(makeRoundedBox({0.66f, 0.32f, 0.56f}, 0.05f, 1, kGunmetal), pose({0, 0.46f, 0}));
    b.add(makeBox({0.86f, 0.42f, 0.05f}, kDark), pose({0, 0.5f, 0.3f}, {-12, 0, 0}));   // shield
    b.add(makeCylinder(0.2f, 0.22f, 12, kOlive), pose({0, 0.46f, -0.36f}, {90, 0, 0})); // drum
    b.add(makeBox({0.7f, 0.04f, 0.04f}, kWarning), pose({0, 0.63f, -0.05f}));
    a.body = share(b);
    // Both rings go into one moving mesh, 0.2 m to either side of its origin, so they move as a
    // single part. Their bands reach 0.149 m from each axis and so do not touch.
    for (float s : {-1.f, 1.f})
        barrels(b, 6, 0.085f, 0.04f, 1.0f, {s * 0.2f, 0, 0});
    a.moving = share(b);
    a.movingName = "Barrel";
    a.movingAt = {0, 0.46f, 0.3f};
    a.muzzle = {0, 0.46f, 1.36f};
    a.flash = true;
    return a;
}

WeaponArt saw() {
    WeaponArt a;
    MeshBuilder b;
    b.add(makeBox({0.22f, 0.16f, 0.6f}, kGunmetal), pose({0.3f, 0.1f, 0.25f}));
    b.add(makeCylinder(0.14f, 0.26f, 10, kWarning), pose({0.3f, 0.22f, 0.55f}, {0, 0, 90}));
    b.add(makeBox({0.08f, 0.22f, 0.75f}, kWarning), pose({-0.06f, 0.62f, 0.5f}, {-20, 0, 0}));
    a.body = share(b);
    b.add(makeCylinder(0.52f, 0.04f, 24, kSteel), pose(Vec3(0), {0, 0, 90}));
    b.add(makeCylinder(0.14f, 0.08f, 10, kDark), pose(Vec3(0), {0, 0, 90}));
    // Sixteen teeth at 22.5 degrees fill the circle. The right-hand pose lifts a tooth to the rim
    // first and the left-hand one then swings it round the axle; swapped, all the teeth would sit
    // at the top. They span 0.50 to 0.62 from the centre, so their bases are sunk in the disc of
    // radius 0.52.
    for (int k = 0; k < 16; ++k) // teeth
        b.add(makeCone(0.05f, 0.12f, 4, kSteel),
              pose(Vec3(0), {22.5f * static_cast<float>(k), 0, 0}) * pose({0, 0.56f, 0}));
    a.moving = share(b);
    a.movingName = "Blade";
    a.movingAt = {0.1f, 0.3f, 0.55f};
    a.muzzle = {0.1f, 0.3f, 1.1f};
    return a;
}

WeaponArt jackhammer() {
    WeaponArt a;
    MeshBuilder b;
    b.add(makeBox({0.5f, 0.14f, 0.3f}, kGunmetal), pose({0, 0.1f, 0.1f}));
    b.add(makeTube(0.16f, 0.72f, 10, kWarning), pose({0, 0.28f, 0.42f}));
    b.add(makeTube(0.18f, 0.08f, 10, kDark), pose({0, 0.28f, 0.2f}));
    b.add(makeTube(0.18f, 0.08f, 10, kDark), pose({0, 0.28f, 0.66f}));
    b.add(makeBox({0.12f, 0.3f, 0.1f}, kGunmetal), pose({0, 0.2f, 0.1f}));
    a.body = share(b);
    // The rod starts at the moving part's origin, which movingAt puts at the front end of the
    // housing, z = 0.42 + 0.36 = 0.78. The point's tip then reaches 1.49, just short of the
    // muzzle.
    b.add(makeTube(0.07f, 0.5f, 8, kSteel), pose({0, 0, 0.25f}));
    b.add(makeCone(0.09f, 0.22f, 6, kSteel), pose({0, 0, 0.6f}, {90, 0, 0}));
    a.moving = share(b);
    a.movingName = "Head";
    a.movingAt = {0, 0.28f, 0.78f};
    a.muzzle = {0, 0.28f, 1.5f};
    return a;
}

WeaponArt rocket1() {
    WeaponArt a;
    MeshBuilder b;
    base(b, 0.22f, 0.18f);
    b.add(makeTube(0.17f, 1.3f, 12, kOlive), pose({0, 0.42f, 0.12f}));
    b.add(makeTube(0.19f, 0.08f, 12, kDark), pose({0, 0.42f, 0.74f}));
    b.add(makeTube(0.19f, 0.08f, 12, kDark), pose({0, 0.42f, -0.5f}));
    // The quarter turn about X points the cone's tip along +Z. It spans z = 0.65 to 0.95 while the
    // tube ends at 0.77, so only the nose shows.
    b.add(makeCone(0.13f, 0.3f, 8, kRocketRed), pose({0, 0.42f, 0.8f}, {90, 0, 0}));
    b.add(makeBox({0.08f, 0.12f, 0.2f}, kDark), pose({0.2f, 0.52f, 0.1f})); // sight
    a.body = share(b);
    a.muzzle = {0, 0.42f, 1.05f};
    return a;
}

WeaponArt rpk() {
    WeaponArt a;
    MeshBuilder b;
    base(b, 0.26f, 0.16f);
    b.add(makeRoundedBox({0.62f, 0.56f, 1.0f}, 0.05f, 1, kOlive), pose({0, 0.52f, 0.1f}));
    for (float x : {-0.15f, 0.15f})
        for (float y : {0.38f, 0.66f}) {
            b.add(makeTube(0.11f, 0.04f, 10, kDark), pose({x, y, 0.61f}));
            b.add(makeCone(0.08f, 0.12f, 6, kRocketRed), pose({x, y, 0.62f}, {90, 0, 0}));
        }
    b.add(makeBox({0.64f, 0.06f, 0.5f}, kWarning), pose({0, 0.8f, -0.1f}));
    a.body = share(b);
    // One muzzle serves all four tubes, centred between the rows at 0.38 and 0.66.
    a.muzzle = {0, 0.52f, 0.9f};
    return a;
}

WeaponArt tnt() {
    WeaponArt a;
    MeshBuilder b;
    b.add(makeBox({0.95f, 0.42f, 0.5f}, rgb(120, 64, 34)), pose({0, 0.25f, -0.2f}));
    b.add(makeBox({0.97f, 0.06f, 0.52f}, kDark), pose({0, 0.44f, -0.2f}));
    for (int k = 0; k < 5; ++k)
        b.add(makeTube(0.06f, 0.46f, 8, rgb(210, 30, 26)),
              pose({-0.3f + 0.15f * static_cast<float>(k), 0.53f, -0.2f}));
    b.add(makeBox({0.8f, 0.06f, 0.05f}, kWarning), pose({0, 0.55f, -0.2f}));
    b.add(makeWedge({0.5f, 0.2f, 0.4f}, kGunmetal), pose({0, 0.1f, -0.6f}, {0, 180, 0})); // chute
    a.body = share(b);
    a.muzzle = {0, 0.1f, -1.1f};
    // Half a turn, so that the muzzle faces backwards: this weapon drops its load behind the car.
    a.muzzleEuler = {0, 180, 0};
    return a;
}

WeaponArt machinegun() {
    WeaponArt a;
    MeshBuilder b;
    base(b, 0.2f, 0.2f);
    b.add(makeBox({0.2f, 0.22f, 0.55f}, kGunmetal), pose({0, 0.38f, -0.05f}));
    b.add(makeBox({0.16f, 0.16f, 0.2f}, kOlive), pose({0.2f, 0.36f, -0.05f}));
    b.add(makeBox({0.04f, 0.08f, 0.04f}, kDark), pose({0, 0.52f, 0.1f}));
    a.body = share(b);
    b.add(makeTube(0.065f, 1.1f, 8, kDark), pose({0, 0, 0.55f}));
    // Each plate passes through the barrel's axis and shows on both sides, so four plates at 45
    // degree steps make eight fins.
    for (int k = 0; k < 4; ++k) // the cooling jacket's fins
        b.add(makeBox({0.18f, 0.02f, 0.7f}, kGunmetal),
              pose(Vec3(0), {0, 0, 45.f * static_cast<float>(k)}) * pose({0, 0, 0.45f}));
    b.add(makeTube(0.045f, 0.25f, 8, kSteel), pose({0, 0, 1.2f}));
    a.moving = share(b);
    a.movingName = "Barrel";
    a.movingAt = {0, 0.38f, 0.22f};
    a.muzzle = {0, 0.38f, 1.42f};
    a.flash = true;
    return a;
}

WeaponArt firegun() {
    WeaponArt a;
    MeshBuilder b;
    base(b, 0.24f, 0.12f);
    for (float s : {-1.f, 1.f}) {
        b.add(makeTube(0.14f, 0.75f, 10, kRocketRed), pose({s * 0.18f, 0.34f, -0.15f}));
        // Rounds off the rear end of the tank, which stops at z = -0.525.
        b.add(makeSphere(0.14f, 8, kRocketRed), pose({s * 0.18f, 0.34f, -0.52f}));
    }
    b.add(makeBox({0.5f, 0.06f, 0.3f}, kDark), pose({0, 0.34f, -0.15f}));
    b.add(makeTube(0.06f, 0.85f, 8, kSteel), pose({0, 0.44f, 0.45f}));
    b.add(makeCylinder(0.1f, 0.14f, 10, kDark), pose({0, 0.44f, 0.9f}, {90, 0, 0}));
    b.add(makeTube(0.02f, 0.6f, 4, kWarning), pose({0, 0.38f, 0.5f})); // fuel line
    a.body = share(b);
    a.muzzle = {0, 0.44f, 0.98f};
    a.flame = true;
    return a;
}

WeaponArt selfGuidedRocket() {
    WeaponArt a;
    MeshBuilder b;
    base(b, 0.24f, 0.2f);
    b.add(makeBox({0.18f, 0.08f, 1.3f}, kGunmetal), pose({0, 0.32f, 0.15f}));      // rail
    b.add(makeTube(0.1f, 0.95f, 10, rgb(232, 232, 228)), pose({0, 0.44f, 0.15f})); // rocket
    b.add(makeCone(0.1f, 0.28f, 10, kRocketRed), pose({0, 0.44f, 0.76f}, {90, 0, 0}));
    for (int k = 0; k < 4; ++k)
        b.add(makeBox({0.02f, 0.22f, 0.18f}, kRocketRed),
              pose({0, 0.44f, -0.28f}, {0, 0, 45.f + 90.f * static_cast<float>(k)}));
    b.add(makeCylinder(0.03f, 0.4f, 6, kDark), pose({-0.25f, 0.5f, -0.4f})); // radar post
    // Scaling z to 0.3 flattens the ball into a dish, which is tilted by 20 degrees.
    b.add(makeSphere(0.2f, 10, kSteel), pose({-0.25f, 0.74f, -0.36f}, {-20, 0, 0}, {1, 1, 0.3f}));
    a.body = share(b);
    a.muzzle = {0, 0.44f, 0.95f};
    return a;
}

std::shared_ptr<const Mesh> flashMesh() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        MeshBuilder b;
        const Vec4 hot = rgb(255, 214, 110);
        // The cone is 0.55 m long and centred at 0.28, so it starts at the muzzle and points away
        // from it.
        b.add(makeCone(0.16f, 0.55f, 6, hot), pose({0, 0, 0.28f}, {90, 0, 0}));
        b.add(makeBox({0.5f, 0.04f, 0.04f}, hot));
        b.add(makeBox({0.04f, 0.5f, 0.04f}, hot));
        return std::make_shared<const Mesh>(b.build());
    }();
    return mesh;
}

using Maker = WeaponArt (*)();

struct Model {
    weaponType kind;
    Maker make;
};

// Searched by kind, so the order here need not follow kWeaponDefs.
constexpr Model kModels[] = {
    {weaponType::Minigun, minigun}, {weaponType::bigMinigun, bigGun},
    {weaponType::saw, saw},         {weaponType::jackhammer, jackhammer},
    {weaponType::rocket1, rocket1}, {weaponType::rpk, rpk},
    {weaponType::tnt, tnt},         {weaponType::mashingun, machinegun},
    {weaponType::firegun, firegun}, {weaponType::selfGuidedRocket, selfGuidedRocket},
};

// Gives null for a kind with no entry. It is constexpr so that the check below can run it at
// compile time.
constexpr Maker makerOf(weaponType kind) {
    for (const Model& m : kModels)
        if (m.kind == kind) return m.make;
    return nullptr;
}

// art() calls the maker without testing for null, so a weapon added to kWeaponDefs without a model
// must stop the build here.
static_assert(std::ranges::all_of(kWeaponDefs,
                                  [](const WeaponDef& w) { return makerOf(w._type) != nullptr; }),
              "every weapon of the table has a model");

// Builds a weapon's art on first use and keeps it for the rest of the run, so the returned
// reference stays valid. The index is not checked and must lie in 0..kWeaponCount-1.
const WeaponArt& art(int shopIndex) {
    static std::array<std::optional<WeaponArt>, kWeaponCount> cache;
    auto& slot = cache[static_cast<std::size_t>(shopIndex)];
    if (!slot) slot = makerOf(kWeaponDefs[static_cast<std::size_t>(shopIndex)]._type)();
    return *slot;
}

std::shared_ptr<Material> gunMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->specular = 0.6f;
        m->shininess = 48;
        return m;
    }();
    return material;
}

std::shared_ptr<Material> flashMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        // Unlit, so the flash looks equally bright in shadow and in sunlight.
        m->unlit = true;
        m->emission = {0.6f, 0.35f, 0.05f};
        return m;
    }();
    return material;
}

// Position and angles are relative to the parent. The layer is set on each object in turn, so a
// car built for show has its weapons on the requested layer too.
GameObject& child(Scene& scene, GameObject& parent, const char* name, const Vec3& at, int layer,
                  const Vec3& euler = Vec3(0)) {
    GameObject& o = scene.createObject(name, &parent);
    o.setLocalPosition(at);
    o.setLocalEulerAngles(euler);
    o.setLayer(layer);
    return o;
}

} // namespace

// Hangs one weapon under the car at the mount point, sharing meshes and materials with every other
// copy. The objects themselves are new for each car, so each can be switched and moved on its own.
GameObject& buildWeapon(Scene& scene, int shopIndex, GameObject& car, const Vec3& mount,
                        int layer) {
    const WeaponArt& a = art(shopIndex);
    GameObject& weapon =
        child(scene, car, kWeaponDefs[static_cast<std::size_t>(shopIndex)].object, mount, layer);
    weapon.addComponent<MeshRenderer>(a.body, gunMaterial());
    if (a.moving) {
        GameObject& part = child(scene, weapon, a.movingName, a.movingAt, layer);
        part.addComponent<MeshRenderer>(a.moving, gunMaterial());
    }
    GameObject& muzzle = child(scene, weapon, "Muzzle", a.muzzle, layer, a.muzzleEuler);
    // A point 10 m out along the muzzle's own direction, so that muzzle and end together give a
    // line of fire. It hangs under the weapon, not the muzzle, so the turn is applied by hand: for
    // tnt, z = -1.1 becomes -11.1.
    const Vec3 ahead = a.muzzle + eulerToQuat(a.muzzleEuler) * Vec3(0, 0, 10);
    child(scene, weapon, "MuzzleEnd", ahead, layer);
    if (a.flash) {
        // A child of the muzzle, so it takes on the muzzle's direction.
        GameObject& flash = child(scene, muzzle, "Flash", Vec3(0), layer);
        flash.addComponent<MeshRenderer>(flashMesh(), flashMaterial()).castShadows = false;
        // Switched off separately from the weapon, so that activating the weapon does not show the
        // flash as well.
        flash.setActive(false);
    }
    // An empty object that only marks a place; nothing is drawn for it here.
    if (a.flame) child(scene, weapon, "Flame", a.muzzle, layer);
    // Done last, once the whole weapon is assembled. A car carries every weapon at once, several
    // on the same mount, so none may show until it is chosen.
    weapon.setActive(false);
    return weapon;
}

} // namespace wa
