/*
 * Adds to an already built arena what a match needs: slot and volume components, cameras, the HUD
 * with its hidden windows, and the Main3D manager. buildBattleObjects runs the steps in order
 * because later ones use earlier results: the HUD takes the minimap camera, and the manager takes
 * the camera rig. Cars and effects are handed over as Template closures, which create an object
 * only when called. Many parts are joined by Ref fields, others by child names, so a renamed child
 * can break a lookup.
 */
#include "scenes/BattleScene.h"

#include "battle/Dashboard.h"
#include "battle/FindParent.h"
#include "battle/Health.h"
#include "battle/HealthBot.h"
#include "battle/HudKeys.h"
#include "battle/Main3D.h"
#include "battle/MinimapCamera.h"
#include "battle/OverGame.h"
#include "battle/Radar.h"
#include "battle/SpawnWindow.h"
#include "battle/StartPosition.h"
#include "battle/Timer.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticlePresets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiCollider.h"
#include "platform/ui/WidgetViewport.h"
#include "platform/vehicle/AICarController.h"
#include "platform/vehicle/CameraRig.h"
#include "platform/vehicle/CarController.h"
#include "profile/Layers.h"
#include "profile/SceneNames.h"
#include "scenes/ArenaLimits.h"
#include "scenes/UiKit.h"
#include "scenes/arenas/ArenaLayout.h"
#include "scenes/cars/CarDesign.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/hud/ControlsHud.h"
#include "scenes/hud/MatchButtons.h"
#include "weapons/CarCharacteristics.h"
#include "weapons/WeaponDefs.h"

#include <memory>
#include <vector>

