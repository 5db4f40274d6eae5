/*
 * Keeps a tree of scene nodes consistent while its poses, links and active flags change. The local
 * pose is the stored truth: setters write it and mark the whole subtree dirty, and localToWorld()
 * rebuilds world matrices on demand. World setters convert into the parent's space first, so they
 * depend on the parent chain as it is at the call. Changes of the effective active state, new
 * components and moves to the persistent scene are handed to Scene, after this object's own fields
 * are up to date.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace wa {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), registry_(&scene.engine().registry()), name_(std::move(name)) {
    slot_ = registry_->add(this, Registry::Kind::Object);
}

// Component handles are retired before any component is destroyed, so a component's destructor
// finds its siblings' handles absent instead of half destroyed. The object's own slot goes last,
// so its handle still resolves during those destructors. Parent and child links are not touched
// here.
GameObject::~GameObject() {
    for (auto& c : components_)
        registry_->remove(c->slot_);
    components_.clear();
    registry_->remove(slot_);
}

Engine& GameObject::engine() const {
    return scene_->engine();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent the effective state cannot change, so only the flag is stored. The
    // flag is written before the scene is called, so activeInHierarchy() already gives the new
    // answer there.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (!parentActive) return;
    if (active)
        scene_->activateTree(*this);
    else
        scene_->deactivateTree(*this);
}

// Does not stop at a child that is already dirty: each descendant's version must rise on every
// change, or a cache comparing versions would miss a move.
void GameObject::markTransformDirty() {
    worldDirty_ = true;
    ++version_;
    for (auto* c : children_)
        c->markTransformDirty();
}

void GameObject::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markTransformDirty();
}
void GameObject::setLocalRotation(const Quat& q) {
    // Kept at unit length, because mat4_cast and the products in rotation() assume it.
    localRotation_ = glm::normalize(q);
    markTransformDirty();
}
void GameObject::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markTransformDirty();
}

const Mat4& GameObject::localToWorld() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation. A child at local x = 1 under an
        // unrotated parent at x = 10 with scale 2 lands at 10 + 2 * 1 = 12.
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

// Multiplies the stored quaternions instead of reading the matrix, so scale cannot distort the
// result.
Quat GameObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void GameObject::setPosition(const Vec3& p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void GameObject::setRotation(const Quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// Same result as the two setters, but with one walk over the subtree and one version step.
void GameObject::setPositionAndRotation(const Vec3& p, const Quat& q) {
    if (parent_) {
        localPosition_ = parent_->inverseTransformPoint(p);
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
    } else {
        localPosition_ = p;
        localRotation_ = glm::normalize(q);
    }
    markTransformDirty();
}

// Multiplies per axis and ignores rotation. A child turned 90 degrees about z under a parent
// scaled (2,1,1) reports 2 for x, though its x axis is really stretched by 1.
Vec3 GameObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    // Parenting to itself or a descendant would close a loop, and the walks up parent_ would never
    // end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    if (parent && &parent->scene() != scene_) {
        scene_->engine().log().error("core: cannot parent {} across scenes", name_);
        return;
    }
    // Active state and world pose are read before relinking, since afterwards they would come from
    // the new parent.
    const bool wasActive = activeInHierarchy();
    const Vec3 p = position();
    const Quat r = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Only position and rotation are kept. The local scale stays, so an object moved from the root
    // under a parent of scale 2 doubles in size.
    if (keepWorld) {
        localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r;
    }
    markTransformDirty();
    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) scene_->deactivateTree(*this);
    if (!wasActive && nowActive) scene_->activateTree(*this);
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// "a/b" looks up "a", then "b" below it; an empty path returns this object. There is no
// backtracking: of two children named "a" only the first is searched.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::attach(std::unique_ptr<Component> c, std::uint8_t frameCalls) {
    // Owner and slot are set before the awake is queued. The slot stores the Component pointer,
    // not the derived one, because Ref casts back through Component.
    c->object_ = this;
    c->frameCalls_ = frameCalls;
    c->slot_ = registry_->add(c.get(), Registry::Kind::Component);
    scene_->queueAwake(*c);
    components_.push_back(std::move(c));
}

void GameObject::collectTree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto* c : children_)
        c->collectTree(out);
}

void GameObject::dontDestroyOnLoad() {
    Scene& persistent = engine().persistentScene();
    if (scene_ == &persistent) return;
    if (parent_) {
        engine().log().warning("core: only a root object survives scene changes; moving {}",
                               root()->name_);
        // Recurses once at most, since a root has no parent. The whole tree moves, not just this
        // branch.
        root()->dontDestroyOnLoad();
        return;
    }
    persistent.adopt(*this, *scene_);
}

} // namespace wa
