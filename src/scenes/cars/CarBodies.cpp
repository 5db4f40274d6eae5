// The eleven car bodies and their design table.
//
//   Parts          placing helpers shared by the bodies
//   0..10          one builder per car, in catalogue order
//   kDesigns       sizes, wheels, weight and weapon mounts per car
#include "scenes/cars/CarDesign.h"

#include "scenes/cars/PartShapes.h"

#include <cmath>

namespace wa {

namespace {

// Finishes shared between the bodies, so glass, chrome and lamps match from car to car. Each
// builder keeps its own paint colours as locals.
constexpr Vec4 kGlass = rgb(38, 56, 74);
constexpr Vec4 kChrome = rgb(205, 208, 214);
constexpr Vec4 kRubber = rgb(30, 30, 32);
constexpr Vec4 kHeadlight = rgb(255, 246, 205);
constexpr Vec4 kTaillight = rgb(210, 25, 20);
constexpr Vec4 kSteel = rgb(120, 124, 130);
constexpr Vec4 kDarkSteel = rgb(58, 60, 64);

// A thin wrapper around the caller's mesh builder: each helper makes one shape about its own
// centre, poses it in car space and adds it to the mesh. X runs across the car, Y up and Z towards
// the nose; angles are in degrees. It holds only a reference, so a Parts must not outlive the
// builder it was given.
struct Parts {
    MeshBuilder& b;