namespace wa {

namespace {

constexpr float kRadarSize = 200; // virtual pixels across

// An effect that plays once and removes itself.
Template effect(ParticleSettings settings, float lifetime) {
    // Settings and lifetime are captured by value, so the template outlives this call and each use
    // creates a separate object.
    return [settings, lifetime](Scene& s) -> GameObject& {
        GameObject& o = s.createObject("Effect");
        o.addComponent<ParticleSystem>().settings = settings;
        s.destroy(o, lifetime);
        return o;
    };
}

// Kept by its car and replayed at every hit.
Template sparkEffect() {
    return [](Scene& s) -> GameObject& {
        ParticleSettings p = sparksParticles();
        p.burst = 24;
        p.duration = 0.1f;
        // Must stay off: the spark object is created ahead of the first hit and would otherwise
        // play at once.
        p.playOnAwake = false;
        GameObject& o = s.createObject("Spark");
        o.addComponent<ParticleSystem>().settings = p;
        return o;
    };
}

Template explosionEffect() {
    return effect(explosionParticles(), 3);
}

Template smokeEffect() {
    ParticleSettings p = smokeParticles();
    // Shorter than the lifetime of 8 passed below, which leaves 3 for the last puffs to fade
    // before the object is destroyed.
    p.duration = 5;
    return effect(p, 8);
}

// The red dot a bot shows on the minimap.
Template redSphere() {
    return [](Scene& s) -> GameObject& {
        // Mesh and material are made on the first call and shared by every dot, so changing either
        // at run time changes all of them.
        static const auto mesh = std::make_shared<const Mesh>(makeSphere(1.6f, 10));
        static const auto paint = [] {
            auto m = std::make_shared<Material>();
            m->color = {0.95f, 0.1f, 0.08f, 1};
            m->unlit = true;
            return m;
        }();
        GameObject& o = s.createObject("redSphere");
        o.setLayer(Layers::kMinimap);
        o.addComponent<MeshRenderer>(mesh, paint).castShadows = false;
        return o;
    };
}

std::shared_ptr<Material> burntMaterial() {
    // One material shared by every car that gets it; treat it as read-only, or all burnt cars
    // change together.
    static const auto m = [] {
        auto b = std::make_shared<Material>();
        b->color = {0.05f, 0.05f, 0.05f, 1};
        b->specular = 0.05f;
        b->shininess = 6;
        return b;
    }();
    return m;
}

// A bot's floating bar: a light rim round a dark plate, so it reads over bright sand and
// dark walls alike, and a flat fill its HealthBot colours by the hit points. Sized for the
// 7 / d scale it is drawn at: about 100 virtual pixels across at 16 m.
Template botHealthBar() {
    return [](Scene& s) -> GameObject& {
        GameObject& bar = s.createObject("HealthBot");
        bar.setLayer(Layers::kUI);
        bar.addComponent<Widget>();
        // Each layer is 10 pixels smaller than the one behind it: 250x42, 240x32, 230x22. That
        // leaves an even border of 5 on every side.
        addSprite(bar, "rim", "white", {250, 42}, Vec2(0), {0.94f, 0.95f, 0.97f, 1}).type =
            SpriteType::Sliced;
        addSprite(bar, "back", "white", {240, 32}, Vec2(0), {0.06f, 0.07f, 0.09f, 1}).type =
            SpriteType::Sliced;
        Sprite2D& fill = addSprite(bar, HudNames::kHealthFill, "white", {230, 22}, Vec2(0),
                                   HealthBot::fillColor(1));
        fill.fillDirection = FillDirection::Horizontal;
        return bar;
    };
}

// The player's health bar and the radar over the minimap; the kills and the clock are the
// control scheme's (Controls hands its labels to the dashboard).
void buildHud(GameObject& dash, Dashboard& d, Camera& minimap, Camera* hudCamera) {
    GameObject& health = dash.scene().createObject("PlayerHealth", &dash);
    health.setLayer(Layers::kUI);
    // Offsets count from the screen corner with y upwards, so the bar's centre is 40 pixels below
    // the top edge. The background spans x 70 to 330 (190 + 10, plus or minus 130), clear of the
    // icon, which ends at 58.
    anchor(health, UiAnchor::Side::TopLeft, {190, -40});
    addSprite(health, "icon", "health", {36, 36}, {-150, 0});
    addSprite(health, "back", "bar_back", {260, 26}, {10, 0});
    Sprite2D& fill = addSprite(health, HudNames::kHealthFill, "bar_fill", {252, 18}, {10, 0},
                               {0.3f, 0.9f, 0.35f, 1});
    fill.fillDirection = FillDirection::Horizontal;
    d.playerHealthSlider = health.ref();

    // The minimap camera draws into the radar disc's square, top right.
    GameObject& radar = dash.scene().createObject("Radar", &dash);
    radar.setLayer(Layers::kUI);
    // The offset places the disc's centre: -100 - 16 = -116 and -100 - 80 = -180. Its edge is thus
    // 16 pixels from the right of the screen and 80 from the top, the same margins that
    // buildMinimapCamera uses for its first rectangle.
    anchor(radar, UiAnchor::Side::TopRight, {-kRadarSize * 0.5f - 16, -kRadarSize * 0.5f - 80});
    Sprite2D& disc =
        addSprite(radar, "disc", "radar_disc", {kRadarSize, kRadarSize}, Vec2(0), {1, 1, 1, 0.55f});
    auto& follow = disc.gameObject().addComponent<WidgetViewport>();
    follow.view = Ref<Camera>(&minimap);
    follow.uiCamera = Ref<Camera>(hudCamera);
    Sprite2D& sweep = addSprite(radar, "sweep", "radar_sweep", {kRadarSize, kRadarSize}, Vec2(0));
    radar.addComponent<Radar>().spinner = sweep.gameObject().ref();
}

GameObject& uiObject(GameObject& parent, const char* name) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.setLayer(Layers::kUI);
    return o;
}

// One row of the result window: its background, the word on the left, the value on the right.
GameObject& resultRow(GameObject& window, const char* name, float y, Ref<Label>& info,
                      Ref<Label>& value, std::string_view icon) {
    // Both labels start empty. The references written to info and value are what lets the window's
    // component fill them later.
    Sprite2D& row = addSprite(window, name, "bar_back", {520, 64}, {0, y});
    GameObject& o = row.gameObject();
    addSprite(o, "icon", icon, {44, 44}, {-220, 0});
    Label& word = addLabel(o, "info", "", 30, {-60, 0});
    info = Ref<Label>(&word);
    value = Ref<Label>(&addLabel(o, "value", "", 34, {180, 0}, {1, 0.86f, 0.3f, 1}));
    return o;
}

void resultButton(GameObject& row, const char* name, float x, std::string_view icon,
                  void (OverGame::*action)(), OverGame& over) {
    Sprite2D& b = addSprite(row, name, "button_green", {200, 84}, {x, 0});
    addSprite(b.gameObject(), "icon", icon, {48, 48}, Vec2(0));
    b.gameObject().addComponent<UiCollider>();
    // The handler holds a Ref instead of a plain reference, so a click after the window's
    // component is gone finds null and does nothing.
    Ref<OverGame> target(&over);
    b.gameObject().addComponent<Button>().clicked.add([target, action] {
        if (OverGame* o = target.get()) (o->*action)();
    });
}

// The result window, hidden until the match ends.
void buildResultWindow(GameObject& dash) {
    GameObject& root = uiObject(dash, "OverGame");
    Panel& panel = root.addComponent<Panel>();
    // Hidden by zero alpha while the object stays active, unlike the spawn window, whose root is
    // switched off.
    panel.alpha = 0;
    panel.depth = 20;
    OverGame& over = root.addComponent<OverGame>();
    // Full screen, so touches never reach the battle's controls behind the window.
    UiCollider& back = root.addComponent<UiCollider>();
    // With fitting off, the explicit size below applies; 4000 a side covers far more than the
    // 1280x720 virtual screen.
    back.fitWidget = false;
    back.size = {4000, 4000};
    // Off during the match, or this full-screen collider would take the touches meant for the
    // driving controls.
    back.setEnabled(false);
    over.backCollider = Ref<UiCollider>(&back);

    Sprite2D& body = addSprite(root, "window", "window", {640, 600}, Vec2(0));
    body.type = SpriteType::Sliced;
    GameObject& w = body.gameObject();
    over.window = w.ref();
    over.titleLabel = Ref<Label>(&addLabel(w, "title", "", 48, {0, 240}));
    // Rows are 80 apart and 64 high, leaving gaps of 16. Field names do not follow row names: the
    // "time" row fills deathInfoLabel and timeLabel, and the "money" row fills totalInfoLabel.
    over.kills = resultRow(w, "kills", 140, over.killInfoLabel, over.killsLabel, "skull").ref();
    over.time = resultRow(w, "time", 60, over.deathInfoLabel, over.timeLabel, "health").ref();
    over.bonus = resultRow(w, "bonus", -20, over.bonusInfoLabel, over.bonusLabel, "star").ref();
    over.money = resultRow(w, "money", -100, over.totalInfoLabel, over.moneyLabel, "coin").ref();
    GameObject& buttons = uiObject(w, "buttons");
    buttons.setLocalPosition({0, -220, 0});
    buttons.addComponent<Widget>();
    over.btnsWidget = buttons.ref();
    // Centres at -120 and 120 with a width of 200 leave a gap of 40 between the two buttons.
    resultButton(buttons, "restart", -120, "restart", &OverGame::ResartLevel, over);
    resultButton(buttons, "menu", 120, "home", &OverGame::ToMenu, over);
}

// The kills-and-deaths window, closed until a control opens it.
void buildSpawnWindow(GameObject& dash) {
    GameObject& holder = uiObject(dash, "SpawnWindow");
    // The component sits on the holder, not on the window it shows, so it stays active while the
    // window below it is switched off.
    SpawnWindow& spawn = holder.addComponent<SpawnWindow>();
    GameObject& root = uiObject(holder, "window");
    Panel& panel = root.addComponent<Panel>();
    panel.alpha = 0;
    panel.depth = 15;
    spawn.root = root.ref();
    Sprite2D& body = addSprite(root, "body", "window", {480, 360}, Vec2(0));
    body.type = SpriteType::Sliced;
    GameObject& w = body.gameObject();
    spawn.spawnLabel = Ref<Label>(&addLabel(w, "spawn", "", 40, {0, 130}));
    spawn.killInfoLabel = Ref<Label>(&addLabel(w, "killInfo", "", 30, {-90, 50}));
    spawn.killCountLabel = Ref<Label>(&addLabel(w, "kills", "", 34, {120, 50}));
    spawn.deathInfoLabel = Ref<Label>(&addLabel(w, "deathInfo", "", 30, {-90, -10}));
    spawn.deathcountLabel = Ref<Label>(&addLabel(w, "deaths", "", 34, {120, -10}));
    spawn.infoLabel = Ref<Label>(&addLabel(w, "info", "", 24, {0, -110}));
    root.setActive(false);
}

Camera& buildMinimapCamera(Scene& s) {
    GameObject& o = s.createObject("MinimapCamera");
    o.addComponent<MinimapCamera>();
    Camera& cam = o.addComponent<Camera>();
    cam.fieldOfView = 60;
    // From 40 m up: skip roofs and anything else above 15 m, so the map shows the floor.
    cam.nearClip = 25;
    cam.farClip = 120;
    cam.depth = 5;
    cam.drawSky = false;
    cam.background = {0.06f, 0.12f, 0.1f, 1};
    cam.round = true; // the radar disc, not a square behind it
    // Clears only the HUD and showroom bits, so this camera still draws the minimap layer with the
    // bots' dots.
    cam.cullingMask = ~(Layers::mask(Layers::kUI) | Layers::mask(Layers::kShowroom));
    // The radar's square on a 16:9 screen, until the radar disc places it (WidgetViewport).
    const float h = kRadarSize / 720.f, w = h * 9.f / 16.f;
    // Fractions of the screen, measured from the bottom left: h is 200 / 720 = 0.278 and w is 200
    // / 1280 = 0.156, so the square starts at x 0.831 and y 0.611.
    cam.rect = {1 - w - 16.f / 1280.f, 1 - h - 80.f / 720.f, w, h};
    return cam;
}

} // namespace

