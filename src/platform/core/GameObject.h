// GameObject: a named node of a scene with a transform, a tag, a layer, an active flag
// and components. Created through Scene; destroyed through Scene::destroy (deferred to
// the end of the frame). Children are ordered; paths are child names joined by '/'.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wa {

class Engine;
class Scene;

// A node owns its components but not its children: parent and child links are plain pointers that
// setParent() keeps matched on both sides. Only the local pose, tag, layer and own active flag are
// stored; world pose and effective active state are derived from the ancestors.
class GameObject {
public:
    // The registry, the parent, the children and the components all hold this object's address, so
    // it can be neither copied nor moved.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Identity
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Keeps the low five bits, so the layer stays in 0..31 and fits a 32-bit mask: 35 becomes 3
    // and -1 becomes 31.
    void setLayer(int layer) { layer_ = layer & 31; }
    ObjectRef ref() { return ObjectRef(this); }
    SlotId slot() const { return slot_; }
    Registry* registry() const { return registry_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    bool destroyQueued() const { return destroyQueued_; }

    // Active state
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Transform, local
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    // Worked out from the quaternion at each call, so the angles read back may differ from those
    // set while describing the same rotation.
    Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);

    // Transform, world
    Vec3 position() const { return Vec3(localToWorld()[3]); }
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(eulerToQuat(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 lossyScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    // The reference is to the cached matrix, which a later call may rewrite after a move; copy it
    // to keep an old pose.
    const Mat4& localToWorld() const;
    // Inverted anew at each call, so keep the result when converting many points. A zero scale on
    // this object or an ancestor leaves no inverse, which also affects inverseTransformPoint() and
    // setting a world position on a child.
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
    Vec3 inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    // The turn is multiplied on the right, so it happens about the object's own axes, not the
    // parent's.
    void rotate(const Vec3& localEulerDegrees) {
        setLocalRotation(localRotation_ * eulerToQuat(localEulerDegrees));
    }
    void lookAt(const Vec3& worldPoint, const Vec3& up = kUp) {
        setRotation(lookRotation(worldPoint - position(), up));
    }
    // Bumped on every change of this transform or an ancestor's; lets caches notice moves.
    std::uint64_t transformVersion() const { return version_; }

    // Hierarchy
    GameObject* parent() const { return parent_; }
    // Re-parents; with keepWorld the world pose stays, else the local pose stays.
    void setParent(GameObject* parent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    // Null when the index is past the end.
    GameObject* child(std::size_t index) const;
    GameObject* findChild(std::string_view name) const; // direct child by name
    GameObject* find(std::string_view path) const;      // "a/b/c" below this object
    GameObject* root();
    bool isChildOf(const GameObject& ancestor) const;
    std::string path() const; // names from the root, joined by '/'

    // Components
    template <class T, class... A> T& addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        // Taken before the move, which leaves c empty. The component itself stays where it is on
        // the heap, so the reference remains valid.
        T& ref = *c;
        // The frame calls are worked out here, where the concrete type is still known; attach()
        // sees only a Component.
        attach(std::move(c), frameCallsOf<T>());
        return ref;
    }
    // The dynamic cast also matches base classes of a component, and the first match in order of
    // attachment wins. Components queued for destruction are skipped although they are still in
    // the list.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    // Depth first, starting with this object, whose own active flag is not tested. Without
    // includeInactive an inactive child hides its whole branch, so testing activeSelf_ at each
    // step is enough.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (includeInactive || ch->activeSelf_)
                if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Starts with this object, and inactive ancestors count too.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Appends to out without clearing it, a parent's components before its children's.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        for (auto* ch : children_)
            if (includeInactive || ch->activeSelf_)
                ch->getComponentsInChildren(out, includeInactive);
    }
    // Counts components queued for destruction as well, unlike the getComponent searches.
    std::size_t componentCount() const { return components_.size(); }
    // Unchecked: i must be below componentCount().
    Component& component(std::size_t i) const { return *components_[i]; }

    // Survives scene changes from now on (moves this root to the persistent scene).
    void dontDestroyOnLoad();

private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> c, std::uint8_t frameCalls);
    void markTransformDirty();
    // Appends this object and then its descendants, so a parent comes before its children in out.
    void collectTree(std::vector<GameObject*>& out);

    Scene* scene_;
    Registry* registry_;
    SlotId slot_;
    std::string name_, tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    Vec3 localPosition_{0};
    // The identity rotation, with w first.
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // Held by pointer so that a component keeps its address when the list grows; the registry and
    // the references from addComponent() rely on that.
    std::vector<std::unique_ptr<Component>> components_;
    // Mutable so that const readers can refresh the cache. Even reading a position may therefore
    // write here and in the ancestors, which rules out unsynchronized reads from several threads.
    mutable Mat4 world_{1};
    // A clean node has only clean ancestors: marking goes down the whole subtree, and a rebuild
    // refreshes the parents first.
    mutable bool worldDirty_ = true;
    // Starts at 1, so a cache that begins at 0 sees its first check as a change.
    std::uint64_t version_ = 1;
};

// Null gives the null handle. A component's registry is reached through its object, so the
// component must already be attached.
template <class T> Ref<T>::Ref(T* target) {
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>)
        registry_ = target->registry();
    else
        registry_ = target->gameObject().registry();
    id_ = target->slot();
}

template <class T> bool Ref<T>::readsItsType() const {
    void* p = registry_ ? registry_->get(id_) : nullptr;
    // An absent target passes, since a handle outliving its target is normal use and not a type
    // error.
    if (!p) return true;
    // The kind is checked before the cast, because the slot's void pointer may only be cast back
    // to the type it was stored as.
    if constexpr (std::is_same_v<T, GameObject>)
        return registry_->kind(id_) == Registry::Kind::Object;
    else
        return registry_->kind(id_) == Registry::Kind::Component &&
               dynamic_cast<T*>(static_cast<Component*>(p)) != nullptr;
}

} // namespace wa
