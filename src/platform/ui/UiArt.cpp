/*
 * Describes the built-in sprites as data: an entry has a name, a size, a border and a callback
 * that paints it on a ShapeCanvas. builtInSprites() passes one vector through the section
 * functions, which append through add(); nothing is painted at that point, since the callbacks run
 * later and hold copies of what they use. Inside a callback order matters, because later shapes
 * cover earlier ones: typically ink outlines go first, then fills, then highlights and details.
 * Coordinates are in the cell's own units with y pointing up.
 */
#include "platform/ui/UiArt.h"

#include <cmath>
#include <string>

// Sections: palette and helpers, basic icons, weapons, car and arenas, HUD controls,
// frames and buttons, decorations.

namespace wa {

namespace {

// --- Palette and helpers -----------------------------------------------------------------

const Vec4 kInk{0.06f, 0.07f, 0.1f, 1};
// Components are red, green, blue and opacity from 0 to 1; the palette itself is opaque, and
// alpha() makes the translucent variants.
const Vec4 kNavy{0.1f, 0.13f, 0.2f, 1};
const Vec4 kPanel{0.15f, 0.19f, 0.28f, 1};
const Vec4 kSteelDark{0.32f, 0.36f, 0.42f, 1};
const Vec4 kSteel{0.58f, 0.63f, 0.7f, 1};
const Vec4 kSteelLight{0.86f, 0.89f, 0.93f, 1};
const Vec4 kOrange{1.f, 0.55f, 0.1f, 1};
const Vec4 kYellow{1.f, 0.84f, 0.22f, 1};
const Vec4 kGold{0.95f, 0.68f, 0.12f, 1};
const Vec4 kRed{0.88f, 0.18f, 0.14f, 1};
const Vec4 kDarkRed{0.55f, 0.08f, 0.06f, 1};
const Vec4 kGreen{0.32f, 0.82f, 0.28f, 1};
const Vec4 kDarkGreen{0.12f, 0.45f, 0.12f, 1};
const Vec4 kBlue{0.2f, 0.55f, 0.95f, 1};
const Vec4 kWhite{1, 1, 1, 1};

// Replaces the opacity instead of multiplying it: alpha(alpha(c, 0.5f), 0.5f) has opacity 0.5, not
// 0.25.
Vec4 alpha(Vec4 c, float a) {
    return Vec4(Vec3(c), a);
}

// The callback is stored in the entry and outlives the section function that made it, so a lambda
// passed here must not capture locals by reference. The border defaults to zero; frames, buttons
// and bars pass their own.
void add(std::vector<SpriteDef>& defs, const char* name, float w, float h,
         std::function<void(ShapeCanvas&)> draw, Vec4 border = Vec4(0)) {
    defs.push_back({name, {w, h}, border, std::move(draw)});
}

// Metal from light at the top to dark at the bottom of [y0, y1].
Paint metal(float y0, float y1, Vec4 top = kSteelLight, Vec4 bottom = kSteelDark) {
    // Both ends share x = 0, so the colour varies with height alone. Callers pass the part's own
    // bottom and top: metal(26, 54) fits a circle at y 40 with radius 14.
    return Paint::linear({0, y1}, top, {0, y0}, bottom);
}

// A rounded box with a dark rim and a vertical gradient.
void box(ShapeCanvas& c, Vec2 a, Vec2 b, float r, Paint fill, float rim = 2.5f) {
    // The rim grows outwards, so the painted area is larger than a..b: {6, 6}..{58, 58} with the
    // default rim covers 3.5 to 60.5. Adding the rim to the radius as well keeps the two corner
    // arcs concentric.
    c.roundRect(a - Vec2(rim), b + Vec2(rim), r + rim, Paint::solid(kInk));
    c.roundRect(a, b, r, fill);
}

void outlined(ShapeCanvas& c, const std::vector<Vec2>& pts, Paint fill, float rim = 2.5f) {
    std::vector<Vec2> loop = pts;
    // The stroke is twice the rim wide and centred on the edge; the fill later hides its inner
    // half and leaves one rim outside. Points must follow the perimeter, since neighbours are
    // joined and the modulo links the last one to the first.
    for (std::size_t i = 0; i < loop.size(); ++i)
        c.line(loop[i], loop[(i + 1) % loop.size()], rim * 2, Paint::solid(kInk));
    // With ink under the whole interior, a soft or translucent fill blends with ink and not with
    // what was painted before.
    c.polygon(pts, Paint::solid(kInk));
    c.polygon(pts, fill);
}

void disc(ShapeCanvas& c, Vec2 p, float r, Paint fill, float rim = 2.5f) {
    // The full extent is r + rim and has to fit the cell: radius 44 with rim 3, centred at 48 in a
    // 96 cell, reaches from 1 to 95.
    c.circle(p, r + rim, Paint::solid(kInk));
    c.circle(p, r, fill);
}

void bar(ShapeCanvas& c, Vec2 a, Vec2 b, float width, Paint fill, float rim = 2.5f) {
    // Suits a single segment. Chaining bars into a path would lay the next one's ink over the
    // previous one's fill, so bent paths stroke their whole ink first and their fill afterwards.
    c.line(a, b, width + rim * 2, Paint::solid(kInk));
    c.line(a, b, width, fill);
}

// Alternates outer and inner radius over 2 × points vertices, 180 / points degrees apart. Five
// points give ten vertices at steps of 36°, starting with a tip at 90°, straight up. An inner
// radius close to the outer one gives a toothed wheel instead of a star.
std::vector<Vec2> star(Vec2 c, float outer, float inner, int points, float rotDeg = 90) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a =
            glm::radians(rotDeg + 180.f * static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 ? inner : outer;
        v.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
    }
    return v;
}

void arrow(ShapeCanvas& c, float rotDeg) {
    // A chunky chevron pointing along rotDeg, centred in a 64×64 cell.
    const Vec2 m(32, 32);
    // Turns a point anticlockwise about the cell's centre. At 90° the tip {48, 32} has d = (16,
    // 0), which becomes (0, 16) and lands on {32, 48}.
    auto rot = [&](Vec2 p) {
        const float a = glm::radians(rotDeg);
        const Vec2 d = p - m;
        return m +
               Vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
    };
    // Perimeter order with a notch: {28, 32} lies inside the line between its neighbours, which
    // makes the shape a chevron and the polygon concave.
    const std::vector<Vec2> pts = {rot({18, 8}),  rot({48, 32}), rot({18, 56}),
                                   rot({10, 48}), rot({28, 32}), rot({10, 16})};
    // The gradient is not rotated, so an arrow is lit from the top whichever way it points.
    outlined(c, pts, Paint::linear({0, 56}, kWhite, {0, 8}, kSteel), 3);
}

// --- Basic icons -------------------------------------------------------------------------

void basics(std::vector<SpriteDef>& d) {
    add(d, "dot", 8, 8, [](ShapeCanvas& c) { c.circle({4, 4}, 3.5f, Paint::solid(kWhite)); });
    add(d, "circle", 64, 64, [](ShapeCanvas& c) { c.circle({32, 32}, 31, Paint::solid(kWhite)); });
    // The gradient's radius equals half the cell, so the opacity has faded to 0 by the time the
    // circle touches the cell's sides.
    add(d, "glow", 64, 64, [](ShapeCanvas& c) {
        c.circle({32, 32}, 32, Paint::radial({32, 32}, 32, alpha(kWhite, 1), alpha(kWhite, 0)));
    });
    // A strip that leans 6 units to the left over its height. Opacity rises from 0 at x 8 to 0.8
    // at x 40, and the edges are softened.
    add(d, "light_sweep", 48, 160, [](ShapeCanvas& c) {
        c.polygon({{14, 0}, {40, 0}, {34, 160}, {8, 160}},
                  Paint::linear({8, 0}, alpha(kWhite, 0), {40, 0}, alpha(kWhite, 0.8f)).soft(10));
    });
    add(d, "coin", 64, 64, [](ShapeCanvas& c) {
        disc(c, {32, 32}, 28, Paint::linear({0, 60}, kYellow, {0, 4}, kGold), 3);
        c.ring({32, 32}, 21, 3, Paint::solid(alpha(kGold, 0.9f)));
        // Two crossed bars form a plus. Both are 0.85 opaque, so the centre, covered twice, comes
        // to 1 - 0.15 × 0.15, about 0.98.
        c.roundRect({27, 18}, {37, 46}, 3, Paint::solid(alpha(kWhite, 0.85f)));
        c.roundRect({21, 27}, {43, 37}, 3, Paint::solid(alpha(kWhite, 0.85f)));
        // Shine on the upper left: angles run anticlockwise from the right, so 100° to 170° lies
        // in that quadrant.
        c.pie({32, 32}, 26, 100, 170, Paint::solid(alpha(kWhite, 0.3f)));
    });
    add(d, "star", 64, 64, [](ShapeCanvas& c) {
        // The centre sits at y 30, not 32, because the top tip rises 29 but the lower tips drop
        // only about 23.5; the star then spans roughly 6.5 to 59 and looks centred.
        outlined(c, star({32, 30}, 29, 12, 5), Paint::linear({0, 60}, kYellow, {0, 4}, kOrange),
                 2.5f);
        c.polygon(star({32, 30}, 16, 7, 5), Paint::solid(alpha(kWhite, 0.35f)));
    });
    add(d, "star_empty", 64, 64, [](ShapeCanvas& c) {
        // Same outline as "star", so exchanging the two sprites does not shift the shape.
        outlined(c, star({32, 30}, 29, 12, 5), Paint::solid(kSteelDark), 2.5f);
    });
    add(d, "lock", 64, 64, [](ShapeCanvas& c) {
        // The shackle is a full ring; the body painted after it hides the part below y 38.
        c.ring({32, 40}, 14, 12, Paint::solid(kInk));
        c.ring({32, 40}, 14, 6, metal(26, 54));
        box(c, {12, 6}, {52, 38}, 5, Paint::linear({0, 38}, kYellow, {0, 6}, kGold));
        c.circle({32, 25}, 5, Paint::solid(kInk));
        c.polygon({{29, 12}, {35, 12}, {33, 24}, {31, 24}}, Paint::solid(kInk));
    });
    add(d, "check", 64, 64, [](ShapeCanvas& c) {
        // The same path is stroked twice, 16 wide in ink and 10 wide in green, which leaves a rim
        // of 3 on either side without ink at the bend.
        c.polyline({{10, 34}, {26, 16}, {54, 50}}, 16, Paint::solid(kInk));
        c.polyline({{10, 34}, {26, 16}, {54, 50}}, 10,
                   Paint::linear({0, 50}, kGreen, {0, 16}, kDarkGreen));
    });
    add(d, "cross", 64, 64, [](ShapeCanvas& c) {
        // bar() inks each stroke separately, so the second diagonal's rim crosses the first one at
        // the centre.
        for (auto [a, b] :
             {std::pair{Vec2(14, 14), Vec2(50, 50)}, std::pair{Vec2(14, 50), Vec2(50, 14)}})
            bar(c, a, b, 10, Paint::solid(kRed), 3);
    });
    add(d, "arrow_right", 64, 64, [](ShapeCanvas& c) { arrow(c, 0); });
    add(d, "arrow_up", 64, 64, [](ShapeCanvas& c) { arrow(c, 90); });
    add(d, "arrow_left", 64, 64, [](ShapeCanvas& c) { arrow(c, 180); });
    add(d, "arrow_down", 64, 64, [](ShapeCanvas& c) { arrow(c, 270); });
    add(d, "restart", 64, 64, [](ShapeCanvas& c) {
        // Most of a circle, turning anticlockwise, with the arrowhead at the top right.
        const Vec2 centre(32, 30);
        const float r = 18;
        std::vector<Vec2> arc;
        // 110° to 390° in steps of 10° gives 29 points and 28 segments. 390° is the same direction
        // as 30°, so the gap of 80° lies at the top right.
        for (int deg = 110; deg <= 390; deg += 10) {
            const float a = glm::radians(static_cast<float>(deg));
            arc.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
        }
        const Paint steel = Paint::linear({0, 56}, kWhite, {0, 8}, kSteel);
        // The ink for the whole arc goes down before the steel; alternating them per segment would
        // paint ink over the steel of the segment before.
        for (std::size_t i = 1; i < arc.size(); ++i)
            c.line(arc[i - 1], arc[i], 14, Paint::solid(kInk));
        for (std::size_t i = 1; i < arc.size(); ++i)
            c.line(arc[i - 1], arc[i], 8, steel);
        const float end = glm::radians(390.f);
        // out points from the centre to the arc's end and along is out turned by 90°, the
        // anticlockwise tangent. At 30° they are about (0.87, 0.5) and (-0.5, 0.87), so the head's
        // tip lies 11 further along the turn, near {42, 48.5}.
        const Vec2 out(std::cos(end), std::sin(end)), along(-out.y, out.x);
        const Vec2 tip = arc.back() + along * 11.f;
        outlined(
            c, {arc.back() + out * 10.f - along * 2.f, tip, arc.back() - out * 10.f - along * 2.f},
            steel, 3);
    });
    add(d, "home", 64, 64, [](ShapeCanvas& c) {
        const Paint steel = Paint::linear({0, 56}, kWhite, {0, 8}, kSteel);
        // The eaves reach from 4 to 60 while the walls stand at 12 and 52; the repeated y of 32
        // makes the step between them.
        outlined(c, {{32, 58}, {60, 32}, {52, 32}, {52, 6}, {12, 6}, {12, 32}, {4, 32}}, steel, 3);
        c.roundRect({26, 6}, {38, 26}, 2, Paint::solid(kInk));
    });
    add(d, "pause", 64, 64, [](ShapeCanvas& c) {
        // The two bars mirror each other about x 32: 16 and 27 correspond to 48 and 37.
        box(c, {16, 12}, {27, 52}, 3, metal(12, 52, kWhite, kSteel));
        box(c, {37, 12}, {48, 52}, 3, metal(12, 52, kWhite, kSteel));
    });
    add(d, "settings", 64, 64, [](ShapeCanvas& c) {
        // star() used as a gear: radii 28 and 21 give eight shallow teeth, and rotation 0 starts
        // with one pointing right. The disc painted next has radius 17, below the inner radius, so
        // it leaves the teeth alone.
        outlined(c, star({32, 32}, 28, 21, 8, 0), metal(4, 60, kWhite, kSteel), 2.5f);
        c.circle({32, 32}, 17, metal(15, 49, kWhite, kSteel));
        c.circle({32, 32}, 8, Paint::solid(kInk));
    });
    add(d, "trophy", 64, 64, [](ShapeCanvas& c) {
        const Paint gold = Paint::linear({0, 60}, kYellow, {0, 4}, kGold);
        // The handles are whole rings; the cup painted afterwards covers their inner parts.
        c.ring({14, 44}, 9, 5, Paint::solid(kGold));
        c.ring({50, 44}, 9, 5, Paint::solid(kGold));
        outlined(c, {{14, 58}, {50, 58}, {46, 34}, {36, 24}, {28, 24}, {18, 34}}, gold);
        box(c, {28, 12}, {36, 24}, 1, gold, 2);
        box(c, {18, 4}, {46, 12}, 2, Paint::solid(kSteelDark), 2);
        c.polygon({{20, 56}, {28, 56}, {26, 36}}, Paint::solid(alpha(kWhite, 0.4f)));
    });
    add(d, "gift", 64, 64, [](ShapeCanvas& c) {
        box(c, {8, 6}, {56, 38}, 4, Paint::linear({0, 38}, kRed, {0, 6}, kDarkRed));
        // The lid starts at y 36 while the body ends at 38, so the overlap hides the body's top
        // rim. It is also 3 wider on both sides.
        box(c, {5, 36}, {59, 48}, 3, Paint::linear({0, 48}, kRed, {0, 36}, kDarkRed));
        c.roundRect({28, 6}, {36, 48}, 1, Paint::solid(kYellow));
        c.ring({24, 53}, 7, 4, Paint::solid(kYellow));
        c.ring({40, 53}, 7, 4, Paint::solid(kYellow));
    });
    add(d, "skull", 64, 64, [](ShapeCanvas& c) {
        // Both ink shapes come before both fills, each fill inset by 3, so cranium and jaw merge
        // into one silhouette. Calling disc() and box() in turn would leave an ink line between
        // them.
        c.circle({32, 36}, 24, Paint::solid(kInk));
        c.roundRect({18, 6}, {46, 30}, 6, Paint::solid(kInk));
        c.circle({32, 36}, 21, metal(14, 58, kWhite, kSteel));
        c.roundRect({21, 9}, {43, 30}, 5, metal(9, 30, kWhite, kSteel));
        c.circle({23, 35}, 7, Paint::solid(kInk));
        c.circle({41, 35}, 7, Paint::solid(kInk));
        c.polygon({{32, 28}, {28, 20}, {36, 20}}, Paint::solid(kInk));
        for (float x : {26.f, 32.f, 38.f})
            c.line({x, 9}, {x, 15}, 2, Paint::solid(kInk));
    });
    add(d, "clock", 64, 64, [](ShapeCanvas& c) {
        disc(c, {32, 32}, 27, metal(5, 59, kWhite, kSteel), 3);
        c.circle({32, 32}, 21, Paint::solid(kNavy));
        // A mark at each 30°, from 16 to 19 units out, which keeps it inside the dial's radius of
        // 21.
        for (int i = 0; i < 12; ++i) {
            const float a = glm::radians(30.f * static_cast<float>(i));
            c.line(Vec2(32) + Vec2(std::cos(a), std::sin(a)) * 16.f,
                   Vec2(32) + Vec2(std::cos(a), std::sin(a)) * 19.f, 2, Paint::solid(kSteelLight));
        }
        // The longer hand points up and the shorter one right, so the clock shows three o'clock.
        c.line({32, 32}, {32, 47}, 3, Paint::solid(kWhite));
        c.line({32, 32}, {43, 32}, 3, Paint::solid(kOrange));
        c.circle({32, 32}, 3, Paint::solid(kOrange));
    });
    add(d, "health", 64, 64, [](ShapeCanvas& c) {
        box(c, {6, 6}, {58, 58}, 10, Paint::linear({0, 58}, kWhite, {0, 6}, kSteelLight));
        // The crossing bars are opaque and of one colour, so their overlap does not show, unlike
        // the translucent plus on the coin.
        c.roundRect({26, 12}, {38, 52}, 2, Paint::solid(kRed));
        c.roundRect({12, 26}, {52, 38}, 2, Paint::solid(kRed));
    });
    add(d, "sound", 64, 64, [](ShapeCanvas& c) {
        outlined(c, {{6, 24}, {18, 24}, {32, 10}, {32, 54}, {18, 40}, {6, 40}},
                 metal(10, 54, kWhite, kSteel));
        for (float r : {12.f, 22.f}) // sound waves: arcs of short strokes
            for (int k = 0; k < 8; ++k) {
                // Each arc runs from -45° to 45° in eight strokes of 11.25°. A stroke ends at the
                // angle where the next begins, which leaves no gap in the wave.
                const float a0 = glm::radians(-45.f + 90.f * static_cast<float>(k) / 8.f);
                const float a1 = glm::radians(-45.f + 90.f * static_cast<float>(k + 1) / 8.f);
                const Vec2 p0 = Vec2(34, 32) + Vec2(std::cos(a0), std::sin(a0)) * r;
                const Vec2 p1 = Vec2(34, 32) + Vec2(std::cos(a1), std::sin(a1)) * r;
                c.line(p0, p1, 4, Paint::solid(kWhite));
            }
    });
    add(d, "music", 64, 64, [](ShapeCanvas& c) {
        bar(c, {24, 16}, {24, 54}, 4, Paint::solid(kWhite), 2);
        bar(c, {48, 22}, {48, 60}, 4, Paint::solid(kWhite), 2);
        // The slanted beam is painted after the stems so that it covers their upper parts.
        outlined(c, {{22, 56}, {50, 62}, {50, 52}, {22, 46}}, Paint::solid(kWhite), 2);
        // Note heads get their rim by hand: the ink ellipse is 2 larger in both radii.
        c.ellipse({18, 16}, {9, 7}, Paint::solid(kInk));
        c.ellipse({18, 16}, {7, 5}, Paint::solid(kWhite));
        c.ellipse({42, 22}, {9, 7}, Paint::solid(kInk));
        c.ellipse({42, 22}, {7, 5}, Paint::solid(kWhite));
    });
    add(d, "crosshair", 96, 96, [](ShapeCanvas& c) {
        c.ring({48, 48}, 30, 5, Paint::solid(alpha(kInk, 0.6f)));
        c.ring({48, 48}, 30, 3, Paint::solid(kRed));
        // The ticks are symmetric about 48, 4 to 26 matching 92 to 70, and cross the ring, whose
        // radius of 30 puts it at 18 and 78.
        for (auto [a, b] :
             {std::pair{Vec2(48, 4), Vec2(48, 26)}, std::pair{Vec2(48, 70), Vec2(48, 92)},
              std::pair{Vec2(4, 48), Vec2(26, 48)}, std::pair{Vec2(70, 48), Vec2(92, 48)}})
            bar(c, a, b, 3, Paint::solid(kRed), 1.5f);
        c.circle({48, 48}, 4, Paint::solid(kRed));
    });
    const Vec4 avatarColours[6] = {kOrange, kBlue, kGreen, kRed, Vec4(0.65f, 0.3f, 0.9f, 1),
                                   kYellow};
    // The count must match avatarColours. The lambda takes the colour and index by value, because
    // the array and the loop variable are gone when it runs.
    for (int i = 0; i < 6; ++i) {
        const Vec4 col = avatarColours[i];
        add(d, ("avatar_" + std::to_string(i)).c_str(), 96, 96, [col, i](ShapeCanvas& c) {
            // The background is the avatar's colour, moved 30% towards white at the top and 35%
            // towards ink at the bottom.
            disc(c, {48, 48}, 44,
                 Paint::linear({0, 92}, glm::mix(col, kWhite, 0.3f), {0, 4},
                               glm::mix(col, kInk, 0.35f)),
                 3);
            // A helmeted driver: helmet, visor and a stripe that differs per avatar.
            c.circle({48, 50}, 27, Paint::solid(kInk));
            c.circle({48, 50}, 24, metal(26, 74, kWhite, kSteel));
            c.roundRect({28, 40}, {70, 56}, 7, Paint::solid(kInk));
            c.roundRect({31, 43}, {67, 53}, 5, Paint::linear({0, 53}, kBlue, {0, 43}, kNavy));
            // The index slides both ends of the stripe inwards: avatar 0 runs from {34, 60} to
            // {62, 70}, avatar 5 from {49, 60} to {52, 70}, which is nearly upright.
            c.line({34 + static_cast<float>(i) * 3, 60}, {62 - static_cast<float>(i) * 2, 70}, 5,
                   Paint::solid(col));
            c.roundRect({36, 18}, {60, 28}, 4, Paint::solid(kInk));
        });
    }
}

// --- Weapons -------------------------------------------------------------------------------
// Side views in 160×100 cells, barrels to the right.

void weapons(std::vector<SpriteDef>& d) {
    // One gradient fixed to y 20 to 80 of the cell and copied into the lambdas. A part shows the
    // slice at its own height, so steel parts of a weapon look lit together.
    const Paint steel = metal(20, 80);
    add(d, "weapon_minigun", 160, 100, [steel](ShapeCanvas& c) {
        // Each barrel has a gradient of its own height, y - 4 to y + 4, which makes it look round;
        // the shared steel would leave it almost flat.
        for (float y : {40.f, 50.f, 60.f})
            bar(c, {60, y}, {150, y}, 7, metal(y - 4, y + 4), 2);
        // The clamps go over the barrels, and the housing follows and hides the barrels' rear
        // ends, since they start at x 60 and it reaches to 64.
        for (float x : {95.f, 140.f})
            box(c, {x - 4, 32}, {x + 4, 68}, 2, Paint::solid(kSteelDark), 2);
        box(c, {14, 30}, {64, 72}, 8, steel);
        box(c, {30, 12}, {44, 32}, 3, Paint::solid(kSteelDark));
        c.roundRect({20, 60}, {58, 68}, 4, Paint::solid(alpha(kWhite, 0.35f)));
        c.circle({30, 50}, 6, Paint::solid(kOrange));
    });
    add(d, "weapon_big_minigun", 160, 100, [steel](ShapeCanvas& c) {
        // Five barrels at steps of 10 from y 32 to 72, again starting inside the housing, which
        // ends at x 76.
        for (float y : {32.f, 42.f, 52.f, 62.f, 72.f})
            bar(c, {70, y}, {154, y}, 7, metal(y - 4, y + 4), 2);
        for (float x : {100.f, 148.f})
            box(c, {x - 5, 24}, {x + 5, 80}, 2, Paint::solid(kSteelDark), 2);
        box(c, {20, 26}, {76, 80}, 10, steel);
        // The drum is painted after the housing so that it stands in front. Radius and rim take it
        // down to y 3.5, just inside the cell.
        disc(c, {30, 26}, 20, Paint::linear({0, 46}, kOrange, {0, 6}, kDarkRed));
        c.ring({30, 26}, 12, 3, Paint::solid(alpha(kInk, 0.5f)));
        c.roundRect({26, 68}, {70, 76}, 4, Paint::solid(alpha(kWhite, 0.35f)));
    });
    add(d, "weapon_rocket_launcher", 160, 100, [steel](ShapeCanvas& c) {
        box(c, {10, 36}, {130, 66}, 12,
            Paint::linear({0, 66}, Vec4(0.5f, 0.62f, 0.35f, 1), {0, 36},
                          Vec4(0.22f, 0.3f, 0.14f, 1)));
        // The warhead's flat back lies at x 130, exactly where the tube's fill ends, so the two
        // join with one ink line between them.
        outlined(c, {{130, 40}, {146, 40}, {156, 51}, {146, 62}, {130, 62}},
                 Paint::linear({0, 62}, kRed, {0, 40}, kDarkRed));
        box(c, {40, 66}, {64, 78}, 3, steel);
        box(c, {70, 14}, {82, 36}, 3, Paint::solid(kSteelDark));
        c.roundRect({16, 57}, {124, 63}, 3, Paint::solid(alpha(kWhite, 0.3f)));
        for (float x : {30.f, 110.f})
            c.roundRect({x - 2, 36}, {x + 2, 66}, 1, Paint::solid(alpha(kInk, 0.5f)));
    });
    add(d, "weapon_flamethrower", 160, 100, [steel](ShapeCanvas& c) {
        // The flame comes first because the nozzle, ending at x 108, has to cover its root at 104.
        // Colour runs from yellow at the nozzle to translucent red 52 units away.
        c.polygon({{104, 50},
                   {124, 30},
                   {158, 22},
                   {146, 40},
                   {158, 52},
                   {144, 62},
                   {156, 80},
                   {122, 70}},
                  Paint::radial({108, 50}, 52, kYellow, alpha(kRed, 0.6f)).soft(3));
        // A smaller, nearly white core inside the flame, with a softer value of 2 against the
        // outer 3.
        c.polygon({{106, 50}, {124, 40}, {140, 40}, {132, 50}, {140, 60}, {124, 60}},
                  Paint::solid(alpha(kWhite, 0.8f)).soft(2));
        bar(c, {60, 50}, {108, 50}, 10, steel, 2.5f);
        // A corner radius of 24 on a square of 52 leaves just 4 units of straight side, so the
        // tank looks almost round.
        box(c, {14, 24}, {66, 76}, 24, Paint::linear({0, 76}, kRed, {0, 24}, kDarkRed));
        c.roundRect({20, 60}, {40, 72}, 6, Paint::solid(alpha(kWhite, 0.35f)));
        box(c, {32, 78}, {48, 86}, 2, steel, 2);
    });
    add(d, "weapon_saw", 160, 100, [steel](ShapeCanvas& c) {
        box(c, {8, 40}, {70, 60}, 6, steel);
        // Eighteen teeth between radii 38 and 46: 36 vertices at steps of 10°. The blade spans y 4
        // to 96, matching its gradient, and covers the end of the arm painted before it.
        outlined(c, star({108, 50}, 46, 38, 18), metal(4, 96, kWhite, kSteel), 2);
        c.circle({108, 50}, 30, Paint::solid(alpha(kSteelDark, 0.6f)));
        c.ring({108, 50}, 22, 2, Paint::solid(alpha(kWhite, 0.4f)));
        disc(c, {108, 50}, 10, Paint::solid(kOrange), 2);
        c.circle({108, 50}, 4, Paint::solid(kInk));
    });
    add(d, "weapon_machine_gun", 160, 100, [steel](ShapeCanvas& c) {
        outlined(c, {{8, 40}, {40, 50}, {40, 64}, {8, 70}},
                 Paint::linear({0, 70}, Vec4(0.6f, 0.4f, 0.22f, 1), {0, 40},
                               Vec4(0.35f, 0.2f, 0.1f, 1)));
        box(c, {38, 46}, {100, 66}, 4, steel);
        // The barrel starts at x 98, inside the receiver that ends at 100, so no gap opens between
        // them.
        bar(c, {98, 58}, {154, 58}, 6, steel, 2);
        box(c, {146, 54}, {156, 66}, 1, Paint::solid(kSteelDark), 2);
        outlined(c, {{62, 46}, {76, 46}, {82, 18}, {70, 16}}, Paint::solid(kSteelDark));
        box(c, {44, 34}, {52, 46}, 2, Paint::solid(kSteelDark));
        box(c, {54, 66}, {84, 72}, 2, Paint::solid(kSteelDark), 2);
    });
    add(d, "weapon_jackhammer", 160, 100, [steel](ShapeCanvas& c) {
        box(c, {10, 28}, {70, 72}, 8, Paint::linear({0, 72}, kYellow, {0, 28}, kGold));
        for (float y : {38.f, 50.f, 62.f})
            c.roundRect({16, y - 2}, {64, y + 2}, 2, Paint::solid(alpha(kInk, 0.5f)));
        box(c, {70, 38}, {110, 62}, 4, steel);
        // x takes 74, 82, 90, 98 and 106. The slanted lines run from y 36 to 64, slightly past the
        // box's 38 to 62, and so end within its ink rim of 2.5.
        for (float x = 74; x < 108; x += 8)
            c.line({x, 36}, {x + 4, 64}, 3, Paint::solid(kSteelDark));
        outlined(c, {{110, 42}, {134, 42}, {156, 50}, {134, 58}, {110, 58}},
                 metal(42, 58, kWhite, kSteel));
        box(c, {24, 72}, {56, 82}, 4, Paint::solid(kInk), 2);
    });
    add(d, "weapon_rpk", 160, 100, [steel](ShapeCanvas& c) {
        box(c, {26, 24}, {122, 80}, 6,
            Paint::linear({0, 80}, Vec4(0.45f, 0.5f, 0.3f, 1), {0, 24},
                          Vec4(0.2f, 0.24f, 0.12f, 1)));
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) {
                // Tube mouths in two rows of three: x is 44, 72 or 100 and y is 38 or 64. The
                // gradient follows p.y, so both rows are shaded alike.
                const Vec2 p(44.f + 28.f * static_cast<float>(k),
                             38.f + 26.f * static_cast<float>(r));
                c.circle(p, 10, Paint::solid(kInk));
                c.circle(p, 6, Paint::linear({0, p.y + 6}, kRed, {0, p.y - 6}, kDarkRed));
            }
        outlined(c, {{122, 44}, {140, 44}, {156, 52}, {140, 60}, {122, 60}},
                 Paint::linear({0, 60}, kRed, {0, 44}, kDarkRed));
        box(c, {62, 10}, {86, 24}, 3, steel);
    });
    add(d, "weapon_mine", 160, 100, [](ShapeCanvas& c) {
        const Paint dyn = Paint::linear({0, 86}, kRed, {0, 14}, kDarkRed);
        // The sticks are 28 wide with 4 between them, less than two rims of 2.5, so the ink closes
        // the gap.
        for (float x : {48.f, 80.f, 112.f}) {
            box(c, {x - 14, 14}, {x + 14, 80}, 6, dyn);
            c.roundRect({x - 9, 64}, {x - 3, 76}, 3, Paint::solid(alpha(kWhite, 0.35f)));
        }
        // The strap, the display and its red face are stacked in this order over the sticks.
        box(c, {28, 36}, {132, 54}, 2, Paint::solid(kSteelDark), 2);
        box(c, {64, 38}, {96, 52}, 2, Paint::solid(kInk), 1);
        c.roundRect({67, 41}, {93, 49}, 1, Paint::solid(kRed));
        c.polyline({{80, 80}, {86, 88}, {96, 90}}, 3, Paint::solid(kInk));
        // The spark's centre is 2 beyond the end of the fuse, so it hides the fuse's tip.
        c.polygon(star({98, 90}, 8, 3, 6), Paint::solid(kYellow));
    });
    add(d, "weapon_guided_rocket", 160, 100, [](ShapeCanvas& c) {
        const Paint body = metal(38, 62, kWhite, kSteel);
        // The fins go first; the body then covers their roots along y 40 and y 60.
        outlined(c, {{20, 40}, {6, 24}, {30, 24}, {44, 40}}, Paint::solid(kRed));
        outlined(c, {{20, 60}, {6, 76}, {30, 76}, {44, 60}}, Paint::solid(kRed));
        box(c, {16, 40}, {118, 60}, 9, body);
        outlined(c, {{118, 40}, {134, 40}, {152, 50}, {134, 60}, {118, 60}},
                 Paint::linear({0, 60}, kRed, {0, 40}, kDarkRed));
        c.roundRect({60, 40}, {66, 60}, 1, Paint::solid(kOrange));
        // A ring with two crossing lines that reach 18 from its centre, 4 beyond the radius of 14,
        // to make a target mark.
        c.ring({126, 76}, 14, 3, Paint::solid(kGreen));
        c.line({126, 58}, {126, 94}, 2, Paint::solid(kGreen));
        c.line({108, 76}, {144, 76}, 2, Paint::solid(kGreen));
    });
}

