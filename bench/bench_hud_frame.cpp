// Frame cost of a battle HUD: 200 widgets (icons, bars, framed panels, buttons, a radar)
// and 50 labels, with the clock label ticking, a health bar filling and the radar sweep
// turning, drawn on the null canvas. Prints the draw calls per frame and the heap
// allocations per frame once warmed up (counted by replacing the global operator new in
// this program). Instructions per frame, under callgrind:
//   valgrind --tool=callgrind --toggle-collect='*measuredFrames*'
//   build/normal/bench/bench_hud_frame 600
// Instructions per frame = the callgrind total / frames.
//
// With --sample PATH it instead opens a window (run it under xvfb-run), shows every
// built-in sprite beside labels in several languages, buttons, a slider and a scroll view,
// and writes that frame to PATH as PNG.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderService.h"
#include "platform/render/Window.h"
#include "platform/stack/ServiceStack.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/UiCollider.h"
#include "platform/ui/UiModule.h"
#include "support/HeapCounter.h"

#include "MeasuredLoop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

using namespace wa;

// The per-frame work a battle HUD does: the clock text, the health bar, the radar.
struct HudDriver : Component {
    // These three pointers stay null until buildHud fills them in. update() reads them unchecked,
    // so all must be set before the scene's first frame.
    Label* clock = nullptr;
    SpriteWidget* health = nullptr;
    GameObject* sweep = nullptr;
    // No reachable starting value equals -1, as the countdown begins at 300, so the first update
    // formats the text.
    int shownSeconds = -1;
    float zRotation = 0;
    // A fixed buffer, so formatting the time needs no string of its own; "05:00" takes 6 of the 16
    // bytes with its terminator.
    char text[16] = {};
    void update() override {
        // The cast drops the fraction: from 0 s up to 1 s the clock shows 300 s as "05:00", and at
        // 1 s it turns to 299, "04:59".
        const int left = 300 - static_cast<int>(time().time());
        if (left != shownSeconds) {
            shownSeconds = left;
            std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
        }
        // Every frame, as the match clock does (laid out again once a second); the first
        // frames keep the warm-up text that holds every glyph the clock will need.
        if (time().frameCount() > 30) clock->setText(text);
        // The sine keeps the fill between 0 and 1, and one full swing takes about 6.28 s, some 377
        // frames of 1/60 s. The bar therefore changes on nearly every measured frame.
        health->setFillAmount(0.5f + 0.5f * std::sin(static_cast<float>(time().time())));
        sweep->setLocalEulerAngles({0, 0, zRotation});
        // Degrees per frame, not per second: the sweep makes a full turn in 120 frames whatever
        // the clock does. The angle is left to run on below -360.
        zRotation -= 3;
    }
};

