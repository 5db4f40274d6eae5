// Every car template builds the parts the game looks up by name, with the ten weapons
// switched off, its own look and its own vehicle physics.
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"
#include "profile/Characteristics.h"
#include "scenes/cars/CarTemplates.h"
#include "weapons/WeaponDefs.h"

#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa::test {
namespace {

// The parameter is a car index, used both for the template and for the matching rows of
// Characteristics. Each test has its own engine, and the objects that build returns live in that
// engine's scene.
class CarTemplateTest : public ::testing::TestWithParam<int> {
protected:
    EngineHarness h;
    // The car is placed at the origin with the identity rotation (w is 1), so world positions of
    // its parts can be read as positions relative to the car.
    GameObject& build(const Template& t) {
        return h.scene().instantiate(t, {0, 0, 0}, Quat(1, 0, 0, 0));
    }
};

TEST_P(CarTemplateTest, HasTheNamedPartsAndTheTenWeaponsSwitchedOff) {
    const int car = GetParam();
    GameObject& root = build(carTemplate(car));
    EXPECT_EQ(root.name(), Characteristics::nameCar[static_cast<std::size_t>(car)]);
    EXPECT_EQ(root.tag(), "Player");
    EXPECT_EQ(root.layer(), Layers::kCars);

    GameObject* body = root.findChild(CarParts::kBody);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tag(), "Player");
    auto* hull = body->getComponent<MeshCollider>();
    ASSERT_NE(hull, nullptr);
    EXPECT_TRUE(hull->convex);
    // The collider sits on a child object, but it has to belong to the root's rigidbody for the
    // car to move as one.
    EXPECT_EQ(hull->attachedRigidbody(), root.getComponent<Rigidbody>());
    ASSERT_NE(body->getComponent<MeshRenderer>(), nullptr);

    EXPECT_NE(root.findChild(CarParts::kNavigator), nullptr);
    // Both groups must hold four children in the order of kWheels, so that one index means the
    // same wheel in either group.
    for (const char* group : {CarParts::kWheelModels, CarParts::kWheelColliders}) {
        GameObject* g = root.findChild(group);
        ASSERT_NE(g, nullptr) << group;
        ASSERT_EQ(g->childCount(), 4u) << group;
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(g->child(static_cast<std::size_t>(w))->name(), CarParts::kWheels[w]);
    }

    for (const WeaponDef& def : kWeaponDefs) {
        // The weapons are switched off, so this lookup has to find inactive children too.
        GameObject* weapon = root.findChild(def.object);
        ASSERT_NE(weapon, nullptr) << def.object;
        // Checks the weapon's own switch, not whether its parents are active.
        EXPECT_FALSE(weapon->activeSelf()) << def.object << " is switched on";
        EXPECT_NE(weapon->getComponent<MeshRenderer>(), nullptr) << def.object << " has no model";
        GameObject* muzzle = weapon->findChild("Muzzle");
        GameObject* end = weapon->findChild("MuzzleEnd");
        // Both are dereferenced below, so the test ends here if one is missing. The dot product of
        // two unit vectors is the cosine of the angle between them, and 0.999 allows about 2.5
        // degrees.
        ASSERT_TRUE(muzzle && end) << def.object;
        // The aiming ray from the muzzle through its end point runs along the muzzle.
        EXPECT_GT(glm::dot(glm::normalize(end->position() - muzzle->position()), muzzle->forward()),
                  0.999f)
            << def.object;
    }
}

TEST_P(CarTemplateTest, DrivesOnItsOwnVehiclePhysics) {
    const int car = GetParam();
    GameObject& root = build(carTemplate(car));
    auto* controller = root.getComponent<CarController>();
    ASSERT_NE(controller, nullptr);
    const CarDef& def = controller->def;
    ASSERT_EQ(def.wheels.size(), 4u);
    EXPECT_EQ(controller->wheelModels.size(), 4u);
    GameObject* models = root.findChild(CarParts::kWheelModels);
    // The controller's list must follow the child order of the models, otherwise a wheel's motion
    // would show on the wrong model.
    for (std::size_t w = 0; w < 4; ++w)
        EXPECT_EQ(controller->wheelModels[w].get(), models->child(w));
    // Fixes the wheel order: 0 and 1 are the front pair, 2 and 3 the rear pair. The rear pair must
    // be driven; whether the front pair is too is left open.
    EXPECT_TRUE(def.wheels[0].front && def.wheels[1].front);
    EXPECT_FALSE(def.wheels[2].front || def.wheels[3].front);
    EXPECT_TRUE(def.wheels[2].driven && def.wheels[3].driven);
    // Together with the formula below, these bounds confine the first speed level to 0 through 10:
    // level 3 gives 3 * 10 + 120 = 150.
    EXPECT_GE(def.maxSpeed, 120.f);
    EXPECT_LE(def.maxSpeed, 220.f);
    // The top speed before any loadout follows the catalogue's first speed level.
    EXPECT_FLOAT_EQ(def.maxSpeed,
                    Characteristics::firstLaunchLevels[static_cast<std::size_t>(car)].speed * 10.f +
                        120);
    // Wheels under the body's ends, the centre of mass low between them.
    EXPECT_LT(def.wheels[2].position.z, def.centerOfMass.z);
    // Forward is positive z, so the front wheels lie ahead of the centre of mass and the rear
    // wheels behind it.
    EXPECT_GT(def.wheels[0].position.z, def.centerOfMass.z);
    // The limit grows with the wheel: a radius of 0.4 m allows a centre of mass up to 0.8 m high.
    EXPECT_LT(def.centerOfMass.y, def.wheelRadius * 1.5f + 0.2f);
}