// --- Car and arenas ------------------------------------------------------------------------

void carAndArenas(std::vector<SpriteDef>& d) {
    add(d, "car", 300, 130, [](ShapeCanvas& c) {
        const std::vector<Vec2> body = {{12, 34},  {14, 66},  {60, 74},  {100, 106}, {196, 108},
                                        {236, 76}, {284, 68}, {292, 40}, {280, 28},  {20, 28}};
        outlined(c, body, Paint::linear({0, 108}, kWhite, {0, 28}, kSteel), 3);
        // Two separate panes: the space from x 146 to 156 is left as body colour and forms the
        // pillar.
        c.polygon({{108, 98}, {146, 100}, {146, 76}, {84, 76}},
                  Paint::linear({0, 100}, Vec4(0.5f, 0.75f, 1, 1), {0, 76}, kNavy));
        c.polygon({{156, 100}, {192, 100}, {222, 76}, {156, 76}},
                  Paint::linear({0, 100}, Vec4(0.5f, 0.75f, 1, 1), {0, 76}, kNavy));
        c.line({16, 56}, {288, 56}, 4, Paint::solid(alpha(kInk, 0.35f)));
        for (float x : {72.f, 228.f}) {
            // Wheels come after the body so that they overlap its lower edge. Centre 30, radius 26
            // and rim 2 take them down to y 2.
            disc(c, {x, 30}, 26, Paint::solid(Vec4(0.15f, 0.15f, 0.17f, 1)), 2);
            c.circle({x, 30}, 14, metal(16, 44, kWhite, kSteel));
            c.circle({x, 30}, 5, Paint::solid(kSteelDark));
        }
        c.roundRect({270, 52}, {288, 62}, 3, Paint::solid(kYellow));
        c.roundRect({14, 54}, {26, 62}, 3, Paint::solid(kRed));
    });
    struct Arena {
        const char* name;
        Vec4 sky0, sky1, ground0, ground1;
        // Selects the scenery in the switch below; a value without its own case gets the city.
        int kind;
    };
    const Arena arenas[] = {
        {"arena_hangar", Vec4(0.25f, 0.28f, 0.32f, 1), Vec4(0.12f, 0.13f, 0.16f, 1),
         Vec4(0.5f, 0.52f, 0.55f, 1), Vec4(0.3f, 0.31f, 0.33f, 1), 0},
        {"arena_desert", Vec4(0.55f, 0.78f, 0.98f, 1), Vec4(0.95f, 0.85f, 0.6f, 1),
         Vec4(0.93f, 0.75f, 0.45f, 1), Vec4(0.75f, 0.52f, 0.28f, 1), 1},
        {"arena_parking", Vec4(0.5f, 0.6f, 0.75f, 1), Vec4(0.75f, 0.8f, 0.85f, 1),
         Vec4(0.55f, 0.55f, 0.56f, 1), Vec4(0.38f, 0.38f, 0.4f, 1), 2},
        {"arena_docks", Vec4(0.95f, 0.6f, 0.35f, 1), Vec4(0.4f, 0.3f, 0.5f, 1),
         Vec4(0.2f, 0.4f, 0.6f, 1), Vec4(0.1f, 0.22f, 0.38f, 1), 3},
        {"arena_city", Vec4(0.1f, 0.12f, 0.3f, 1), Vec4(0.35f, 0.25f, 0.45f, 1),
         Vec4(0.28f, 0.28f, 0.32f, 1), Vec4(0.16f, 0.16f, 0.2f, 1), 4},
    };
    for (const Arena& a : arenas) {
        // The whole Arena is captured by value, since the array does not survive this function.
        add(d, a.name, 240, 150, [a](ShapeCanvas& c) {
            // The sky gradient ends at y 60 because the ground covers what lies below 56. Scenery
            // comes between the two, so its base at y 50 is tucked behind the ground and needs no
            // clean lower edge.
            c.roundRect({0, 0}, {240, 150}, 12, Paint::linear({0, 150}, a.sky0, {0, 60}, a.sky1));
            switch (a.kind) {
            case 0: // hangar: arched roof, beams, lamps
                // The half disc is larger than the cell: its top would be at y 170, and its arc
                // meets the sides at y 110, since sqrt(150² - 120²) = 90 above its centre at 20.
                // What shows is the arch's shoulders.
                c.pie({120, 20}, 150, 0, 180, Paint::solid(alpha(kInk, 0.35f)));
                for (float x = 20; x < 240; x += 40)
                    c.line({x, 50}, {x, 140}, 4, Paint::solid(alpha(kSteel, 0.5f)));
                // The gradient's radius of 20 exceeds the lamp's 8, so the yellow fades only
                // partly; the softened edge does the rest.
                for (float x : {60.f, 120.f, 180.f})
                    c.circle({x, 120}, 8,
                             Paint::radial({x, 120}, 20, kYellow, alpha(kYellow, 0)).soft(8));
                break;
            case 1: // desert: sun, dunes, rocks
                c.circle({180, 115}, 22, Paint::radial({180, 115}, 30, kWhite, kYellow));
                // Ellipses centred at y 50: the ground hides the lower half, leaving low humps.
                c.ellipse({60, 50}, {90, 30}, Paint::solid(Vec4(0.85f, 0.62f, 0.35f, 1)));
                c.ellipse({200, 50}, {80, 24}, Paint::solid(Vec4(0.8f, 0.58f, 0.32f, 1)));
                c.polygon({{150, 50}, {160, 80}, {176, 86}, {186, 50}},
                          Paint::solid(Vec4(0.55f, 0.38f, 0.25f, 1)));
                break;
            case 2: // parking: deck pillars and lane marks
                c.roundRect({0, 100}, {240, 112}, 0, Paint::solid(alpha(kInk, 0.4f)));
                // Four pillars, at x 20, 80, 140 and 200, each reaching 4 units into the deck that
                // starts at y 100.
                for (float x = 20; x < 240; x += 60)
                    c.roundRect({x, 50}, {x + 14, 104}, 2,
                                Paint::solid(Vec4(0.6f, 0.6f, 0.62f, 1)));
                break;
            case 3: // docks: containers and cranes
                for (int i = 0; i < 4; ++i) {
                    const Vec4 cols[4] = {kRed, kBlue, kGreen, kOrange};
                    // Containers start at 14, 70, 126 and 182 with gaps of 8. i % 2 alternates
                    // their tops between y 78 and 88.
                    const float x = 14 + 56 * static_cast<float>(i);
                    c.roundRect({x, 50}, {x + 48, 78 + 10 * static_cast<float>(i % 2)}, 2,
                                Paint::solid(glm::mix(cols[i], kInk, 0.2f)));
                }
                c.polyline({{200, 50}, {200, 135}, {150, 135}}, 5, Paint::solid(kYellow));
                break;
            default: // city: skyline with windows
                for (int i = 0; i < 7; ++i) {
                    // (i * 5) % 3 runs 0, 2, 1, 0, 2, 1, 0, so h is 70, 120, 95 and so on: an
                    // uneven skyline without random numbers. The roofs are at h + 30, and the
                    // tallest, 150, touches the top of the cell.
                    const float x = 4 + 34 * static_cast<float>(i),
                                h = 70 + 25 * static_cast<float>((i * 5) % 3);
                    c.roundRect({x, 50}, {x + 30, h + 30}, 1,
                                Paint::solid(Vec4(0.12f, 0.12f, 0.2f, 1)));
                    // Which windows are lit depends on position alone, so the picture is the same
                    // at each rasterisation. In the first tower at y 60, wx is 9, 18 and 27: 69 /
                    // 7 = 9 and 87 / 7 = 12 divide by 3 and stay dark, 78 / 7 = 11 is lit.
                    for (float y = 60; y < h + 20; y += 12)
                        for (float wx = x + 5; wx < x + 26; wx += 9)
                            if ((static_cast<int>(wx + y) / 7) % 3 != 0)
                                c.roundRect({wx, y}, {wx + 4, y + 6}, 0.5f,
                                            Paint::solid(alpha(kYellow, 0.8f)));
                }
                break;
            }
            // The corner radius repeats the sky's 12, so the lower corners coincide and no sky
            // shows around them.
            c.roundRect({0, 0}, {240, 56}, 12,
                        Paint::linear({0, 56}, a.ground0, {0, 0}, a.ground1));
            c.roundRect({0, 50}, {240, 56}, 0, Paint::solid(alpha(kWhite, 0.15f)));
            // The frame goes last, to cover the places where scenery and ground run up to the
            // border.
            c.roundRectStroke({2, 2}, {238, 148}, 11, 4, Paint::solid(alpha(kInk, 0.8f)));
        });
    }
}