// Scene builder for the measured HUD. The running totals `widgets` and `labels` count what each
// block adds, and the two filler loops top them up to exactly 200 and 50, the figures main()
// prints. A new block must add its share to these totals, or the printed figures stop being true.
void buildHud(Scene& s) {
    UIRoot& root = UIRoot::create(s, "HUD");
    GameObject& hud = *root.gameObject().findChild("Camera");
    // Positions are local to the parent, so an icon placed at {0, 8} sits just off the centre of
    // its own entry, wherever the strip is.
    auto sprite = [&](GameObject& parent, const char* name, const char* spriteName, Vec2 pos, int w,
                      int h, int depth) -> AtlasSprite& {
        GameObject& o = s.createObject(name, &parent);
        o.setLayer(5);
        o.setLocalPosition(Vec3(pos, 0));
        auto& a = o.addComponent<AtlasSprite>();
        a.setSpriteName(spriteName);
        a.setSize(w, h);
        a.depth = depth;
        return a;
    };
    // Depth 10 is above every sprite depth used in this HUD (0 to 2). Labels are counted apart
    // from widgets.
    auto label = [&](GameObject& parent, const std::string& text, Vec2 pos, float size) -> Label& {
        GameObject& o = s.createObject("label", &parent);
        o.setLayer(5);
        o.setLocalPosition(Vec3(pos, 0));
        auto& l = o.addComponent<Label>();
        l.setText(text);
        l.setFontSize(size);
        l.depth = 10;
        l.setEffect(Label::Effect::Shadow);
        return l;
    };
    // Ten names, one for each strip entry; the marker loop below reuses them through i % 10.
    const char* icons[] = {"weapon_minigun", "weapon_saw", "weapon_rocket_launcher",
                           "coin",           "star",       "skull",
                           "clock",          "health",     "lock",
                           "weapon_mine"};
    int widgets = 0;
    // Top bar: a framed panel with counters.
    GameObject& top = s.createObject("top", &hud);
    top.addComponent<UiAnchor>().set(UiAnchor::Side::Top, {0, -50});
    top.addComponent<Panel>().depth = 1;
    auto& frame = sprite(top, "frame", "window", {0, 0}, 700, 80, 0);
    frame.type = SpriteType::Sliced;
    ++widgets;
    // A weapon strip of 10 framed entries with icons and price labels.
    GameObject& strip = s.createObject("strip", &hud);
    strip.addComponent<UiAnchor>().set(UiAnchor::Side::Bottom, {0, 90});
    int labels = 0;
    // Entries are 100 wide at a pitch of 110, and -495 centres the row: the first is at x = -495,
    // the last at 9 * 110 - 495 = 495.
    for (int i = 0; i < 10; ++i) {
        auto& e =
            sprite(strip, "entry", "panel", {static_cast<float>(i * 110 - 495), 0}, 100, 100, 0);
        e.type = SpriteType::Sliced;
        sprite(e.gameObject(), "icon", icons[i], {0, 8}, 80, 50, 1);
        sprite(e.gameObject(), "coin", "coin", {-30, -32}, 20, 20, 2);
        auto& b = e.gameObject().addComponent<Button>();
        (void)b;
        e.gameObject().addComponent<UiCollider>();
        label(e.gameObject(), std::to_string((i + 1) * 150), {10, -32}, 18);
        // The entry's frame, its icon and its coin. With the top frame the count is 31 after this
        // loop.
        widgets += 3;
        ++labels;
    }
    // Scattered icons, bars and markers up to 200 widgets.
    auto* driver = &hud.addComponent<HudDriver>();
    auto& healthBack = sprite(hud, "healthBack", "bar_back", {-400, 300}, 300, 24, 0);
    healthBack.type = SpriteType::Sliced;
    // A child of the back bar at the same size, one depth higher, so the fill covers it exactly
    // when full.
    auto& health = sprite(healthBack.gameObject(), "health", "bar_fill", {0, 0}, 300, 24, 1);
    driver->health = &health;
    widgets += 2;
    auto& radar = sprite(hud, "radar", "radar_disc", {520, 220}, 200, 200, 0);
    driver->sweep =
        &sprite(radar.gameObject(), "sweep", "radar_sweep", {0, 0}, 200, 200, 1).gameObject();
    widgets += 2;
    // Starts at 35 widgets and adds 165 markers. The multipliers and remainders scatter them the
    // same way in each run: i = 28 gives x = 1036 % 1000 - 500 = -464 and y = 1484 % 400 - 200 =
    // 84.
    for (int i = 0; widgets < 200; ++i, ++widgets)
        sprite(
            hud, "marker", icons[i % 10],
            {static_cast<float>((i * 37) % 1000 - 500), static_cast<float>((i * 53) % 400 - 200)},
            32, 32, i % 3);
    driver->clock =
        &label(top, "0123456789:", {0, 0}, 40); // every clock glyph seen while warming up
    ++labels;
    // Ten prices and the clock make 11, so this adds 39 labels, "Kills 11" to "Kills 49". Their
    // texts differ but never change afterwards, which leaves the clock as the only label given new
    // text.
    for (; labels < 50; ++labels)
        label(hud, "Kills " + std::to_string(labels),
              {static_cast<float>((labels * 71) % 1000 - 500),
               static_cast<float>((labels * 29) % 300 - 150)},
              22);
}