Template battleCarTemplate(int carIndex) {
    return [carIndex](Scene& s) -> GameObject& {
        GameObject& car = carTemplate(carIndex)(s);
        // Added disabled, so a car from this template is not driven by the AI until something
        // enables the component.
        car.addComponent<AICarController>().setEnabled(false);
        auto& loadout = car.addComponent<CarCharacteristics>();
        for (int w = 0; w < kWeaponCount; ++w) {
            const WeaponDef& def = kWeaponDefs[static_cast<std::size_t>(w)];
            // A car model need not carry every weapon: an index whose object is not found is
            // skipped and never set in the loadout.
            if (GameObject* weapon = car.findChild(def.object)) {
                // The table's addComponent picks the concrete weapon type, so this loop needs no
                // case per weapon.
                def.addComponent(*weapon).setHitDamage(def.hitDamage);
                loadout.setWeaponObject(w, weapon);
            }
        }
        loadout.spark = sparkEffect();
        loadout.redSphere = redSphere();
        auto& health = car.addComponent<Health>();
        // Health receives templates here, not finished objects; no bar, explosion or smoke exists
        // until one is called.
        health.sliderHealthTemplate = botHealthBar();
        health.ExplosionEffect = explosionEffect();
        health.SmokeEffect = smokeEffect();
        health.blackMaterial = burntMaterial();
        if (GameObject* body = car.findChild(CarParts::kBody)) {
            health.carMesh = Ref<MeshRenderer>(body->getComponent<MeshRenderer>());
            // The body collider is on this child, so code that hits it needs _parent to get back
            // to the car's root.
            body->addComponent<FindParent>()._parent = car.ref();
        }
        // Built with its engine running, as the loadout's switch-on turns it off again
        // until the battle manager starts it.
        if (auto* controller = car.getComponent<CarController>()) controller->startEngine();
        return car;
    };
}

