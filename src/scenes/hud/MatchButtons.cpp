/*
 * Puts two icon plates in the top right corner and gives each a click action. buildMatchButtons
 * makes the row object and calls matchButton once per button, with a larger `right` for the second
 * so that it lands further left.
 */
#include "scenes/hud/MatchButtons.h"

#include "battle/Dashboard.h"
#include "battle/Main3D.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCollider.h"
#include "scenes/UiKit.h"

#include <functional>
#include <string_view>

namespace wa {

namespace {

constexpr Vec2 kPlate{66, 62}; // virtual pixels, as tall as the clock's plate
constexpr float kIcon = 42;
constexpr float kMargin = 16; // from the right edge, as the radar
constexpr float kGap = 10;
constexpr float kRowY = -44; // the clock's row

void matchButton(GameObject& parent, const char* name, std::string_view icon, float right,
                 std::function<void()> action) {
    Sprite2D& plate = addSprite(parent, name, "panel", kPlate, Vec2(0));
    plate.type = SpriteType::Sliced;
    plate.depth = 1;
    GameObject& o = plate.gameObject();
    // `right` measures to the plate's right edge while the offset places its centre: the menu
    // plate lands at -49, the restart plate at -125.
    anchor(o, UiAnchor::Side::TopRight, {-right - kPlate.x * 0.5f, kRowY});
    addSprite(o, "icon", icon, Vec2(kIcon), Vec2(0)).depth = 2;
    o.addComponent<UiCollider>();
    o.addComponent<Button>().clicked.add(std::move(action));
}

} // namespace

void buildMatchButtons(GameObject& hud, Dashboard& dashboard) {
    GameObject& row = hud.scene().createObject("MatchButtons", &hud);
    row.setLayer(hud.layer());
    matchButton(row, "Menu", "home", kMargin, [] {
        if (Main3D* m = Main3D::Instance.get()) m->ToMenu();
    });
    // Held as a Ref and checked on the click, so a dashboard that is gone by then is skipped.
    Ref<Dashboard> target(&dashboard);
    matchButton(row, "Restart", "restart", kMargin + kPlate.x + kGap, [target] {
        if (Dashboard* d = target.get()) d->RestartCar();
    });
}

} // namespace wa
