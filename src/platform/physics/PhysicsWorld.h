// PhysicsWorld: one Bullet dynamics world per scene. Provides the fixed step (exactly
// one 0.02 s Bullet step per engine physics step, no interpolation), the pose sync
// between objects and bodies, contact events after each step (see ContactTracker), the
// layer collision matrix, per-contact material combination, and the queries: ray casts
// (closest or all hits), sphere casts and sphere overlaps. A ray through a screen point
// comes from the camera (Camera::screenPointToRay), not from here.
// Does not: run Bullet callbacks into game code (contacts are gathered after the step),
// or draw debug shapes. Depends on: core, Bullet (.cpp only; the vehicle package reaches
// the Bullet world through bullet()).
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

#include <limits>
#include <memory>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace wa {

class Collider;
class ContactTracker;
class GameObject;
class Rigidbody;

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

class PhysicsWorld final : public SceneModule {
public:
    // The scene's world, made on first use (with the Physics service's settings, if any).
    static PhysicsWorld& of(Scene& scene);

    PhysicsWorld(Scene& scene, const Vec3& gravity, const LayerMatrix& layers);
    ~PhysicsWorld() override;

    void fixedStep(float dt) override;
    Scene& scene() const { return scene_; }

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);
    const LayerMatrix& layers() const { return layers_; }
    void ignoreLayerCollision(int a, int b, bool ignore = true);

    // Closest hit along the ray within maxDistance, on colliders whose layer is in the mask;
    // `ignore`'s colliders are passed over untested (a car looking out from itself).
    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = kNoLimit, std::uint32_t layerMask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Ignore, const Rigidbody* ignore = nullptr,
                 QueryScope scope = QueryScope::All);
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kNoLimit,
                 std::uint32_t layerMask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // Every hit along the ray, nearest first; `out` is cleared first. Returns the count.
    std::size_t raycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& out,
                           float maxDistance = kNoLimit, std::uint32_t layerMask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Ignore);
    // Closest hit of a sphere of `radius` moved from `origin` along the direction within
    // maxDistance: hit.distance is how far its centre got, hit.point where it touched. What
    // it starts inside of is reported at a distance of 0 or passed over (when it moves out).
    bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                    float maxDistance = kNoLimit, std::uint32_t layerMask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::Ignore,
                    QueryScope scope = QueryScope::All);
    // Colliders overlapping the sphere, each once; `out` is cleared first. The pointers
    // stay valid until the end of the frame.
    std::size_t overlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                              std::uint32_t layerMask = kAllLayers,
                              QueryTriggers triggers = QueryTriggers::Ignore);

    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t sceneryCount() const { return owners_.size(); } // static colliders, triggers

    // For the vehicle package: the Bullet world, and the rules of the broadphase.
    btDiscreteDynamicsWorld& bullet() const;
    bool pairAllowed(const btCollisionObject& a, const btCollisionObject& b) const;
    // The collider behind a Bullet object (`child`: compound child index, else ignored).
    Collider* colliderOf(const btCollisionObject& o, int child) const;
    // The body a Bullet object belongs to or follows, if any.
    static Rigidbody* bodyOf(const btCollisionObject& o);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ContactTracker;
    struct Bullet;
    struct QueryFilter;
    class RayCallback;
    class SweepCallback;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);
    void attach(Collider& c, Rigidbody* body);
    void detach(Collider& c);
    void addOwned(Collider& c);
    void removeOwned(Collider& c);
    Rigidbody* nearestBody(const GameObject& o) const;
    void markDirty(Rigidbody& b);
    void flush();
    void syncBeforeStep();
    void syncAfterStep();
    void placeOwned(Collider& c);
    void refreshLayers();
    void combineMaterials();
    RaycastHit toHit(const Vec3& origin, const Vec3& dir, float distance, const Vec3& normal,
                     Collider& c) const;

    Scene& scene_;
    Vec3 gravity_;
    LayerMatrix layers_;
    std::unique_ptr<Bullet> bt_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> owners_; // colliders with their own Bullet object
    std::vector<Rigidbody*> dirty_;
    std::unique_ptr<ContactTracker> contacts_;
};

// Project-wide physics settings, copied into the world of every scene created afterwards.
class Physics final : public EngineModule {
public:
    Vec3 gravity{0, -9.81f, 0};
    LayerMatrix layers;
    void sceneCreated(Scene& scene) override;
};

} // namespace wa