// --- The sample screen ----------------------------------------------------------------

GameObject& node(Scene& s, GameObject& parent, const char* name, Vec2 pos) {
    // spriteAt, text and frameAt all create their objects here, so parent, layer and local
    // position are handled in one place.
    GameObject& o = s.createObject(name, &parent);
    o.setLayer(5);
    o.setLocalPosition(Vec3(pos, 0));
    return o;
}

// `name` serves as both the object's name and the sprite to show. Sizes are cut to whole units, so
// 57.9 becomes 57.
AtlasSprite& spriteAt(Scene& s, GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                      int depth = 0) {
    auto& a = node(s, parent, name, pos).addComponent<AtlasSprite>();
    a.setSpriteName(name);
    a.setSize(static_cast<int>(size.x), static_cast<int>(size.y));
    a.depth = depth;
    return a;
}

// The default pivot puts `pos` at the left edge, halfway up the text, which lines up the rows of a
// list; Vec2(0.5f) centres the text on `pos` instead.
Label& text(Scene& s, GameObject& parent, const std::string& t, Vec2 pos, float size,
            const char* lang = "EN", Vec2 pivot = Vec2(0, 0.5f)) {
    auto& l = node(s, parent, "label", pos).addComponent<Label>();
    l.setText(t);
    l.setFontSize(size);
    l.setLanguage(lang);
    l.pivot = pivot;
    l.depth = 5;
    l.setEffect(Label::Effect::Shadow, {0, 0, 0, 0.7f}, {2, -2});
    return l;
}

// Like spriteAt but Sliced, for frames and bars stretched far from their own size: the borders
// keep their thickness and the middle stretches.
AtlasSprite& frameAt(Scene& s, GameObject& parent, const char* sprite, Vec2 pos, Vec2 size,
                     int depth = 0) {
    auto& f = node(s, parent, sprite, pos).addComponent<AtlasSprite>();
    f.setSpriteName(sprite);
    f.type = SpriteType::Sliced;
    f.setSize(static_cast<int>(size.x), static_cast<int>(size.y));
    f.depth = depth;
    return f;
}