void buildBattleObjects(Scene& scene) {
    std::vector<GameObject*> slots;
    // Slots are found by tag, so the arena must be built before this runs; with no tagged object
    // the loop simply does nothing.
    scene.findAllWithTag(Tags::kStartPosition, slots);
    for (GameObject* slot : slots)
        slot->addComponent<StartPosition>();
    buildArenaLimits(scene);
    buildHealthPickups(scene);

    GameObject& rig = CameraRig::build(scene, HudNames::kCameraRig);
    // Only this one bit is cleared, so the rest of the rig camera's mask stays as CameraRig::build
    // set it.
    if (auto* cam = rig.getComponentInChildren<Camera>())
        cam->cullingMask &= ~Layers::mask(Layers::kMinimap); // the bots' dots are the map's
    Camera& minimap = buildMinimapCamera(scene);

    UIRoot& ui = UIRoot::create(scene, "UI Root", Layers::kUI);
    GameObject* hudCamera = ui.gameObject().findChild(UIRoot::kCamera);
    GameObject& dash = scene.createObject("Dashboard", hudCamera);
    dash.setLayer(Layers::kUI);
    Dashboard& d = dash.addComponent<Dashboard>();
    // The dashboard gets the rig's name, not a reference, so it must be the same constant the rig
    // was built with.
    d.cameraRigName = HudNames::kCameraRig;
    buildHud(dash, d, minimap, ui.camera());
    buildControlsHud(dash);
    buildMatchButtons(dash, d);
    dash.addComponent<HudKeys>();
    dash.addComponent<Timer>();
    buildResultWindow(dash);
    buildSpawnWindow(dash);

    GameObject& manager = scene.createObject("Main3D");
    Main3D& m = manager.addComponent<Main3D>();
    // Pushed in index order, so cars[i] is the template of car index i; no car is created here.
    for (int i = 0; i < kCarCount; ++i)
        m.cars.push_back(battleCarTemplate(i));
    m.FollowingCamera = rig.ref();
}

} // namespace wa
