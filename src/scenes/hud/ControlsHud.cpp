/*
 * Turns one table of layouts into the battle's touch controls and into the small previews the
 * player picks from. buildControlsHud walks the table and makes a switched-off object per row,
 * with addPiece sending each piece to the builder of its kind; buildSchemeChooser walks the same
 * table and draws the pieces as plain pictures. The row index ties the two together, as list
 * position and as button id. buildControlsHud has to run first, because the chooser needs the
 * Controls it returns.
 */
#include "scenes/hud/ControlsHud.h"

#include "controls/ControlTypeBTN.h"
#include "controls/Joystick.h"
#include "controls/JoystickHint.h"
#include "controls/PedalTouch.h"
#include "controls/ShotBTN.h"
#include "controls/TouchInput.h"
#include "controls/TypeControls.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiCollider.h"
#include "platform/vehicle/PedalButton.h"

#include <array>
#include <string>
#include <string_view>

namespace wa {
namespace {

// --- Layouts -------------------------------------------------------------------------------
// Each scheme as pieces placed from the bottom corner of their side of the screen, in
// virtual pixels (x measured inwards), so a layout mirrors by flipping `right`.

enum class Part { FloatingStick, FixedStick, Fire, Gas, Brake, Left, Right };

struct Piece {
    Part part;
    bool right; // on the right half of the screen
    Vec2 at;    // centre, from that side's bottom corner
    float size; // height; sticks: the base's width too
};

// Pieces past `count` are zero-filled, and a zeroed Part reads as FloatingStick, so loops over
// `pieces` must stop at `count`.
struct SchemeLayout {
    const char* name;
    // Not unique: both fixed-stick rows share joysticStatic, so a row is told by its index, not by
    // its kind.
    typeControl kind;
    int count;
    std::array<Piece, 5> pieces;
};

constexpr Piece kStickLeft{Part::FloatingStick, false, {240, 225}, 230};
constexpr Piece kStickRight{Part::FloatingStick, true, {240, 225}, 230};
constexpr Piece kSteerLeft{Part::Left, false, {115, 110}, 150};
constexpr Piece kSteerRight{Part::Right, false, {290, 110}, 150};

// Row order matters: the index becomes the position in controlsList and the `_id` of the chooser's
// button. Fewer rows than kControlSchemeCount would still compile and leave a null `name`, from
// which no string can be built.
const std::array<SchemeLayout, kControlSchemeCount> kLayouts = {{
    {"JoystickRight",
     typeControl::joisticRight,
     2,
     {{kStickRight, {Part::Fire, false, {185, 190}, 190}}}},
    {"JoystickLeft",
     typeControl::joisticLeft,
     2,
     {{kStickLeft, {Part::Fire, true, {185, 190}, 190}}}},
    {"Pedals",
     typeControl::buttonsSimple,
     5,
     {{kSteerLeft,
       kSteerRight,
       {Part::Brake, true, {290, 118}, 180},
       {Part::Gas, true, {130, 128}, 200},
       {Part::Fire, true, {215, 375}, 160}}}},
    {"PedalsAutogas",
     typeControl::buttonAutogas,
     4,
     {{kSteerLeft,
       kSteerRight,
       {Part::Brake, true, {130, 128}, 200},
       {Part::Fire, true, {330, 170}, 180}}}},
    {"JoystickFixed",
     typeControl::joysticStatic,
     2,
     {{{Part::FixedStick, false, {220, 220}, 240}, {Part::Fire, true, {195, 195}, 200}}}},
    {"JoystickFixedRight",
     typeControl::joysticStatic,
     2,
     {{{Part::FixedStick, true, {220, 220}, 240}, {Part::Fire, false, {195, 195}, 200}}}},
}};

constexpr float kKnobShare = 0.5f;      // knob size / base size
constexpr float kPedalAspect = 2.f / 3; // pedal width / height
constexpr Vec2 kStickArea{560, 590};    // a floating joystick's touch area, from its corner
// A base of 240 gets a 408 square; centred 220 from the corner it reaches from 16 to 424, so a
// thumb landing beside the base still counts.
constexpr float kFixedTouch = 1.7f;     // a fixed joystick's touch square / base size

// --- Small builders ------------------------------------------------------------------------

GameObject& node(GameObject& parent, std::string name, Vec2 at = Vec2(0)) {
    GameObject& o = parent.scene().createObject(std::move(name), &parent);
    o.setLayer(parent.layer());
    o.setLocalPosition(Vec3(at, 0));
    return o;
}

// Fractions of a size are cut off, not rounded: a gas pedal 200 high is 133.3 wide and becomes
// 133. The sprite is returned so that callers can still make it sliced.
AtlasSprite& picture(GameObject& o, std::string_view sprite, Vec2 size, int depth,
                     Vec4 color = Vec4(1)) {
    auto& s = o.addComponent<AtlasSprite>();
    s.setSpriteName(sprite);
    s.setSize(static_cast<int>(size.x), static_cast<int>(size.y));
    s.depth = depth;
    s.color = color;
    return s;
}

UiAnchor::Side cornerOf(const Piece& p) {
    return p.right ? UiAnchor::Side::BottomRight : UiAnchor::Side::BottomLeft;
}

// x is measured inwards but the anchor's offset runs to the right, so it changes sign on the right
// side: {130, 128} becomes {-130, 128}.
Vec2 offsetOf(const Piece& p) {
    return {p.right ? -p.at.x : p.at.x, p.at.y};
}

GameObject& pinned(GameObject& parent, std::string name, UiAnchor::Side side, Vec2 offset) {
    GameObject& o = node(parent, std::move(name));
    o.addComponent<UiAnchor>().set(side, offset);
    return o;
}

// The pivot is the middle of the left edge, so a text that grows from "0:00" to "10:00" extends to
// the right and keeps clear of the icon on its left.
Label& hudLabel(GameObject& parent, std::string name, std::string_view text, Vec2 at) {
    GameObject& o = node(parent, std::move(name), at);
    Label& l = o.addComponent<Label>();
    l.setText(text);
    l.setFontSize(34);
    l.setAlignment(TextAlign::Left);
    l.pivot = {0, 0.5f};
    l.depth = 3;
    l.setEffect(Label::Effect::Outline, {0.05f, 0.05f, 0.08f, 0.85f}, {2, -2});
    return l;
}

// --- Scheme pieces -------------------------------------------------------------------------

// "The gas works by itself": a gas pedal with a green tick.
void addAutoGasBadge(GameObject& parent, Vec2 at, float height, int depth) {
    GameObject& o = node(parent, "AutoGas", at);
    picture(o, "pedal_gas", {height * kPedalAspect, height}, depth);
    picture(node(o, "Tick", Vec2(height * 0.35f, -height * 0.3f)), "check", Vec2(height * 0.7f),
            depth + 1, {0.55f, 1, 0.4f, 1});
}

// The scheme's own clock and kill count, on plates at the top centre.
void addSchemeLabels(GameObject& scheme, TypeControls& type) {
    // The two plates sit side by side: the clock spans x -128..48 and the kills plate 56..180, so
    // widening either one uses up the gap of 8.
    GameObject& clock = pinned(scheme, "Clock", UiAnchor::Side::Top, {-40, -44});
    picture(clock, "panel", {176, 62}, 1).type = SpriteType::Sliced;
    picture(node(clock, "Icon", {-56, 0}), "clock", {42, 42}, 2);
    type.activeTimerLabel = Ref<Label>(&hudLabel(clock, "Time", "0:00", {-26, 0}));

    GameObject& kills = pinned(scheme, "Kills", UiAnchor::Side::Top, {118, -44});
    picture(kills, "panel", {124, 62}, 1).type = SpriteType::Sliced;
    picture(node(kills, "Icon", {-32, 0}), "skull", {40, 40}, 2);
    type.activeKillEnemiesLabel = Ref<Label>(&hudLabel(kills, "Count", "0", {-4, 0}));
}

// The knob is a child of the base, so it moves along when the base is moved; the joystick gets
// both as references to work on.
void addStickPictures(GameObject& base, Joystick& j, float size) {
    picture(base, "joystick_base", {size, size}, 1);
    GameObject& knob = node(base, "Knob");
    picture(knob, "joystick_knob", {size * kKnobShare, size * kKnobShare}, 2);
    j.myJoystick = base.ref();
    j.stick = knob.ref();
}

// A floating joystick: a touch area over the bottom of its half, the base hidden until a
// thumb lands, and a faint picture at the resting place meanwhile.
void addFloatingStick(GameObject& scheme, const Piece& p) {
    GameObject& area = pinned(scheme, "Joystick", cornerOf(p), Vec2(0));
    auto& touch = area.addComponent<UiCollider>();
    touch.fitWidget = false;
    // The area object sits exactly in the corner, so the collider is shifted inwards by half its
    // size to cover 0..560 across and 0..590 up; on the right the shift is negative.
    touch.center = {p.right ? -kStickArea.x / 2 : kStickArea.x / 2, kStickArea.y / 2};
    touch.size = kStickArea;
    Joystick& j = area.addComponent<Joystick>();

    // Since the area has no offset of its own, offsetOf gives the hint and the base the same place
    // on the screen.
    GameObject& hint = node(area, "Hint", offsetOf(p));
    picture(hint, "joystick_base", {p.size, p.size}, 1, {1, 1, 1, 0.45f});
    GameObject& hintKnob = node(hint, "Knob");
    picture(hintKnob, "joystick_knob", {p.size * kKnobShare, p.size * kKnobShare}, 2);
    auto& h = hint.addComponent<JoystickHint>();
    h.joystick = Ref<Joystick>(&j);
    h.knob = hintKnob.ref();

    GameObject& base = node(area, "Base", offsetOf(p));
    addStickPictures(base, j, p.size);
    base.setActive(false);
}

// Here the object itself stands at the stick's place, so the collider needs no shift, and the base
// is left switched on.
void addFixedStick(GameObject& scheme, const Piece& p) {
    GameObject& o = pinned(scheme, "Joystick", cornerOf(p), offsetOf(p));
    auto& touch = o.addComponent<UiCollider>();
    touch.fitWidget = false;
    touch.size = Vec2(p.size * kFixedTouch);
    Joystick& j = o.addComponent<Joystick>();
    j.joysticStatic = true;
    addStickPictures(node(o, "Base"), j, p.size);
}

void addFire(GameObject& scheme, const Piece& p) {
    GameObject& o = pinned(scheme, "Fire", cornerOf(p), offsetOf(p));
    picture(o, "button_fire", {p.size, p.size}, 2);
    o.addComponent<UiCollider>();
    o.addComponent<ShotBTN>();
}

// One builder for four buttons: steering buttons are square, pedals get two thirds of their height
// as width, so a brake 180 high is 120 wide.
void addPedal(GameObject& scheme, const Piece& p, PedalKind kind) {
    const bool steer = kind == PedalKind::Left || kind == PedalKind::Right;
    // The last branch catches whatever is not named above it, so a further PedalKind would be
    // built as the right steering button, here and in the sprite choice.
    const char* name = kind == PedalKind::Gas     ? "Gas"
                       : kind == PedalKind::Brake ? "Brake"
                       : kind == PedalKind::Left  ? "SteerLeft"
                                                  : "SteerRight";
    const char* sprite = kind == PedalKind::Gas     ? "pedal_gas"
                         : kind == PedalKind::Brake ? "pedal_brake"
                         : kind == PedalKind::Left  ? "steer_left"
                                                    : "steer_right";
    GameObject& o = pinned(scheme, name, cornerOf(p), offsetOf(p));
    picture(o, sprite, {steer ? p.size : p.size * kPedalAspect, p.size}, 2);
    o.addComponent<UiCollider>();
    o.addComponent<PedalButton>().kind = kind;
    o.addComponent<PedalTouch>();
}

void addPiece(GameObject& scheme, const Piece& p) {
    switch (p.part) {
    case Part::FloatingStick:
        addFloatingStick(scheme, p);
        break;
    case Part::FixedStick:
        addFixedStick(scheme, p);
        break;
    case Part::Fire:
        addFire(scheme, p);
        break;
    case Part::Gas:
        addPedal(scheme, p, PedalKind::Gas);
        break;
    case Part::Brake:
        addPedal(scheme, p, PedalKind::Brake);
        break;
    case Part::Left:
        addPedal(scheme, p, PedalKind::Left);
        break;
    case Part::Right:
        addPedal(scheme, p, PedalKind::Right);
        break;
    }
}

// --- Chooser miniatures --------------------------------------------------------------------

constexpr float kMiniScale = 0.14f;
constexpr Vec2 kMiniScreen{180, 101}; // a 16:9 screen at kMiniScale

// Draws sprites only, with no colliders or input components; the chooser's button around it
// carries the collider for the whole cell.
void addMiniature(GameObject& button, const SchemeLayout& layout) {
    GameObject& screen = node(button, "Screen", {0, 4});
    picture(screen, "panel", kMiniScreen + Vec2(8), 2).type = SpriteType::Sliced;
    picture(node(screen, "Car", {0, 4}), "car", {60, 26}, 3, {1, 1, 1, 0.3f});
    for (int i = 0; i < layout.count; ++i) {
        const Piece& p = layout.pieces[static_cast<std::size_t>(i)];
        // Turns inward distances from a corner into coordinates around the middle of the small
        // screen. The gas pedal of "Pedals" at {130, 128} on the right lands at x = 90 - 18.2 =
        // 71.8 and y = -50.5 + 17.92 = -32.58.
        const Vec2 at(p.right ? kMiniScreen.x / 2 - p.at.x * kMiniScale
                              : -kMiniScreen.x / 2 + p.at.x * kMiniScale,
                      -kMiniScreen.y / 2 + p.at.y * kMiniScale);
        const float s = p.size * kMiniScale;
        GameObject& o = node(screen, "Piece", at);
        switch (p.part) {
        case Part::FloatingStick:
        case Part::FixedStick: {
            const float a = p.part == Part::FloatingStick ? 0.5f : 1.f;
            picture(o, "joystick_base", Vec2(s), 3, {1, 1, 1, a});
            picture(node(o, "Knob"), "joystick_knob", Vec2(s * kKnobShare), 4, {1, 1, 1, a});
            break;
        }
        case Part::Fire:
            picture(o, "button_fire", Vec2(s), 3);
            break;
        case Part::Gas:
            picture(o, "pedal_gas", {s * kPedalAspect, s}, 3);
            break;
        case Part::Brake:
            picture(o, "pedal_brake", {s * kPedalAspect, s}, 3);
            break;
        case Part::Left:
            picture(o, "steer_left", Vec2(s), 3);
            break;
        case Part::Right:
            picture(o, "steer_right", Vec2(s), 3);
            break;
        }
    }
    // This layout has no gas piece, so without the badge its miniature would show a brake and no
    // hint of how the car drives.
    if (layout.kind == typeControl::buttonAutogas)
        addAutoGasBadge(screen, {kMiniScreen.x / 2 - 16, kMiniScreen.y / 2 - 20}, 26, 3);
}

} // namespace

Controls& buildControlsHud(GameObject& hud) {
    GameObject& root = node(hud, "Controls");
    Controls& controls = root.addComponent<Controls>();
    for (const SchemeLayout& layout : kLayouts) {
        GameObject& scheme = node(root, layout.name);
        auto& type = scheme.addComponent<TypeControls>();
        type.currentTypeControl = layout.kind;
        addSchemeLabels(scheme, type);
        for (int i = 0; i < layout.count; ++i)
            addPiece(scheme, layout.pieces[static_cast<std::size_t>(i)]);
        if (layout.kind == typeControl::buttonAutogas)
            addAutoGasBadge(pinned(scheme, "AutoGasSign", UiAnchor::Side::BottomRight, {-140, 300}),
                            Vec2(0), 64, 2);
        // Switched off once complete and listed in table order, so that controlsList[i] is the
        // scheme of kLayouts[i].
        scheme.setActive(false);
        controls.controlsList.push_back(scheme.ref());
    }
    // The dispatcher is a sibling of "Controls", not part of a scheme, so switching schemes on and
    // off leaves it active.
    node(hud, "TouchInput").addComponent<TouchInput>();
    return controls;
}

void buildSchemeChooser(GameObject& parent, Controls& controls, Vec2 center) {
    constexpr Vec2 kButton{210, 134};
    constexpr Vec2 kSpacing{232, 152};
    constexpr int kColumns = 3;
    for (int i = 0; i < kControlSchemeCount; ++i) {
        // Columns run -1, 0, 1 and rows 0.5, -0.5, which centres the grid on `center`. Button 4
        // gets cell {0, -0.5}, so it lies 76 below the middle.
        const Vec2 cell(static_cast<float>(i % kColumns) - (kColumns - 1) / 2.f,
                        0.5f - static_cast<float>(i / kColumns));
        GameObject& b = node(parent, "Scheme" + std::to_string(i), center + cell * kSpacing);
        picture(b, "button_blue", kButton, 1).type = SpriteType::Sliced;
        b.addComponent<UiCollider>();
        b.addComponent<Button>();
        auto& pick = b.addComponent<ControlTypeBTN>();
        pick._id = i;
        pick.controls = Ref<Controls>(&controls);
        addMiniature(b, kLayouts[static_cast<std::size_t>(i)]);
        controls.changeBtns.push_back(b.ref());
    }
}

} // namespace wa