    void box(const Vec3& size, const Vec3& at, const Vec4& c, const Vec3& euler = Vec3(0)) {
        b.add(makeBox(size, c), pose(at, euler));
    }
    // `r` rounds the edges and has to stay below half the smallest side, or opposite roundings
    // would meet. The flattest case here is a roof 0.09 thick with r 0.04.
    void round(const Vec3& size, float r, const Vec3& at, const Vec4& c,
               const Vec3& euler = Vec3(0), int segments = 1) {
        b.add(makeRoundedBox(size, r, segments, c), pose(at, euler));
    }
    // A ramp shape; `yaw` 0 rises towards +Z, 180 towards -Z.
    void wedge(const Vec3& size, const Vec3& at, const Vec4& c, float yaw = 0) {
        b.add(makeWedge(size, c), pose(at, {0, yaw, 0}));
    }
    // Stands upright when not turned. An angle of 90 about Z lays it across the car, 90 about X
    // points it along the car.
    void cyl(float r, float h, const Vec3& at, const Vec4& c, const Vec3& euler = Vec3(0),
             int segments = 12) {
        b.add(makeCylinder(r, h, segments, c), pose(at, euler));
    }
    // Unlike cyl, it lies along Z when not turned, so an exhaust needs no angles and an axle needs
    // a yaw of 90.
    void tube(float r, float length, const Vec3& at, const Vec4& c, const Vec3& euler = Vec3(0),
              int segments = 10) {
        b.add(makeTube(r, length, segments, c), pose(at, euler));
    }
    // A unit sphere stretched by `radii`, so the three values are half extents, not full sizes as
    // in box.
    void ball(const Vec3& radii, const Vec3& at, const Vec4& c, int segments = 12) {
        b.add(makeSphere(1, segments, c), pose(at, Vec3(0), radii));
    }
    // Points up when not turned, and `at` is the middle of its height, not its base. A spike must
    // therefore be placed almost half its height out from the surface for its root to stay sunk
    // in.
    void cone(float r, float h, const Vec3& at, const Vec4& c, const Vec3& euler = Vec3(0),
              int segments = 6) {
        b.add(makeCone(r, h, segments, c), pose(at, euler));
    }
    // Head- and taillights on both sides of the car's nose and tail.
    void lights(float x, float y, float frontZ, float rearZ,
                const Vec3& size = {0.26f, 0.13f, 0.05f}) {
        // Mirrors each lamp about the centre line. The two Z values are separate because a nose
        // and a tail need not be equally far from the origin. Each should put the lamp slightly
        // proud of the body: the Black Rider ends at 2.30, and a lamp 0.05 thick at 2.31 shows
        // 0.035 of itself.
        for (float s : {-1.f, 1.f}) {
            box(size, {s * x, y, frontZ}, kHeadlight);
            box(size, {s * x, y, rearZ}, kTaillight);
        }
    }
    // A wheel arch: a dark band over a wheel so the tyre seems to sit in the body.
    void arch(float x, float z, float radius, float width, const Vec4& c) {
        b.add(makeCylinder(radius, width, 12, c), pose({x, radius * 0.98f, z}, {0, 0, 90}));
    }
};

// 0 "Black Rider": a black muscle car with a long hood, a fastback and red racing stripes.
void blackRider(MeshBuilder& m) {
    Parts p{m};
    const Vec4 paint = rgb(28, 28, 32), stripe = rgb(200, 24, 30);
    // The slab that the other pieces sit on, from y 0.31 to 0.81. Its width and length repeat the
    // car's entry in kDesigns, so change them together.
    p.round({1.95f, 0.5f, 4.6f}, 0.12f, {0, 0.56f, 0}, paint, Vec3(0), 2);
    // Centred on the rear axle at -1.35 and 0.055 wider than the body on each side.
    p.round({2.06f, 0.26f, 1.05f}, 0.1f, {0, 0.66f, -1.35f}, paint); // wide rear hips
    p.box({1.25f, 0.07f, 1.5f}, {0, 0.83f, 1.45f}, paint);           // hood bulge
    p.box({0.5f, 0.14f, 0.62f}, {0, 0.92f, 1.25f}, rgb(60, 60, 66)); // scoop
    // The dark mouth of the scoop: it reaches 1.585 where the scoop ends at 1.56, so the black
    // face is not hidden inside.
    p.box({0.44f, 0.09f, 0.03f}, {0, 0.92f, 1.57f}, rgb(5, 5, 5));
    // Fastback: windshield, glass house, sloping rear window, roof.
    p.wedge({1.6f, 0.45f, 0.62f}, {0, 1.03f, 0.5f}, kGlass, 180);
    // The three glass pieces share one height and meet end to end: the windshield ends at 0.19,
    // this box runs from 0.20 to -1.10 and the rear window starts there. Moving or resizing one
    // opens a gap unless the others follow.
    p.box({1.6f, 0.45f, 1.3f}, {0, 1.03f, -0.45f}, kGlass);
    p.wedge({1.6f, 0.45f, 0.75f}, {0, 1.03f, -1.47f}, kGlass);
    p.box({1.52f, 0.07f, 1.28f}, {0, 1.28f, -0.45f}, paint);
    for (float s : {-1.f, 1.f}) {
        // The stripes lie at three heights because hood bulge, roof and rear deck end at 0.865,
        // 1.315 and 0.81. Each strip's top clears its panel by about 0.01; at exactly the same
        // height the two faces would flicker against each other.
        p.box({0.17f, 0.012f, 1.6f}, {s * 0.19f, 0.872f, 1.45f}, stripe);
        p.box({0.17f, 0.012f, 1.28f}, {s * 0.19f, 1.318f, -0.45f}, stripe);
        p.box({0.17f, 0.012f, 0.55f}, {s * 0.19f, 0.812f, -2.0f}, stripe);
        // Stands 0.025 out from the body side. The rear hips reach 1.03 and so cover the part of
        // the line that passes through them.
        p.box({0.03f, 0.05f, 3.6f}, {s * 0.985f, 0.56f, 0.1f}, stripe); // side line
        p.box({0.07f, 0.2f, 0.1f}, {s * 0.72f, 0.92f, -2.12f}, paint);  // spoiler posts
        p.tube(0.055f, 0.3f, {s * 0.55f, 0.33f, -2.35f}, kChrome);
    }
    // Rests on the two posts: they end at 1.02 and this board starts at 1.015, a small overlap
    // that hides the joint.
    p.box({1.9f, 0.05f, 0.32f}, {0, 1.04f, -2.14f}, paint); // spoiler
    p.box({2.0f, 0.13f, 0.14f}, {0, 0.4f, 2.33f}, kChrome);
    p.box({2.0f, 0.13f, 0.14f}, {0, 0.4f, -2.33f}, kChrome);
    p.box({1.3f, 0.22f, 0.04f}, {0, 0.6f, 2.31f}, rgb(12, 12, 12)); // grille
    p.lights(0.74f, 0.62f, 2.31f, -2.31f);
}

// 1 "Barbed": a rusty open buggy in an orange roll cage, bristling with steel spikes.
void barbed(MeshBuilder& m) {
    Parts p{m};
    const Vec4 rust = rgb(132, 72, 38), cage = rgb(236, 124, 22), spike = rgb(190, 192, 198);
    // The floor of the buggy, far narrower than the car's listed width of 1.9; the spikes on the
    // side rails make up the rest.
    p.box({1.25f, 0.2f, 3.3f}, {0, 0.55f, 0}, rust);
    p.wedge({1.2f, 0.34f, 1.0f}, {0, 0.82f, 1.25f}, rust, 180);  // nose
    p.box({1.1f, 0.45f, 0.95f}, {0, 0.88f, -1.15f}, kDarkSteel); // engine
    p.box({0.9f, 0.12f, 0.8f}, {0, 1.16f, -1.15f}, rgb(80, 80, 86));
    p.box({0.62f, 0.42f, 0.55f}, {0, 0.86f, -0.2f}, rgb(24, 24, 24)); // seat
    p.box({0.62f, 0.6f, 0.12f}, {0, 1.2f, -0.45f}, rgb(24, 24, 24));
    for (float s : {-1.f, 1.f}) {
        // The posts run from 0.595 to 1.545, so they start inside the floor slab and end inside
        // the top bars, which are centred at 1.53.
        p.cyl(0.05f, 0.95f, {s * 0.56f, 1.07f, 0.45f}, cage, {0, 0, 0}, 6);
        p.cyl(0.05f, 0.95f, {s * 0.56f, 1.07f, -0.65f}, cage, {0, 0, 0}, 6);
        p.box({0.09f, 0.09f, 1.2f}, {s * 0.56f, 1.53f, -0.1f}, cage);
        p.box({0.08f, 0.08f, 1.0f}, {s * 0.55f, 1.08f, 0.86f}, cage, {-38, 0, 0}); // brace
        // A tube lies lengthwise by default, so 70 degrees of tilt makes these almost upright.
        p.tube(0.06f, 0.5f, {s * 0.3f, 1.25f, -1.52f}, kChrome, {-70, 0, 0}, 8);   // stacks
        p.box({0.1f, 0.3f, 1.6f}, {s * 0.66f, 0.62f, 0.1f}, rust);                 // side rails
        // The angle flips with the side, so each spike points outwards. Centred at 0.78 and 0.34
        // long, a spike spans 0.61 to 0.95: its root hides in the rail and its tip reaches half
        // the car's width of 1.9.
        for (int k = 0; k < 4; ++k) // spikes along the rails
            p.cone(0.055f, 0.34f, {s * 0.78f, 0.66f, -0.6f + 0.45f * static_cast<float>(k)}, spike,
                   {0, 0, -s * 90.f});
        p.cone(0.06f, 0.36f, {s * 0.56f, 1.74f, 0.45f}, spike); // on the cage corners
        p.cone(0.06f, 0.36f, {s * 0.56f, 1.74f, -0.65f}, spike);
    }
    p.box({1.2f, 0.09f, 0.09f}, {0, 1.53f, 0.45f}, cage);
    p.box({1.2f, 0.09f, 0.09f}, {0, 1.53f, -0.65f}, cage);
    p.box({1.7f, 0.16f, 0.16f}, {0, 0.62f, 1.82f}, kDarkSteel); // ram bar
    // Five spikes, 0.36 apart from -0.72 to 0.72, turned by 90 about X to point ahead. Their roots
    // start at 1.855, inside the ram bar that ends at 1.90.
    for (int k = 0; k < 5; ++k)
        p.cone(0.07f, 0.45f, {-0.72f + 0.36f * static_cast<float>(k), 0.62f, 2.08f}, spike,
               {90, 0, 0});
    p.box({1.4f, 0.14f, 0.14f}, {0, 0.62f, -1.7f}, kDarkSteel);
    // The opposite angle points these three backwards, again with their roots inside the bar.
    for (int k = 0; k < 3; ++k)
        p.cone(0.06f, 0.35f, {-0.5f + 0.5f * static_cast<float>(k), 0.62f, -1.92f}, spike,
               {-90, 0, 0});
    p.lights(0.4f, 0.72f, 1.76f, -1.78f, {0.16f, 0.1f, 0.04f});
}

// 2 "Bloody": a deep red hot-rod with an open engine, a blower and chrome headers.
void bloody(MeshBuilder& m) {
    Parts p{m};
    const Vec4 red = rgb(168, 12, 18), flame = rgb(255, 150, 10);
    for (float s : {-1.f, 1.f}) {
        p.box({0.12f, 0.16f, 3.7f}, {s * 0.42f, 0.5f, 0.25f}, kDarkSteel);     // frame rails
        // Centred over the rear axle at -1.3, with the cycle fenders below over the front axle at
        // 1.45. If an axle moves in kDesigns, its fenders must move here as well.
        p.round({0.46f, 0.46f, 1.15f}, 0.12f, {s * 0.78f, 0.74f, -1.3f}, red); // rear fenders
        // The front wheel, radius 0.43, tops out at 0.86, so a fender centred at 0.9 leaves it
        // just enough room.
        p.box({0.3f, 0.05f, 0.78f}, {s * 0.8f, 0.9f, 1.45f}, red, {8, 0, 0});  // cycle fenders
        p.tube(0.07f, 1.5f, {s * 0.58f, 0.72f, 0.55f}, kChrome);               // headers
        // A fatter end piece that overlaps the header by 0.025, so the two read as one pipe.
        p.tube(0.09f, 0.25f, {s * 0.58f, 0.72f, -0.3f}, kChrome);
        p.ball({0.13f, 0.13f, 0.13f}, {s * 0.62f, 0.98f, 1.55f}, kHeadlight, 8);
        // The hood side lies at 0.45, so a decal 0.02 thick at 0.456 shows 0.016 of itself. The
        // two strips tilt opposite ways to look like separate tongues of flame.
        p.box({0.02f, 0.09f, 0.62f}, {s * 0.456f, 0.9f, 0.95f}, flame, {-12, 0, 0});
        p.box({0.02f, 0.07f, 0.44f}, {s * 0.456f, 0.78f, 1.0f}, flame, {8, 0, 0});
        p.box({0.18f, 0.1f, 0.05f}, {s * 0.55f, 0.85f, -2.1f}, kTaillight);
    }
    p.round({1.5f, 0.62f, 1.85f}, 0.16f, {0, 0.86f, -0.95f}, red, Vec3(0), 2); // tub
    p.box({1.3f, 0.34f, 0.92f}, {0, 1.34f, -0.72f}, kGlass);                   // chopped top
    // Caps the glass, which ends at 1.51, with an overlap of 0.025. The roof's top at 1.575 sets
    // the roof mount at 1.58.
    p.round({1.36f, 0.09f, 0.98f}, 0.04f, {0, 1.53f, -0.76f}, red);
    p.box({0.9f, 0.45f, 1.55f}, {0, 0.85f, 0.8f}, red);                // hood
    // Engine, blower and intake are stacked, each sunk 0.005 to 0.01 into the piece below, so no
    // slit shows between them.
    p.box({0.62f, 0.26f, 0.72f}, {0, 1.2f, 0.8f}, rgb(150, 150, 158)); // engine
    p.box({0.38f, 0.2f, 0.46f}, {0, 1.42f, 0.85f}, kChrome);           // blower
    p.box({0.3f, 0.14f, 0.18f}, {0, 1.58f, 0.95f}, rgb(40, 40, 44));
    p.round({0.84f, 0.62f, 0.12f}, 0.05f, {0, 0.86f, 1.62f}, kChrome); // grille
    // Smaller than the chrome shell and 0.02 further forward, which leaves the chrome visible as a
    // frame around the dark middle.
    p.box({0.6f, 0.5f, 0.03f}, {0, 0.86f, 1.685f}, rgb(20, 20, 22));
    p.box({1.4f, 0.1f, 0.12f}, {0, 0.45f, -1.95f}, kChrome);
}

// 3 "Pinky": a round pink beetle with bubble fenders and big round eyes.
void pinky(MeshBuilder& m) {
    Parts p{m};
    const Vec4 pink = rgb(240, 118, 172), dark = rgb(214, 92, 150), cream = rgb(255, 236, 244);
    p.round({1.52f, 0.5f, 3.6f}, 0.22f, {0, 0.6f, 0}, pink, Vec3(0), 2);
    p.ball({0.76f, 0.4f, 0.95f}, {0, 0.78f, 1.0f}, pink);   // hood
    p.ball({0.76f, 0.46f, 0.85f}, {0, 0.8f, -1.15f}, pink); // engine lid
    // Wider and longer than the pink roof but lower, at 1.52 against 1.60. The glass therefore
    // shows only as a band around the foot of the roof; enlarging the roof shape would swallow it.
    p.ball({0.75f, 0.5f, 0.98f}, {0, 1.02f, -0.15f}, kGlass);
    p.ball({0.72f, 0.52f, 0.9f}, {0, 1.08f, -0.2f}, pink); // roof over the window band
    for (float s : {-1.f, 1.f}) {
        // The fenders sit at the axle positions of the car's entry, 1.2 and -1.2.
        for (float z : {1.2f, -1.2f})
            p.ball({0.36f, 0.36f, 0.62f}, {s * 0.7f, 0.56f, z}, dark);
        p.ball({0.15f, 0.15f, 0.1f}, {s * 0.55f, 0.78f, 1.63f}, kHeadlight, 10);
        // The tilt changes sign with the side, so the outer end is the higher one on both.
        p.box({0.16f, 0.03f, 0.02f}, {s * 0.55f, 0.95f, 1.64f}, rgb(20, 20, 20), {0, 0, s * 15.f});
        p.ball({0.1f, 0.07f, 0.05f}, {s * 0.55f, 0.66f, -1.72f}, kTaillight, 8);
        p.box({0.02f, 0.08f, 2.3f}, {s * 0.77f, 0.55f, 0}, cream); // side band
    }
    p.box({1.3f, 0.08f, 0.1f}, {0, 0.42f, 1.86f}, kChrome);
    p.box({1.3f, 0.08f, 0.1f}, {0, 0.42f, -1.84f}, kChrome);
    // A flower on the roof.
    for (int k = 0; k < 5; ++k) {
        // In radians for sin and cos, unlike the degrees of the poses. Petal 1, for example, lands
        // at x 0.114 and z -0.163.
        const float a = 1.2566f * static_cast<float>(k); // a fifth of a turn
        // Neighbouring centres are about 0.14 apart while a petal is 0.18 across, so the petals
        // overlap into a closed ring.
        p.cyl(0.09f, 0.02f, {std::sin(a) * 0.12f, 1.6f, -0.2f + std::cos(a) * 0.12f}, cream,
              Vec3(0), 8);
    }
    // Ends at 1.625, above the petals' 1.61, so the heart of the flower is not lost among them.
    p.cyl(0.07f, 0.03f, {0, 1.61f, -0.2f}, rgb(255, 210, 60), Vec3(0), 8);
}

// 4 "Ryan Wheels": a blue monster truck high on huge wheels, with a roof light bar.
void ryanWheels(MeshBuilder& m) {
    Parts p{m};
    const Vec4 blue = rgb(28, 88, 205), yellow = rgb(255, 204, 0);
    p.box({1.0f, 0.22f, 3.8f}, {0, 1.0f, 0}, kDarkSteel); // frame
    for (float z : {1.5f, -1.5f}) {
        // The axle height equals the wheel radius of 0.92, so a wheel around it would just touch y
        // 0. The Z values match frontAxle and rearAxle; all three have to follow any change of the
        // wheels.
        p.tube(0.12f, 2.0f, {0, 0.92f, z}, kDarkSteel, {0, 90, 0}, 8); // axles
        // The tilt is mirrored, so both shocks lean in towards the body at the top.
        for (float s : {-1.f, 1.f})
            p.cyl(0.07f, 0.9f, {s * 0.62f, 1.25f, z}, yellow, {0, 0, s * 25.f}, 8); // shocks
    }
    p.round({2.05f, 0.62f, 4.4f}, 0.14f, {0, 1.66f, 0}, blue, Vec3(0), 2);
    p.wedge({1.82f, 0.52f, 0.6f}, {0, 2.23f, 0.95f}, kGlass, 180);
    p.box({1.82f, 0.52f, 1.3f}, {0, 2.23f, 0.0f}, kGlass);
    p.round({1.88f, 0.1f, 1.32f}, 0.04f, {0, 2.53f, 0.0f}, blue);
    p.box({1.9f, 0.14f, 0.18f}, {0, 2.64f, 0.45f}, rgb(30, 30, 30)); // light bar
    // Lamps at -0.66, -0.22, 0.22 and 0.66, on the front face of the bar, which ends at 0.54.
    for (int k = 0; k < 4; ++k)
        p.box({0.3f, 0.12f, 0.04f}, {-0.66f + 0.44f * static_cast<float>(k), 2.64f, 0.55f},
              kHeadlight);
    for (float s : {-1.f, 1.f}) {
        p.box({0.03f, 0.26f, 1.5f}, {s * 1.03f, 1.62f, 1.2f}, yellow, {-6, 0, 0}); // flames
        p.box({0.03f, 0.16f, 1.0f}, {s * 1.03f, 1.78f, 0.55f}, yellow, {10, 0, 0});
        // The walls begin at 1.93, inside the body that ends at 1.97, and run back to -2.2, where
        // the tailgate closes the bed flush with them.
        p.box({0.05f, 0.38f, 1.7f}, {s * 1.0f, 2.12f, -1.35f}, blue); // bed walls
    }
    p.box({2.0f, 0.38f, 0.06f}, {0, 2.12f, -2.17f}, blue);
    p.box({2.3f, 0.18f, 0.2f}, {0, 1.3f, 2.3f}, kChrome); // push bar
    p.box({0.2f, 0.5f, 0.2f}, {-0.6f, 1.5f, 2.3f}, kChrome);
    p.box({0.2f, 0.5f, 0.2f}, {0.6f, 1.5f, 2.3f}, kChrome);
    p.lights(0.75f, 1.8f, 2.21f, -2.21f);
}

// 5 "Buffalo": a tan pickup with a bull bar and a pair of great curved horns.
void buffalo(MeshBuilder& m) {
    Parts p{m};
    const Vec4 tan = rgb(152, 96, 50), dark = rgb(92, 56, 30), ivory = rgb(238, 226, 198);
    p.round({2.0f, 0.62f, 4.8f}, 0.12f, {0, 0.86f, 0}, tan, Vec3(0), 2);
    p.wedge({1.8f, 0.5f, 0.5f}, {0, 1.42f, 1.1f}, kGlass, 180);
    // Starts at 0.85, exactly where the windshield wedge ends, and shares its height.
    p.box({1.8f, 0.5f, 1.3f}, {0, 1.42f, 0.2f}, kGlass);
    p.round({1.86f, 0.09f, 1.32f}, 0.04f, {0, 1.7f, 0.2f}, tan);
    p.box({1.98f, 0.36f, 0.07f}, {0, 1.35f, -2.37f}, tan); // tailgate
    for (float s : {-1.f, 1.f}) {
        // The outer face lies at 1.0, flush with the body side.
        p.box({0.07f, 0.36f, 1.85f}, {s * 0.965f, 1.35f, -1.45f}, tan);      // bed walls
        p.box({0.1f, 0.55f, 0.1f}, {s * 0.7f, 0.9f, 2.5f}, rgb(45, 45, 48)); // bull bar posts
        // The horn: a root on the hood corner, sweeping out, up and forward to a tip.
        const float x = s * 0.72f;
        // The four pieces get thinner, from radius 0.16 to 0.085, while their lean about Z goes
        // from 90 through 70 and 35 to 8 degrees back inwards. Each offset is multiplied by `s`,
        // so both horns mirror; the pieces are placed by hand, and moving one breaks the curve
        // unless the next ones follow.
        p.cyl(0.16f, 0.12f, {x, 1.2f, 2.1f}, dark, {0, 0, 90}, 8);
        p.cyl(0.12f, 0.5f, {x + s * 0.28f, 1.28f, 2.15f}, ivory, {0, 0, -s * 70.f}, 8);
        p.cyl(0.09f, 0.42f, {x + s * 0.62f, 1.48f, 2.25f}, ivory, {-20, 0, -s * 35.f}, 8);
        p.cone(0.085f, 0.5f, {x + s * 0.76f, 1.86f, 2.4f}, ivory, {-30, 0, s * 8.f}, 8);
        p.box({0.02f, 0.1f, 2.6f}, {s * 1.005f, 0.72f, 0.2f}, dark); // side stripe
    }
    p.box({1.9f, 0.12f, 0.12f}, {0, 0.7f, 2.55f}, rgb(45, 45, 48));
    p.box({1.6f, 0.1f, 0.1f}, {0, 1.14f, 2.52f}, rgb(45, 45, 48));
    p.box({1.2f, 0.3f, 0.04f}, {0, 0.9f, 2.41f}, rgb(20, 20, 20)); // grille
    // The front is layered: body to 2.40, grille to 2.43, skull to 2.46 and eye sockets to 2.475.
    // Each layer must stay ahead of the last to be seen.
    p.box({0.34f, 0.26f, 0.04f}, {0, 0.92f, 2.44f}, ivory);        // skull
    p.box({0.08f, 0.07f, 0.02f}, {-0.08f, 0.96f, 2.465f}, rgb(10, 10, 10));
    p.box({0.08f, 0.07f, 0.02f}, {0.08f, 0.96f, 2.465f}, rgb(10, 10, 10));
    p.lights(0.76f, 0.94f, 2.41f, -2.41f);
}

// 6 "War Truck": an olive armoured military truck with slit windows and a white star.
void warTruck(MeshBuilder& m) {
    Parts p{m};
    const Vec4 olive = rgb(86, 96, 54), darkOlive = rgb(64, 72, 40), white = rgb(230, 230, 222);
    p.round({2.3f, 0.72f, 5.2f}, 0.06f, {0, 1.12f, 0}, olive);
    p.box({2.2f, 0.82f, 1.5f}, {0, 1.88f, 1.55f}, olive);               // cab
    p.wedge({2.2f, 0.5f, 0.55f}, {0, 1.72f, 2.52f}, olive, 180);        // sloped nose plate
    // Sits above the nose plate, which ends at 1.97, and pokes 0.035 out of the cab's front at
    // 2.30.
    p.box({1.9f, 0.12f, 0.05f}, {0, 2.06f, 2.31f}, rgb(16, 18, 14));    // slit windows
    p.round({2.26f, 1.15f, 2.9f}, 0.05f, {0, 2.0f, -1.05f}, darkOlive); // cargo box
    // The ribs are 2.3 wide around a box of 2.26, so a single piece shows 0.02 on both sides. They
    // stand 0.62 apart, from -2.3 to 0.18.
    for (int k = 0; k < 5; ++k)                                         // ribs on the cargo box
        p.box({2.3f, 1.05f, 0.08f}, {0, 2.0f, -2.3f + 0.62f * static_cast<float>(k)}, olive);
    for (float s : {-1.f, 1.f}) {
        p.box({0.06f, 0.52f, 4.7f}, {s * 1.17f, 1.02f, 0}, darkOlive); // armour skirts
        p.box({0.05f, 0.12f, 0.7f}, {s * 1.11f, 2.06f, 1.55f}, rgb(16, 18, 14));
        // A white star on each door.
        p.box({0.02f, 0.3f, 0.3f}, {s * 1.115f, 1.8f, 1.55f}, white);
        // The same square turned by 45 degrees; together the two make an eight-pointed star. They
        // lie in one plane, which does no harm as both have the same colour.
        p.box({0.02f, 0.3f, 0.3f}, {s * 1.115f, 1.8f, 1.55f}, white, {45, 0, 0});
        p.box({0.28f, 0.4f, 0.18f}, {s * 0.8f, 1.7f, -2.62f}, rgb(70, 80, 44)); // jerry cans
    }
    // Turned so that its round face looks backwards.
    p.cyl(0.42f, 0.22f, {0, 1.9f, -2.68f}, kRubber, {90, 0, 0}, 12);      // spare tyre
    // The roof mount, at 2.33 and z 1.5, lies within this ring on the cab, not on the cargo box.
    p.cyl(0.3f, 0.1f, {0, 2.32f, 1.55f}, darkOlive, Vec3(0), 10);         // roof hatch ring
    p.cyl(0.02f, 1.4f, {0.9f, 2.95f, 0.6f}, rgb(30, 30, 30), Vec3(0), 4); // antenna
    p.box({2.4f, 0.3f, 0.22f}, {0, 0.95f, 2.68f}, rgb(44, 46, 40));       // bumper
    p.lights(0.82f, 1.3f, 2.61f, -2.61f, {0.22f, 0.16f, 0.04f});
}

// 7 "Fire Truck": a long red fire engine with silver lockers and a ladder on top.
void fireTruck(MeshBuilder& m) {
    Parts p{m};
    const Vec4 red = rgb(204, 24, 20), white = rgb(240, 240, 236), silver = rgb(190, 194, 200);
    p.round({2.2f, 0.82f, 6.0f}, 0.08f, {0, 1.16f, 0}, red);
    // One box slightly larger than the body stands out by 0.01 all round, which gives a white band
    // on four sides without separate strips.
    p.box({2.22f, 0.12f, 6.02f}, {0, 0.98f, 0}, white);
    p.round({2.15f, 1.0f, 1.55f}, 0.1f, {0, 2.05f, 2.15f}, red, Vec3(0), 2); // cab
    p.box({2.0f, 0.52f, 0.05f}, {0, 2.2f, 2.93f}, kGlass);
    p.box({2.2f, 0.92f, 4.05f}, {0, 2.02f, -0.85f}, red); // equipment body
    for (float s : {-1.f, 1.f}) {
        p.box({0.03f, 0.42f, 1.0f}, {s * 1.08f, 2.25f, 2.2f}, kGlass);
        // Three lockers, 1.15 long at a pitch of 1.3, so 0.15 of red shows between them.
        for (int k = 0; k < 3; ++k) // lockers
            p.box({0.03f, 0.72f, 1.15f}, {s * 1.11f, 2.02f, -2.35f + 1.3f * static_cast<float>(k)},
                  silver);
        p.box({0.1f, 0.12f, 3.9f}, {s * 0.38f, 2.63f, -0.8f}, silver);        // ladder rails
        p.cyl(0.22f, 0.25f, {s * 1.1f, 1.25f, -2.0f}, white, {0, 0, 90}, 10); // hose reels
    }
    // Eleven rungs from -2.6 to 1.0, within the rails' span of -2.75 to 1.15. At 0.72 wide, a rung
    // ends inside the rails instead of sticking out beyond them.
    for (int k = 0; k < 11; ++k)
        p.box({0.72f, 0.05f, 0.05f}, {0, 2.66f, -2.6f + 0.36f * static_cast<float>(k)}, silver);
    p.cyl(0.45f, 0.18f, {0, 2.52f, -2.35f}, rgb(60, 60, 64), Vec3(0), 12); // turntable
    p.box({1.5f, 0.14f, 0.26f}, {0, 2.62f, 2.55f}, rgb(30, 30, 30));       // light bar
    // The red and blue lamps are a little deeper and higher than the dark bar, so they wrap around
    // it and can be seen from front, back and above.
    p.box({0.5f, 0.12f, 0.28f}, {-0.42f, 2.66f, 2.55f}, rgb(255, 40, 30));
    p.box({0.5f, 0.12f, 0.28f}, {0.42f, 2.66f, 2.55f}, rgb(40, 90, 255));
    p.box({2.3f, 0.22f, 0.2f}, {0, 0.78f, 3.02f}, kChrome);
    p.box({1.4f, 0.4f, 0.04f}, {0, 1.3f, 2.935f}, kChrome); // grille
    p.lights(0.85f, 1.3f, 2.94f, -3.01f);
}

// 8 "Mr. Green": a tall green delivery van with a roof rack and a round emblem.
void mrGreen(MeshBuilder& m) {
    Parts p{m};
    const Vec4 green = rgb(58, 150, 60), leaf = rgb(30, 100, 36), sun = rgb(250, 214, 60);
    p.round({2.0f, 1.72f, 4.3f}, 0.16f, {0, 1.36f, -0.25f}, green, Vec3(0), 2);
    p.round({1.96f, 0.76f, 0.8f}, 0.1f, {0, 0.88f, 2.2f}, green); // hood
    // Starts just above the hood and leans back to the van's front face at 1.9.
    p.wedge({1.9f, 0.92f, 0.62f}, {0, 1.73f, 2.12f}, kGlass, 180);
    for (float s : {-1.f, 1.f}) {
        p.box({0.03f, 0.48f, 0.9f}, {s * 1.0f, 1.8f, 1.3f}, kGlass);
        p.box({0.03f, 0.42f, 0.9f}, {s * 1.0f, 1.82f, -1.9f}, kGlass);
        p.box({0.025f, 1.2f, 0.03f}, {s * 1.003f, 1.2f, 0.75f}, leaf); // door seams
        p.box({0.025f, 1.2f, 0.03f}, {s * 1.003f, 1.2f, -0.5f}, leaf);
        // Laid on its side to face outwards. It ends at 1.025, and the leaf reaches 1.0375 so that
        // it stays visible on the disc.
        p.cyl(0.48f, 0.03f, {s * 1.01f, 1.32f, -0.95f}, sun, {0, 0, 90}, 16); // emblem
        p.box({0.035f, 0.36f, 0.18f}, {s * 1.02f, 1.34f, -0.95f}, leaf, {30, 0, 0});
        p.box({0.06f, 0.06f, 3.4f}, {s * 0.8f, 2.3f, -0.3f}, kDarkSteel); // roof rack
    }
    // The bars lie at -1.8, -0.8, 0.2 and 1.2, and their ends are flush with the rails. The third
    // carries the roof mount, which the design puts at z 0.2 and 2.34, just over the bar's top of
    // 2.325.
    for (int k = 0; k < 4; ++k)
        p.box({1.66f, 0.05f, 0.06f}, {0, 2.3f, -1.8f + 1.0f * static_cast<float>(k)}, kDarkSteel);
    p.box({2.04f, 0.2f, 0.16f}, {0, 0.56f, 2.62f}, rgb(50, 52, 56));
    p.box({2.04f, 0.2f, 0.16f}, {0, 0.56f, -2.43f}, rgb(50, 52, 56));
    p.lights(0.72f, 0.98f, 2.6f, -2.41f);
}

// 9 "Destroyer": a heavy black armoured car like a small tank, with hazard stripes.
void destroyer(MeshBuilder& m) {
    Parts p{m};
    const Vec4 black = rgb(34, 34, 38), grey = rgb(58, 58, 62), hazard = rgb(242, 188, 18);
    p.box({2.1f, 0.62f, 4.9f}, {0, 0.92f, 0}, black);
    p.wedge({2.1f, 0.5f, 1.3f}, {0, 1.48f, 1.6f}, black, 180); // glacis
    // Fills the space between the front and rear slopes, which share its height; its ends must
    // keep meeting theirs at about 0.95 and -1.58.
    p.box({2.1f, 0.5f, 2.55f}, {0, 1.48f, -0.3f}, black);
    p.wedge({2.1f, 0.5f, 0.7f}, {0, 1.48f, -1.93f}, black);
    // Its top at 2.18 and its centre at z -0.4 are also the car's roof mount, so the two have to
    // move together.
    p.round({1.5f, 0.46f, 1.6f}, 0.1f, {0, 1.95f, -0.4f}, grey);     // turret
    p.box({1.2f, 0.08f, 0.04f}, {0, 2.0f, 0.41f}, rgb(255, 60, 30)); // vision slit
    for (float s : {-1.f, 1.f}) {
        // Reaches down to 0.69 over wheels of radius 0.5, so the upper part of a wheel is hidden
        // and the lower part shows.
        p.box({0.36f, 0.52f, 5.2f}, {s * 1.07f, 0.95f, 0}, grey); // track skirts
        // Six plates, 0.8 apart from -2.0 to 2.0, standing 0.015 out from the skirt.
        for (int k = 0; k < 6; ++k)
            p.box({0.02f, 0.12f, 0.4f}, {s * 1.255f, 0.95f, -2.0f + 0.8f * static_cast<float>(k)},
                  black);
        p.tube(0.08f, 0.4f, {s * 0.6f, 1.25f, -2.55f}, kDarkSteel);
        p.box({0.2f, 0.08f, 0.04f}, {s * 0.75f, 1.0f, -2.46f}, kTaillight);
    }
    // Hazard stripes across the ram plate.
    p.box({2.3f, 0.5f, 0.16f}, {0, 0.8f, 2.55f}, black);
    // Stripes from -0.95 to 0.95 at a pitch of 0.38. Tilted by 35 degrees, a stripe spans about
    // 0.55 in height, enough to cross the whole 0.5 of the plate.
    for (int k = 0; k < 6; ++k)
        p.box({0.16f, 0.56f, 0.02f}, {-0.95f + 0.38f * static_cast<float>(k), 0.8f, 2.64f}, hazard,
              {0, 0, 35});
    p.box({0.2f, 0.1f, 0.04f}, {-0.7f, 1.3f, 2.46f}, kHeadlight);
    p.box({0.2f, 0.1f, 0.04f}, {0.7f, 1.3f, 2.46f}, kHeadlight);
}

// 10 "Toxic": a toxic-green rig hauling yellow barrels of glowing waste.
void toxic(MeshBuilder& m) {
    Parts p{m};
    const Vec4 toxicGreen = rgb(122, 222, 32), barrel = rgb(232, 200, 24), goo = rgb(160, 255, 60),
               black = rgb(30, 30, 30);
    p.box({1.2f, 0.32f, 6.0f}, {0, 0.88f, 0}, kDarkSteel);                        // frame
    p.round({2.3f, 1.5f, 1.9f}, 0.14f, {0, 1.8f, 2.05f}, toxicGreen, Vec3(0), 2); // cab
    p.box({2.1f, 0.52f, 0.05f}, {0, 2.18f, 3.0f}, kGlass);
    p.box({2.0f, 0.7f, 0.12f}, {0, 1.35f, 3.04f}, kChrome);          // grille
    p.box({2.36f, 0.14f, 3.9f}, {0, 1.12f, -1.1f}, rgb(70, 72, 76)); // flatbed
    for (float s : {-1.f, 1.f}) {
        p.box({0.03f, 0.45f, 1.1f}, {s * 1.15f, 2.2f, 2.1f}, kGlass);
        // Behind the cab, whose back is at 1.1, and rising to 3.3, well above its roof at 2.55.
        p.cyl(0.09f, 1.7f, {s * 0.95f, 2.45f, 0.98f}, kChrome, Vec3(0), 8); // stacks
        p.box({0.06f, 0.32f, 3.9f}, {s * 1.16f, 1.34f, -1.1f}, black);      // bed rails
        for (int k = 0; k < 4; ++k) {
            // Four places per side at z 0.35, -0.6, -1.55 and -2.5. The bed's top is 1.19, so a
            // barrel 1.0 tall stands on it when centred at 1.69.
            const Vec3 at(s * 0.55f, 1.69f, 0.35f - 0.95f * static_cast<float>(k));
            if (s > 0 && k == 3) continue; // a gap where one barrel fell over
            p.cyl(0.4f, 1.0f, at, barrel, Vec3(0), 12);
            // The hoops have a radius only 0.01 larger than the barrel; with the same radius their
            // sides would coincide and flicker.
            p.cyl(0.41f, 0.06f, at + Vec3(0, 0.25f, 0), black, Vec3(0), 12);
            p.cyl(0.41f, 0.06f, at - Vec3(0, 0.25f, 0), black, Vec3(0), 12);
            // Narrower than the barrel, so a yellow rim of 0.07 stays around the waste.
            p.cyl(0.33f, 0.03f, at + Vec3(0, 0.5f, 0), goo, Vec3(0), 10);
        }
        p.box({0.06f, 0.06f, 0.6f}, {s * 0.7f, 2.62f, 2.1f}, kHeadlight); // roof lights
    }
    // Lies in the gap left by the loop above, at the same x and z. Its centre is now one radius
    // above the bed, 1.19 + 0.4 = 1.59.
    p.cyl(0.4f, 1.0f, {0.55f, 1.59f, -2.5f}, barrel, {90, 20, 0}, 12); // the fallen barrel
    p.ball({0.35f, 0.05f, 0.5f}, {0.75f, 1.2f, -3.05f}, goo, 8);       // a spill
    p.box({2.3f, 0.2f, 0.2f}, {0, 0.8f, 3.08f}, kChrome);
    p.lights(0.8f, 1.25f, 3.0f, -3.06f);
}

// Indexed by car number, so the order must match the catalogue. The builders add no wheels, so
// wheel and axle values have to agree with the body shapes above. The hull is two boxes given as
// centre and full size: for the Black Rider, a lower one of 1.95 by 0.56 by 4.6 and a smaller one
// for the cabin. Mounts sit at or just outside the body, such as its front one at 2.4 for a nose
// at 2.3. Fields left out, such as allWheelDrive, take their defaults from CarDesign, and the
// named fields must keep its declaration order.
const CarDesign kDesigns[kCarCount] = {
    {.name = "Black Rider",
     .length = 4.6f,
     .width = 1.95f,
     .wheelRadius = 0.4f,
     .wheelWidth = 0.32f,
     .halfTrack = 0.84f,
     .frontAxle = 1.42f,
     .rearAxle = -1.35f,
     .mass = 1500,
     .topSpeed = 150,
     .suspensionRest = 0.3f,
     .hull = {{{0, 0.58f, 0}, {1.95f, 0.56f, 4.6f}}, {{0, 1.05f, -0.5f}, {1.6f, 0.5f, 2.5f}}},
     .roofMount = {0, 1.32f, -0.45f},
     .frontMount = {0, 0.55f, 2.4f},
     .rearMount = {0, 0.55f, -2.4f},
     .rimColor = rgb(190, 190, 196),
     .buildBody = blackRider},
    {.name = "Barbed",
     .length = 3.9f,
     .width = 1.9f,
     .wheelRadius = 0.46f,
     .wheelWidth = 0.38f,
     .halfTrack = 0.86f,
     .frontAxle = 1.25f,
     .rearAxle = -1.2f,
     .mass = 1100,
     .topSpeed = 140,
     .allWheelDrive = true,
     .suspensionRest = 0.35f,
     .suspensionTravel = 0.32f,
     .suspensionStiffness = 20,
     .hull = {{{0, 0.7f, 0.1f}, {1.3f, 0.5f, 3.8f}}, {{0, 1.1f, -0.1f}, {1.2f, 0.9f, 1.3f}}},
     .roofMount = {0, 1.58f, -0.1f},
     .frontMount = {0, 0.62f, 2.1f},
     .rearMount = {0, 0.62f, -1.8f},
     .rimColor = rgb(236, 124, 22),
     .spikedHubs = true,
     .buildBody = barbed},
    {.name = "Bloody",
     .length = 4.2f,
     .width = 1.8f,
     .wheelRadius = 0.43f,
     .wheelWidth = 0.34f,
     .halfTrack = 0.8f,
     .frontAxle = 1.45f,
     .rearAxle = -1.3f,
     .mass = 1250,
     .topSpeed = 130,
     .suspensionRest = 0.3f,
     .hull = {{{0, 0.8f, 0.0f}, {1.5f, 0.6f, 4.0f}}, {{0, 1.32f, -0.75f}, {1.3f, 0.45f, 1.0f}}},
     .roofMount = {0, 1.58f, -0.76f},
     .frontMount = {0, 0.72f, 1.8f},
     .rearMount = {0, 0.7f, -2.05f},
     .rimColor = rgb(215, 215, 222),
     .buildBody = bloody},
    {.name = "Pinky",
     .length = 3.9f,
     .width = 1.75f,
     .wheelRadius = 0.37f,
     .wheelWidth = 0.28f,
     .halfTrack = 0.72f,
     .frontAxle = 1.2f,
     .rearAxle = -1.2f,
     .mass = 1000,
     .topSpeed = 140,
     .suspensionRest = 0.3f,
     .hull = {{{0, 0.62f, 0}, {1.6f, 0.6f, 3.8f}}, {{0, 1.12f, -0.2f}, {1.4f, 0.55f, 1.8f}}},
     .roofMount = {0, 1.6f, -0.2f},
     .frontMount = {0, 0.5f, 1.95f},
     .rearMount = {0, 0.5f, -1.95f},
     .rimColor = rgb(255, 236, 244),
     .buildBody = pinky},
    {.name = "Ryan Wheels",
     .length = 4.4f,
     .width = 2.5f,
     .wheelRadius = 0.92f,
     .wheelWidth = 0.62f,
     .halfTrack = 1.12f,
     .frontAxle = 1.5f,
     .rearAxle = -1.5f,
     .mass = 2300,
     .topSpeed = 140,
     .allWheelDrive = true,
     .suspensionRest = 0.5f,
     .suspensionTravel = 0.4f,
     .suspensionStiffness = 18,
     .hull = {{{0, 1.62f, 0}, {2.05f, 0.72f, 4.4f}}, {{0, 2.25f, 0.1f}, {1.82f, 0.6f, 1.8f}}},
     .roofMount = {0, 2.58f, 0.0f},
     .frontMount = {0, 1.3f, 2.42f},
     .rearMount = {0, 1.3f, -2.25f},
     .rimColor = rgb(255, 204, 0),
     .buildBody = ryanWheels},
    {.name = "Buffalo",
     .length = 4.8f,
     .width = 2.0f,
     .wheelRadius = 0.46f,
     .wheelWidth = 0.34f,
     .halfTrack = 0.86f,
     .frontAxle = 1.6f,
     .rearAxle = -1.5f,
     .mass = 1900,
     .topSpeed = 170,
     .suspensionRest = 0.32f,
     .hull = {{{0, 0.86f, 0}, {2.0f, 0.66f, 4.8f}}, {{0, 1.42f, 0.3f}, {1.8f, 0.56f, 1.8f}}},
     .roofMount = {0, 1.75f, 0.2f},
     .frontMount = {0, 0.72f, 2.65f},
     .rearMount = {0, 0.75f, -2.45f},
     .rimColor = rgb(92, 56, 30),
     .buildBody = buffalo},
    {.name = "War Truck",
     .length = 5.2f,
     .width = 2.3f,
     .wheelRadius = 0.56f,
     .wheelWidth = 0.42f,
     .halfTrack = 0.98f,
     .frontAxle = 1.8f,
     .rearAxle = -1.7f,
     .mass = 3200,
     .topSpeed = 140,
     .allWheelDrive = true,
     .suspensionRest = 0.35f,
     .suspensionTravel = 0.3f,
     .suspensionStiffness = 26,
     .hull = {{{0, 1.12f, 0}, {2.3f, 0.74f, 5.2f}}, {{0, 1.95f, 0.0f}, {2.25f, 1.15f, 4.6f}}},
     .roofMount = {0, 2.33f, 1.5f},
     .frontMount = {0, 0.95f, 2.82f},
     .rearMount = {0, 1.0f, -2.7f},
     .rimColor = rgb(64, 72, 40),
     .buildBody = warTruck},
    {.name = "Fire Truck",
     .length = 6.0f,
     .width = 2.2f,
     .wheelRadius = 0.52f,
     .wheelWidth = 0.38f,
     .halfTrack = 0.94f,
     .frontAxle = 2.0f,
     .rearAxle = -1.9f,
     .mass = 3400,
     .topSpeed = 150,
     .suspensionRest = 0.32f,
     .suspensionTravel = 0.28f,
     .suspensionStiffness = 26,
     .hull = {{{0, 1.16f, 0}, {2.2f, 0.84f, 6.0f}}, {{0, 2.05f, 0.0f}, {2.2f, 1.0f, 5.8f}}},
     .roofMount = {0, 2.56f, 1.85f},
     .frontMount = {0, 0.85f, 3.15f},
     .rearMount = {0, 1.0f, -3.05f},
     .rimColor = rgb(220, 220, 226),
     .buildBody = fireTruck},
    {.name = "Mr. Green",
     .length = 4.8f,
     .width = 2.0f,
     .wheelRadius = 0.42f,
     .wheelWidth = 0.3f,
     .halfTrack = 0.85f,
     .frontAxle = 1.6f,
     .rearAxle = -1.55f,
     .mass = 2000,
     .topSpeed = 130,
     .suspensionRest = 0.3f,
     .hull = {{{0, 1.36f, -0.25f}, {2.0f, 1.72f, 4.3f}}, {{0, 0.88f, 2.2f}, {1.96f, 0.76f, 0.8f}}},
     .roofMount = {0, 2.34f, 0.2f},
     .frontMount = {0, 0.62f, 2.72f},
     .rearMount = {0, 0.7f, -2.5f},
     .rimColor = rgb(200, 200, 205),
     .buildBody = mrGreen},
    {.name = "Destroyer",
     .length = 5.0f,
     .width = 2.4f,
     .wheelRadius = 0.5f,
     .wheelWidth = 0.42f,
     .halfTrack = 0.95f,
     .frontAxle = 1.7f,
     .rearAxle = -1.7f,
     .mass = 4000,
     .topSpeed = 160,
     .allWheelDrive = true,
     .suspensionRest = 0.3f,
     .suspensionTravel = 0.25f,
     .suspensionStiffness = 30,
     .hull = {{{0, 0.95f, 0}, {2.4f, 0.7f, 5.0f}}, {{0, 1.7f, -0.3f}, {2.1f, 0.8f, 3.6f}}},
     .roofMount = {0, 2.18f, -0.4f},
     .frontMount = {0, 0.85f, 2.75f},
     .rearMount = {0, 0.9f, -2.6f},
     .rimColor = rgb(58, 58, 62),
     .buildBody = destroyer},
    {.name = "Toxic",
     .length = 6.2f,
     .width = 2.3f,
     .wheelRadius = 0.56f,
     .wheelWidth = 0.42f,
     .halfTrack = 1.0f,
     .frontAxle = 2.2f,
     .rearAxle = -2.0f,
     .mass = 4200,
     .topSpeed = 160,
     .allWheelDrive = true,
     .suspensionRest = 0.34f,
     .suspensionTravel = 0.3f,
     .suspensionStiffness = 28,
     .hull = {{{0, 1.0f, 0}, {2.3f, 0.6f, 6.2f}}, {{0, 1.8f, 0.45f}, {2.3f, 1.5f, 5.1f}}},
     .roofMount = {0, 2.55f, 2.0f},
     .frontMount = {0, 0.85f, 3.3f},
     .rearMount = {0, 1.0f, -3.15f},
     .rimColor = rgb(122, 222, 32),
     .buildBody = toxic},
};

} // namespace

// Returns a reference into the constant table, so it stays valid for the whole run and needs no
// copy.
const CarDesign& carDesign(int carIndex) {
    // An index outside the table, such as -1 or kCarCount, yields car 0 instead of reading past
    // the array, so a caller cannot tell a bad index from a real choice of that car.
    return kDesigns[carIndex >= 0 && carIndex < kCarCount ? carIndex : 0];
}

} // namespace wa