TEST_P(CarTemplateTest, ShootingWeaponsFireFromOutsideTheirOwnBody) {
    const int car = GetParam();
    GameObject& root = build(carTemplate(car));
    auto* hull = root.findChild(CarParts::kBody)->getComponent<MeshCollider>();
    Bounds body;
    // The box around the hull's vertices encloses the whole hull, so a muzzle outside the box is
    // outside the hull as well.
    for (const Vec3& v : hull->vertices)
        body.encapsulate(v);
    for (const WeaponDef& def : kWeaponDefs) {
        // Only weapons mounted on the roof are checked; other mounts may lie within the box.
        if (def.mount != WeaponMount::Roof) continue;
        const Vec3 muzzle = root.findChild(def.object)->findChild("Muzzle")->position();
        EXPECT_FALSE(body.contains(muzzle)) << def.object << " on " << root.name();
    }
}

TEST_P(CarTemplateTest, ModelForTheShowroomHasNoPhysicsAndOneLayer) {
    GameObject& root = build(carModelTemplate(GetParam(), Layers::kShowroom));
    std::vector<Collider*> colliders;
    root.getComponentsInChildren(colliders, true);
    EXPECT_TRUE(colliders.empty());
    EXPECT_EQ(root.getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(root.getComponent<CarController>(), nullptr);
    std::vector<MeshRenderer*> renderers;
    root.getComponentsInChildren(renderers, true);
    // Also keeps the loop below from passing on a model that has no renderers.
    EXPECT_GT(renderers.size(), 10u);
    for (MeshRenderer* r : renderers)
        EXPECT_EQ(r->gameObject().layer(), Layers::kShowroom) << r->gameObject().path();
}

TEST_P(CarTemplateTest, CopiesShareTheirMeshesSoTheyDrawInOneBatch) {
    // The template is asked for twice, so the sharing must hold between separate calls and not
    // just between copies of one template.
    GameObject& a = build(carTemplate(GetParam()));
    GameObject& b = build(carTemplate(GetParam()));
    const auto body = [](GameObject& car) {
        return car.findChild(CarParts::kBody)->getComponent<MeshRenderer>();
    };
    // Compares which mesh and material the copies refer to, not their contents: equal but separate
    // meshes would fail.
    EXPECT_EQ(body(a)->mesh, body(b)->mesh);
    EXPECT_EQ(body(a)->material, body(b)->material);
    EXPECT_LT(body(a)->mesh->triangleCount(), 8000u);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarTemplateTest, ::testing::Range(0, kCarCount));

TEST(CarTemplatesTest, TheElevenBodiesDifferInSize) {
    EngineHarness h;
    std::vector<Vec3> sizes;
    for (int car = 0; car < kCarCount; ++car) {
        // The model template is enough here, since only the bounds of the body's mesh are
        // measured.
        GameObject& root = h.scene().instantiate(carModelTemplate(car), Vec3(0), Quat(1, 0, 0, 0));
        sizes.push_back(
            root.findChild(CarParts::kBody)->getComponent<MeshRenderer>()->mesh->bounds().size());
    }
    // Each pair is compared once by the length of the difference of their sizes, so a single
    // differing dimension is enough: 4.0 against 4.2 in length alone gives 0.2.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        for (std::size_t j = i + 1; j < sizes.size(); ++j)
            EXPECT_GT(glm::length(sizes[i] - sizes[j]), 0.1f) << "cars " << i << " and " << j;
}

TEST(CarTemplatesTest, AnUnknownCarBuildsTheFirstAndSaysSo) {
    EngineHarness h;
    std::vector<std::string> lines;
    h.engine.log().setHandler([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) lines.emplace_back(line);
    });
    // One below the range, the first index past its end, and one far beyond it.
    for (int bad : {-1, kCarCount, 1000}) {
        // Cleared for each index, so the count below shows that every bad request is reported, not
        // just the first.
        lines.clear();
        GameObject& root = h.scene().instantiate(carTemplate(bad), Vec3(0), Quat(1, 0, 0, 0));
        EXPECT_EQ(root.name(), Characteristics::nameCar[0]);
        ASSERT_EQ(lines.size(), 1u);
        // The message has to contain the index that was asked for, so that the faulty caller can
        // be traced.
        EXPECT_NE(lines[0].find(std::to_string(bad)), std::string::npos);
    }
}

} // namespace
} // namespace wa::test