// Scene builder for the screenshot. Coordinates are laid out by hand for the 1280 by 720 window
// that runSample opens, with the sprite sheet on the left and the text and controls on the right.
void buildSample(Scene& s) {
    GameObject& backdrop = s.createObject("Backdrop");
    auto& cam3d = backdrop.addComponent<Camera>();
    cam3d.background = {0.1f, 0.13f, 0.2f, 1};
    UIRoot& root = UIRoot::create(s, "UI");
    GameObject& hud = *root.gameObject().findChild("Camera");
    UiModule& ui = *s.engine().service<UiModule>();

    // Left: every built-in sprite in a window.
    frameAt(s, hud, "window", {-300, -10}, {660, 680});
    frameAt(s, hud, "window_header", {-300, 300}, {420, 56}, 1);
    text(s, hud, "SPRITES", {-300, 302}, 30, "EN", Vec2(0.5f)).color = {0.2f, 0.1f, 0.02f, 1};
    const std::vector<SpriteDef> defs = builtInSprites();
    const int columns = 9;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const SpriteInfo& info = ui.sprites().info(ui.sprite(defs[i].name).index);
        // Shrinks the longer side to 58 to fit the 70-wide cell, and never enlarges: a 116 by 40
        // sprite gets k = 0.5 and is drawn 58 by 20, while a 32 by 32 one keeps k = 1.
        const float k = std::min(1.f, 58.f / std::max(info.size.x, info.size.y));
        // The row is a whole-number division, done before the cast. Sprite 10 falls in column 1 of
        // row 1, at x = -510, y = 164.
        const Vec2 at(-580 + 70 * static_cast<float>(i % columns),
                      240 - 76 * static_cast<float>(i / columns));
        auto& a = spriteAt(s, hud, defs[i].name.c_str(), at, info.size * k, 2);
        // A sprite with a border is meant for stretching, so it is shown sliced at a fixed size,
        // replacing the scaled one set above.
        if (info.border != Vec4(0)) {
            a.type = SpriteType::Sliced;
            a.setSize(62, 46);
        }
    }

    // Right: words, buttons, a slider and a scroll view.
    frameAt(s, hud, "window", {340, 130}, {560, 440});
    const char* lines[][2] = {{"EN", "Destroy 10 enemies!"}, {"DE", "Zerstöre Gegner — Größe"},
                              {"RU", "Уничтожь врагов!"},    {"PL", "Zażółć gęślą jaźń"},
                              {"JA", "敵を倒してください"},  {"ZH", "摧毁敌人以开启竞技场"},
                              {"KO", "적을 파괴하세요"},     {"TR", "Düşmanları yok et, şimdi!"}};
    // The bound must match the rows of `lines`. The code in the first column is both printed as a
    // prefix and passed as the label's language. Rows step down by 38, from y = 310 to y = 44.
    for (int i = 0; i < 8; ++i)
        text(s, hud, std::string(lines[i][0]) + "  " + lines[i][1],
             {90, 310 - 38 * static_cast<float>(i)}, 26, lines[i][0])
            .color = i % 2 ? Vec4(1, 0.85f, 0.3f, 1) : Vec4(1);
    auto& wrapped =
        text(s, hud, "Long words wrap inside their width, and so do 日本語の文章も折り返します。",
             {90, 0}, 20, "JA", Vec2(0, 1));
    wrapped.setMaxWidth(250);
    // The caption is a child of the button's sprite, so its position is relative to the button and
    // it moves along with it.
    auto button = [&](const char* sprite, Vec2 pos, const char* caption) {
        auto& b = frameAt(s, hud, sprite, pos, {200, 70}, 1);
        b.gameObject().addComponent<UiCollider>();
        b.gameObject().addComponent<Button>();
        text(s, b.gameObject(), caption, {0, 4}, 30, "EN", Vec2(0.5f));
    };
    button("button_green", {490, 0}, "PLAY");
    button("button", {490, -75}, "SHOP");

    // Slider with a thumb.
    auto& back = frameAt(s, hud, "bar_back", {230, -140}, {380, 26}, 1);
    back.gameObject().addComponent<UiCollider>();
    auto& fill = frameAt(s, back.gameObject(), "bar_fill", {0, 0}, {380, 26}, 2);
    auto& slider = back.gameObject().addComponent<Slider>();
    slider.foreground = Ref<SpriteWidget>(&fill);
    auto& thumb = spriteAt(s, back.gameObject(), "slider_thumb", {0, 0}, {44, 44}, 3);
    slider.thumb = thumb.gameObject().ref();
    slider.setValue(0.65f);
    // frameAt made the fill Sliced; this one bar is switched back to Simple.
    fill.type = SpriteType::Simple;
    spriteAt(s, hud, "sound", {470, -140}, {48, 48}, 1);

    // A clipped, centring strip of weapon entries.
    frameAt(s, hud, "panel", {340, -250}, {580, 160}, 0);
    GameObject& view = node(s, hud, "strip", {340, -250});
    auto& p = view.addComponent<Panel>();
    // The clip area is 540 by 140 inside a 580 by 160 frame, which leaves a margin of 20 at the
    // sides and 10 above and below.
    p.clipping = true;
    p.clipSize = {540, 140};
    p.depth = 1;
    // The view object carries no sprite or label to take a size from, so the collider's size is
    // given by hand on the next line, slightly larger than the clip area.
    view.addComponent<UiCollider>().fitWidget = false;
    view.getComponent<UiCollider>()->size = {560, 150};
    view.addComponent<ScrollView>().restrictWithinPanel = false;
    // With entries 200 apart, starting at -200 puts entry 1 in the middle of the view. Entries 0
    // and 2 reach 290 to either side and are cut at 270; entry 3 starts at 310, out of sight until
    // scrolled.
    GameObject& grid = node(s, view, "grid", {-200, 0});
    const char* weapons[] = {"weapon_minigun",      "weapon_big_minigun", "weapon_rocket_launcher",
                             "weapon_flamethrower", "weapon_saw",         "weapon_machine_gun",
                             "weapon_jackhammer",   "weapon_rpk",         "weapon_mine",
                             "weapon_guided_rocket"};
    for (int i = 0; i < 10; ++i) {
        GameObject& e = node(s, grid, "entry", {200.f * static_cast<float>(i), 0});
        auto& f = e.addComponent<AtlasSprite>();
        f.setSpriteName(i == 0 ? "button_blue" : "panel");
        f.type = SpriteType::Sliced;
        f.setSize(180, 120);
        spriteAt(s, e, weapons[i], {0, 6}, {144, 90}, 1);
        // Entries 4 to 9 carry a lock, drawn over the weapon by its higher depth.
        if (i > 3) spriteAt(s, e, "lock", {62, -36}, {34, 34}, 2);
    }
    grid.addComponent<CenterOnChild>();
}

