// The eleven cars as drawn and driven: body shape, size, colours, wheels, weight, where
// the weapons sit. Car index 0..10, in catalogue order. Model space: +Z forward, +Y up,
// the ground at y = 0 under resting wheels, the origin midway between the axles.
#pragma once

#include "platform/render/MeshBuilder.h"

namespace wa {

inline constexpr int kCarCount = 11;

struct HullBox {
    Vec3 center{0}; // metres, model space
    Vec3 size{1};   // metres, full edge lengths
};

struct CarDesign {
    const char* name;         // display name, as the catalogue spells it
    float length = 4.4f;      // metres, bumper to bumper
    float width = 1.9f;       // metres, body
    float wheelRadius = 0.4f; // metres
    float wheelWidth = 0.3f;  // metres
    float halfTrack = 0.8f;   // metres from the middle to a wheel's centre
    float frontAxle = 1.4f;   // z of the front axle, metres
    float rearAxle = -1.3f;   // z of the rear axle, metres
    float mass = 1400;        // kg
    float topSpeed = 150;     // km/h before the loadout sets the car's own
    bool allWheelDrive = false;
    float suspensionRest = 0.3f;    // metres of spring with no load
    float suspensionTravel = 0.25f; // metres of spring from rest to full compression
    float suspensionStiffness = 24; // spring rate per unit mass (1/s²)
    HullBox hull[2];                // the body collider: the hull around both boxes
    Vec3 roofMount{0};              // where roof weapons stand (guns, launchers, flamethrower)
    Vec3 frontMount{0};             // front bumper centre (saw, jackhammer)
    Vec3 rearMount{0};              // rear bumper centre (mine layer)
    Vec4 rimColor{0.7f, 0.7f, 0.72f, 1};
    bool spikedHubs = false;                        // spikes on the wheel hubs
    void (*buildBody)(MeshBuilder& body) = nullptr; // every body part, merged
};

// Car index outside 0..10 falls back to car 0.
const CarDesign& carDesign(int carIndex);

} // namespace wa