// --- HUD controls --------------------------------------------------------------------------

void hud(std::vector<SpriteDef>& d) {
    add(d, "joystick_base", 220, 220, [](ShapeCanvas& c) {
        c.circle({110, 110}, 108,
                 Paint::radial({110, 110}, 108, alpha(kNavy, 0.25f), alpha(kNavy, 0.6f)));
        c.ring({110, 110}, 104, 5, Paint::solid(alpha(kWhite, 0.7f)));
        c.ring({110, 110}, 66, 2, Paint::solid(alpha(kWhite, 0.25f)));
        for (int i = 0; i < 4; ++i) {
            const float a = glm::radians(90.f * static_cast<float>(i));
            // n is dir turned by 90° and gives the arrowhead its width. For i = 0 the tip is {206,
            // 110} and the base corners are {192, 121} and {192, 99}.
            const Vec2 dir(std::cos(a), std::sin(a)), n(-dir.y, dir.x);
            const Vec2 tip = Vec2(110) + dir * 96.f;
            c.polygon({tip, tip - dir * 14.f + n * 11.f, tip - dir * 14.f - n * 11.f},
                      Paint::solid(alpha(kWhite, 0.75f)));
        }
    });
    add(d, "joystick_knob", 110, 110, [](ShapeCanvas& c) {
        // A soft shadow, centred 6 lower than the knob, so that it shows mostly beneath.
        c.circle({55, 50}, 52, Paint::solid(alpha(kInk, 0.35f)).soft(8));
        disc(c, {55, 56}, 44, metal(12, 100, kWhite, kSteel), 3);
        // This gradient is reversed, dark at the top and light at the bottom, which makes the
        // middle look hollow against the raised rim.
        c.circle({55, 56}, 30, Paint::linear({0, 86}, kSteel, {0, 26}, kSteelLight));
        c.ring({55, 56}, 30, 2, Paint::solid(alpha(kInk, 0.3f)));
        c.ellipse({46, 76}, {18, 9}, Paint::solid(alpha(kWhite, 0.6f)).soft(4));
    });
    // Returns the painting callback; colours and the flag are copied into it, so it stays valid
    // after pedal itself is gone.
    auto pedal = [](Vec4 top, Vec4 bottom, bool gas) {
        return [top, bottom, gas](ShapeCanvas& c) {
            box(c, {8, 8}, {112, 172}, 18, Paint::linear({0, 172}, top, {0, 8}, bottom), 3);
            // Six grooves, at y 30, 52, 74, 96, 118 and 140. The mark painted later lies over the
            // ones in its way.
            for (float y = 30; y < 160; y += 22)
                c.roundRect({24, y}, {96, y + 8}, 4, Paint::solid(alpha(kInk, 0.35f)));
            c.roundRect({14, 150}, {106, 168}, 10, Paint::solid(alpha(kWhite, 0.3f)));
            // A triangle pointing up for gas, a flat bar for the brake, so the pedals differ by
            // more than colour.
            if (gas)
                c.polygon({{60, 120}, {84, 92}, {36, 92}}, Paint::solid(alpha(kWhite, 0.85f)));
            else
                c.roundRect({36, 96}, {84, 108}, 3, Paint::solid(alpha(kWhite, 0.85f)));
        };
    };
    add(d, "pedal_gas", 120, 180, pedal(kGreen, kDarkGreen, true));
    add(d, "pedal_brake", 120, 180, pedal(kRed, kDarkRed, false));
    add(d, "steer_left", 140, 140, [](ShapeCanvas& c) {
        // disc() puts opaque ink underneath, so the 0.65 navy darkens towards ink and the button
        // does not let the scene through.
        disc(c, {70, 70}, 62, Paint::solid(alpha(kNavy, 0.65f)), 3);
        c.ring({70, 70}, 58, 3, Paint::solid(alpha(kWhite, 0.6f)));
        outlined(c, {{36, 70}, {82, 104}, {82, 36}}, Paint::solid(kWhite), 2);
    });
    add(d, "steer_right", 140, 140, [](ShapeCanvas& c) {
        disc(c, {70, 70}, 62, Paint::solid(alpha(kNavy, 0.65f)), 3);
        c.ring({70, 70}, 58, 3, Paint::solid(alpha(kWhite, 0.6f)));
        // The mirror image of "steer_left" about x 70: 36 becomes 104 and 82 becomes 58. A change
        // to one arrow needs the same change in the other.
        outlined(c, {{104, 70}, {58, 104}, {58, 36}}, Paint::solid(kWhite), 2);
    });
    add(d, "button_fire", 170, 170, [](ShapeCanvas& c) {
        // The shadow's centre is 6 below the button's, and it comes first so that only its soft
        // lower edge remains visible.
        c.circle({85, 80}, 84, Paint::solid(alpha(kInk, 0.35f)).soft(10));
        disc(c, {85, 86}, 72, Paint::linear({0, 158}, Vec4(1, 0.42f, 0.3f, 1), {0, 14}, kDarkRed),
             4);
        c.ring({85, 86}, 60, 4, Paint::solid(alpha(kWhite, 0.35f)));
        // Bullet mark: three rounds.
        for (float x : {60.f, 85.f, 110.f}) {
            // The tip's radius of 7 equals half the case's width, so circle and case join into a
            // rounded nose; the base is 1 wider on both sides.
            c.roundRect({x - 7, 62}, {x + 7, 100}, 3, Paint::solid(kYellow));
            c.circle({x, 102}, 7, Paint::solid(kGold));
            c.roundRect({x - 8, 60}, {x + 8, 66}, 1, Paint::solid(kGold));
        }
        c.ellipse({72, 128}, {36, 14}, Paint::solid(alpha(kWhite, 0.4f)).soft(6));
    });
    add(d, "radar_disc", 200, 200, [](ShapeCanvas& c) {
        disc(c, {100, 100}, 94,
             Paint::radial({100, 100}, 94, Vec4(0.08f, 0.3f, 0.14f, 0.9f),
                           Vec4(0.03f, 0.14f, 0.06f, 0.95f)),
             4);
        // Range rings at 30 and 60; the outer ring at 92 is as long as the arms of the cross,
        // which run from 8 to 192.
        for (float r : {30.f, 60.f})
            c.ring({100, 100}, r, 2, Paint::solid(alpha(kGreen, 0.45f)));
        c.line({100, 8}, {100, 192}, 2, Paint::solid(alpha(kGreen, 0.4f)));
        c.line({8, 100}, {192, 100}, 2, Paint::solid(alpha(kGreen, 0.4f)));
        c.ring({100, 100}, 92, 3, Paint::solid(alpha(kGreen, 0.8f)));
    });
    add(d, "radar_sweep", 200, 200, [](ShapeCanvas& c) {
        // Bright edge at 90° fading counter-clockwise; the radar spins it about its centre.
        for (int i = 0; i < 12; ++i) {
            // Slices start 5° apart but are 5.5° wide, so they overlap slightly and no seam shows.
            // They cover 90° to 150.5°, and opacity falls from 0.5 to 0.5 / 12, about 0.04.
            const float a0 = 90.f + 5.f * static_cast<float>(i);
            c.pie({100, 100}, 90, a0, a0 + 5.5f,
                  Paint::solid(alpha(kGreen, 0.5f * (1 - static_cast<float>(i) / 12.f))));
        }
        c.line({100, 100}, {100, 190}, 3, Paint::solid(alpha(Vec4(0.6f, 1, 0.6f, 1), 0.9f)));
    });
    add(
        d, "bar_back", 64, 24,
        [](ShapeCanvas& c) {
            // The radius of 12 is half the height, which gives round ends. The border of 14 at the
            // two ends is wider than that curve.
            c.roundRect({0, 0}, {64, 24}, 12, Paint::solid(kInk));
            c.roundRect({3, 3}, {61, 21}, 9,
                        Paint::linear({0, 21}, Vec4(0.1f, 0.1f, 0.12f, 1), {0, 3},
                                      Vec4(0.22f, 0.22f, 0.26f, 1)));
        },
        Vec4(14, 0, 14, 0));
    add(
        d, "bar_fill", 64, 24,
        [](ShapeCanvas& c) {
            // Same rectangle and radius as the groove inside "bar_back", and the same border, so
            // the fill lies exactly in the groove when both are drawn at one size.
            c.roundRect({3, 3}, {61, 21}, 9,
                        Paint::linear({0, 21}, Vec4(0.55f, 1, 0.45f, 1), {0, 3}, kDarkGreen));
            c.roundRect({8, 13}, {56, 19}, 3, Paint::solid(alpha(kWhite, 0.35f)));
        },
        Vec4(14, 0, 14, 0));
    add(d, "spinner", 96, 96, [](ShapeCanvas& c) {
        for (int i = 0; i < 12; ++i) {
            // The minus sign makes the spokes go clockwise from the top. Dividing by 13, not 12,
            // leaves the twelfth spoke at 1 - 11 / 13, about 0.15, instead of close to nothing.
            const float a = glm::radians(90.f - 30.f * static_cast<float>(i));
            const Vec2 dir(std::cos(a), std::sin(a));
            c.line(Vec2(48) + dir * 24.f, Vec2(48) + dir * 40.f, 9,
                   Paint::solid(alpha(kWhite, 1 - static_cast<float>(i) / 13.f)));
        }
    });
    add(d, "slider_thumb", 48, 48, [](ShapeCanvas& c) {
        // The shadow sits 4 lower than the thumb and is larger than its radius of 17 plus rim, so
        // a soft edge shows around it.
        c.circle({24, 21}, 22, Paint::solid(alpha(kInk, 0.4f)).soft(5));
        disc(c, {24, 25}, 17, metal(8, 42, kWhite, kSteel), 2.5f);
        c.circle({24, 25}, 7, Paint::solid(kOrange));
    });
}