// Runs on real time in a real window, unlike the measured path, which steps a virtual clock and
// draws on the null canvas.
void runSample(const char* path) {
    SteadyClock clock;
    Engine engine(clock);
    Window window;
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.fullscreen = false;
    settings.stateFile.clear();
    // open() answers with the reason for a failure, and an empty string means success. A failure
    // ends the whole program with status 2.
    if (const std::string why = window.open(settings, engine.log()); !why.empty()) {
        std::fprintf(stderr, "bench_hud_frame: %s\n", why.c_str());
        std::exit(2);
    }
    ServiceStackDef def = ServiceStackDef::bare();
    def.window = &window;
    def.input = def.render = def.ui = true;
    RenderService& render = *addServiceStack(engine, def).render;
    engine.registerScene("sample", buildSample);
    engine.loadScene("sample");
    // Lets the scene load and its widgets settle before the picture is asked for.
    for (int i = 0; i < 30; ++i)
        engine.frame();
    render.saveScreenshot(path);
    engine.frame();
    std::printf("bench_hud_frame: sample written to %s\n", path);
}

} // namespace

int main(int argc, char** argv) {
    // Needs the path as well, hence argc > 2; the sample run returns before any measuring is set
    // up.
    if (argc > 2 && std::strcmp(argv[1], "--sample") == 0) {
        runSample(argv[2]);
        return 0;
    }
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    VirtualClock clock;
    Engine engine(clock);
    ServiceStackDef def = ServiceStackDef::bare();
    def.input = def.render = def.ui = true;
    UiModule& ui = *addServiceStack(engine, def).ui;
    engine.registerScene("hud", buildHud);
    engine.loadScene("hud");
    // 120 frames are 2 s of virtual time, well past frame 30 where the clock label leaves its
    // warm-up text, so the measured frames see only the ticking clock.
    for (int i = 0; i < 120; ++i) { // warm up: load, wake, lay out, every clock digit seen
        clock.advance(1.0 / 60);
        engine.frame();
    }
    // Read right around the measured loop, so neither the warm-up nor the printing below counts
    // toward the allocations.
    const long before = wa::test::heapAllocations();
    measuredFrames(engine, clock, frames);
    const long allocations = wa::test::heapAllocations() - before;
    std::printf("bench_hud_frame: 200 widgets, 50 labels, %d frames measured\n", frames);
    // These two figures describe the last measured frame alone; they are not averages over the
    // run.
    std::printf("draw calls per frame: %zu (%zu vertices)\n", ui.drawCallsLastFrame(),
                ui.verticesLastFrame());
    // The cast avoids whole-number division: 30 allocations in 600 frames print as 0.050, not 0.
    std::printf("heap allocations per frame: %.3f (%ld in %d frames)\n",
                static_cast<double>(allocations) / frames, allocations, frames);
    return 0;
}
