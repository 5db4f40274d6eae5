// "MainMenu": the garage showroom room with its podium, and the menu HUD.
#include "scenes/SceneData.h"

#include "garage/ConvertString.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UIRoot.h"
#include "profile/Characteristics.h"
#include "profile/Layers.h"
#include "profile/Prefs.h"
#include "scenes/UiKit.h"
#include "scenes/cars/CarTemplates.h"

#include <memory>

namespace wa {
namespace {

// Takes the mesh by value and moves it into shared ownership. The callers here pass white because
// their parts carry their own colours, which the material colour would otherwise tint.
void addMesh(Scene& s, const char* name, Mesh mesh, Vec4 color, float specular = 0.2f) {
    GameObject& o = s.createObject(name);
    o.setLayer(Layers::kShowroom);
    auto material = std::make_shared<Material>();
    material->color = color;
    material->specular = specular;
    o.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
}

} // namespace

void buildMainMenuRoom(Scene& s) {
    RenderSettings& look = RenderSettings::of(s);
    look.skyTop = {0.05f, 0.05f, 0.07f};
    look.skyHorizon = {0.12f, 0.11f, 0.12f};
    look.skyBottom = {0.05f, 0.05f, 0.05f};
    look.sunDisc = false;
    look.ambientSky = {0.55f, 0.55f, 0.65f};
    look.ambientGround = {0.25f, 0.2f, 0.18f};
    look.fog = true;
    look.fogColor = {0.08f, 0.08f, 0.09f};
    look.fogDensity = 0.03f;

    // Garage hall: a stained concrete floor with painted lanes, brick walls, steel beams.
    MeshBuilder floor;
    floor.add(makePlane({40, 40}, 8, {0.32f, 0.31f, 0.3f, 1}));
    // Seven lanes 5 m apart, from x = -12.5 (i = -3) to 17.5 (i = 3). Each is 0.01 thick and
    // centred at 0.005, so its top lies just above the floor and doesn't flicker against it.
    for (int i = -3; i <= 3; ++i)
        floor.add(makeBox({0.25f, 0.01f, 40}, {0.85f, 0.65f, 0.1f, 1}),
                  makeTransform({i * 5.f + 2.5f, 0.005f, 0}));
    addMesh(s, "Floor", floor.build(), Vec4(1), 0.05f);

    MeshBuilder walls;
    // Boxes are placed by their centre, so a 12 m wall at y = 6 stands on the floor. There is no
    // wall on the camera's side.
    walls.add(makeBox({40, 12, 0.5f}, {0.42f, 0.22f, 0.17f, 1}), makeTransform({0, 6, 9}));
    walls.add(makeBox({0.5f, 12, 40}, {0.38f, 0.2f, 0.16f, 1}), makeTransform({-12, 6, 0}));
    walls.add(makeBox({0.5f, 12, 40}, {0.38f, 0.2f, 0.16f, 1}), makeTransform({12, 6, 0}));
    // The wall's inner face is at z = 8.75 and the beams reach to 8.4, so they stand out by 0.35.
    for (int i = -2; i <= 2; ++i)
        walls.add(makeBox({0.4f, 12, 0.4f}, {0.25f, 0.27f, 0.3f, 1}),
                  makeTransform({i * 5.f, 6, 8.6f}));
    walls.add(makeBox({40, 0.6f, 0.6f}, {0.25f, 0.27f, 0.3f, 1}), makeTransform({0, 7.5f, 8.5f}));
    addMesh(s, "Walls", walls.build(), Vec4(1), 0.1f);

    // The podium the displayed car stands on, with a glowing rim.
    MeshBuilder podium;
    // Half the height as the centre puts the bottom at 0 and the top at 0.35, the height at which
    // the car is placed below; change them together.
    podium.add(makeCylinder(3.2f, 0.35f, 48, {0.16f, 0.17f, 0.2f, 1}),
               makeTransform({0, 0.175f, 0}));
    // The rim's radius is 0.15 larger than the podium's, so only that ring shows around its foot.
    podium.add(makeCylinder(3.35f, 0.08f, 48, {1.f, 0.55f, 0.1f, 1}), makeTransform({0, 0.05f, 0}));
    addMesh(s, "Podium", podium.build(), Vec4(1), 0.6f);

    // The car last shown in the garage stands on the podium, turned to show its flank.
    const int car = Prefs::GetIntPrefs(Prefs::currentCar);
    // The stored index is checked before use: anything outside 0..10, such as -1 or 11, shows car
    // 0.
    s.instantiate(carModelTemplate(car >= 0 && car <= 10 ? car : 0), {0, 0.35f, 0},
                  eulerToQuat({0, 215, 0}));

    GameObject& sun = s.createObject("Light");
    sun.setEulerAngles({55, 150, 0});
    Light& light = sun.addComponent<Light>();
    light.intensity = 1.25f;
    light.color = {1.f, 0.93f, 0.82f};

    GameObject& camObject = s.createObject("Main Camera");
    camObject.setPosition({0, 2.6f, -8.5f});
    camObject.lookAt({0, 0.8f, 0});
    Camera& cam = camObject.addComponent<Camera>();
    cam.fieldOfView = 45;
    cam.background = {0.05f, 0.05f, 0.06f, 1};
    // The room's meshes are on the showroom layer, so without that bit the hall would vanish;
    // objects on the default layer are drawn as well.
    cam.cullingMask = Layers::mask(Layers::kShowroom) | Layers::mask(Layers::kDefault);
}

void buildMainMenuHud(Scene& s) {
    UIRoot& root = UIRoot::create(s, "UI Root", Layers::kUI);
    GameObject& ui = root.gameObject();

    GameObject& money = s.createObject("Money", &ui);
    // Set before the children are added, since they copy the layer from this object at creation.
    money.setLayer(Layers::kUI);
    // Only the group is anchored; the panel, coin and label are placed relative to it and move
    // with it.
    anchor(money, UiAnchor::Side::TopRight, {-170, -50});
    // Sliced drawing keeps the panel's corners in shape when it is stretched to 300 by 64.
    addSprite(money, "MoneyBack", "panel", {300, 64}, {0, 0}, {0.1f, 0.1f, 0.12f, 0.8f}).type =
        SpriteType::Sliced;
    addSprite(money, "Coin", "coin", {48, 48}, {-110, 0});
    Label& amount = addLabel(money, "moneyLabel", "", 36, {15, 0}, {1.f, 0.86f, 0.3f, 1});
    // The balance is read and formatted once, as the HUD is built.
    amount.setText(ConvertString::FormatPrice(Characteristics::GetMoney()));
}

} // namespace wa