// --- Frames and buttons --------------------------------------------------------------------

void frames(std::vector<SpriteDef>& d) {
    add(
        d, "window", 96, 96,
        [](ShapeCanvas& c) {
            // Each layer is inset by 4 and its radius drops by 4, 22 to 18 to 14, which keeps the
            // corners concentric. The border of 28 is larger than the outer radius, so the curves
            // lie wholly inside it.
            c.roundRect({0, 0}, {96, 96}, 22, Paint::solid(alpha(kInk, 0.9f)));
            c.roundRect({4, 4}, {92, 92}, 18,
                        Paint::linear({0, 92}, Vec4(0.2f, 0.26f, 0.38f, 1), {0, 4}, kNavy));
            c.roundRectStroke({8, 8}, {88, 88}, 14, 2, Paint::solid(alpha(kSteel, 0.45f)));
        },
        Vec4(28, 28, 28, 28));
    add(
        d, "window_header", 96, 48,
        [](ShapeCanvas& c) {
            // The inset of 3 is matched by a radius 3 smaller, and the border of 20 contains the
            // corner radius of 14.
            c.roundRect({0, 0}, {96, 48}, 14, Paint::solid(kInk));
            c.roundRect({3, 3}, {93, 45}, 11, Paint::linear({0, 45}, kYellow, {0, 3}, kOrange));
            c.roundRect({8, 26}, {88, 40}, 7, Paint::solid(alpha(kWhite, 0.3f)));
        },
        Vec4(20, 20, 20, 20));
    add(
        d, "panel", 48, 48,
        [](ShapeCanvas& c) {
            // Both layers are translucent. Where they overlap the opacity is 1 - 0.4 × 0.15 =
            // 0.94, while the 2-unit rim stays at 0.6.
            c.roundRect({0, 0}, {48, 48}, 12, Paint::solid(alpha(kInk, 0.6f)));
            c.roundRect({2, 2}, {46, 46}, 10, Paint::solid(alpha(kPanel, 0.85f)));
        },
        Vec4(14, 14, 14, 14));
    auto button = [](Vec4 top, Vec4 bottom, bool pressed) {
        return [top, bottom, pressed](ShapeCanvas& c) {
            // lift is the height of the visible front edge. Raised, the face spans y 8 to 61 above
            // a dark strip from 3 to 8; pressed, it spans 3 to 56 and covers the strip. The face
            // stays 53 high, so it appears to move down by 5.
            const float lift = pressed ? 0.f : 5.f;
            // The outline's top follows the face: 64 when raised, 59 when pressed, which leaves
            // the cell's upper 5 units empty.
            c.roundRect({0, 0}, {96, 64 - 5 + lift}, 18, Paint::solid(kInk));
            c.roundRect({3, 3}, {93, 61 - 5 + lift}, 15,
                        Paint::solid(glm::mix(bottom, kInk, 0.45f)));
            c.roundRect({3, 3 + lift}, {93, 61 - 5 + lift}, 15,
                        Paint::linear({0, 61}, top, {0, 3 + lift}, bottom));
            // The highlight moves with the face, from 36..54 down to 31..49, and is weaker when
            // pressed.
            c.roundRect({10, 36 + lift - 5}, {86, 54 - 5 + lift}, 9,
                        Paint::solid(alpha(kWhite, pressed ? 0.18f : 0.32f)));
        };
    };
    add(d, "button", 96, 64, button(Vec4(1, 0.72f, 0.25f, 1), Vec4(0.9f, 0.4f, 0.05f, 1), false),
        Vec4(24, 24, 24, 24));
    // Size and border equal those of "button", so changing between the states leaves the layout
    // alone and just the painting moves.
    add(d, "button_pressed", 96, 64,
        button(Vec4(0.92f, 0.62f, 0.2f, 1), Vec4(0.78f, 0.34f, 0.04f, 1), true),
        Vec4(24, 24, 24, 24));
    add(d, "button_green", 96, 64,
        button(Vec4(0.55f, 0.95f, 0.35f, 1), Vec4(0.15f, 0.6f, 0.12f, 1), false),
        Vec4(24, 24, 24, 24));
    add(d, "button_green_pressed", 96, 64,
        button(Vec4(0.45f, 0.85f, 0.3f, 1), Vec4(0.12f, 0.5f, 0.1f, 1), true),
        Vec4(24, 24, 24, 24));
    add(d, "button_blue", 96, 64,
        button(Vec4(0.45f, 0.75f, 1, 1), Vec4(0.12f, 0.35f, 0.8f, 1), false), Vec4(24, 24, 24, 24));
    add(
        d, "white", 8, 8,
        [](ShapeCanvas& c) {
            // Radius 0 fills the cell right into its corners, so tiling or stretching shows no
            // gaps.
            c.roundRect({0, 0}, {8, 8}, 0, Paint::solid(kWhite));
        },
        Vec4(3, 3, 3, 3));
}

} // namespace

// Each call builds a fresh list without painting. Entries keep the order of the sections below,
// and the callbacks own their captures, so the result stays usable after this returns.
std::vector<SpriteDef> builtInSprites() {
    std::vector<SpriteDef> defs;
    basics(defs);
    weapons(defs);
    carAndArenas(defs);
    hud(defs);
    frames(defs);
    return defs;
}

} // namespace wa
