/*
 * Owns the game objects and takes their components through awake, enable, start and destruction.
 * flushCreated() and activateTree() awake and enable components; enabling puts them on the
 * per-call live lists and queues them for runStarts(). destroy() only marks and queues, and
 * processDestroyQueue() later runs the callbacks and frees the memory. Callbacks may change these
 * lists while they are walked, so entries are set to null first and the live lists are closed up
 * only when no iteration is running.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace wa {

Scene::Scene(Engine& engine, std::string name, bool dormant)
    : engine_(engine), name_(std::move(name)), dormant_(dormant) {
    // The first pickup collected or wreck cleared in a battle must not allocate.
    destroyQueue_.reserve(kDestroyQueueReserve);
    componentDestroyQueue_.reserve(kDestroyQueueReserve);
}

Scene::TreeBuffer::TreeBuffer(Scene& scene) : scene_(scene) {
    // Tree walks can nest when a callback starts another one, so each depth has its own buffer,
    // kept for reuse by later walks.
    if (scene.treeDepth_ == scene.treeBuffers_.size()) scene.treeBuffers_.emplace_back();
    objects_ = &scene.treeBuffers_[scene.treeDepth_++];
    objects_->clear();
}

Scene::~Scene() {
    // Objects go first, so onDestroy() callbacks run while the modules still exist.
    destroyAll();
    modules_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& o = *objects_.back();
    if (parent) o.setParent(parent, false);
    return o;
}

GameObject& Scene::instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
    GameObject& root = t(*this);
    if (parent) root.setParent(parent, false);
    root.setPositionAndRotation(position, rotation);
    // Parent and placement are set before this call, so components awoken here already see them.
    flushCreated();
    return root;
}

void Scene::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        engine_.destroyAfter(object, delay);
        return;
    }
    if (object.destroyQueued_) return;
    // The whole subtree is marked at once, which hides it from the find functions and from awake,
    // but only its top object is queued. Destroying a child and then its parent queues both; the
    // child is later covered by the parent.
    TreeBuffer tree(*this);
    object.collectTree(tree.objects());
    for (auto* o : tree.objects())
        o->destroyQueued_ = true;
    destroyQueue_.push_back(&object);
}

void Scene::destroy(Component& c) {
    if (c.destroyQueued_) return;
    c.destroyQueued_ = true;
    componentDestroyQueue_.push_back(&c);
}

// A plain name matches an active object at any depth, while "A/B" needs a root named A and
// searches for "B" from there. If that search fails, the next root named A is tried.
GameObject* Scene::find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (auto& o : objects_) {
        if (o->destroyQueued_ || o->name_ != first || !o->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->parent_) continue; // a path starts at a root
        if (auto* hit = o->find(nameOrPath.substr(slash + 1))) return hit;
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyQueued_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (auto& o : objects_)
        if (!o->destroyQueued_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
}

void Scene::wake() {
    dormant_ = false;
    flushCreated();
}

void Scene::flushCreated() {
    if (dormant_) return;
    // Awake may create more objects; they join this same pass.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (!c || c->destroyQueued_ || c->awoken_) continue;
        GameObject& o = c->gameObject();
        if (!o.activeInHierarchy()) continue; // woken when its hierarchy becomes active
        // Set before the call, so a nested flushCreated() or activateTree() triggered by awake()
        // does not awake the component a second time.
        c->awoken_ = true;
        c->awake();
        // Everything is tested again because awake() may have disabled, enabled, deactivated or
        // destroyed the component.
        if (c->enabled_ && !c->live_ && o.activeInHierarchy() && !c->destroyQueued_)
            enableComponent(*c);
    }
    pendingAwake_.clear();
}

void Scene::runStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        // A component disabled before its start is skipped below; clearing the flag lets the next
        // enableComponent() queue it again.
        c->startQueued_ = false;
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        c->start();
        // Awakes what start() created. Components enabled by this append to pendingStart_ and get
        // their start in the same pass, which is why the loop uses an index.
        flushCreated();
    }
    pendingStart_.clear();
}

void Scene::joinLiveLists(Component& c) {
    for (std::size_t k = 0; k < kFrameCallCount; ++k)
        if (c.frameCalls_ & (1u << k)) {
            c.liveIndex_[k] = live_[k].size();
            live_[k].push_back(&c);
        }
}

void Scene::leaveLiveLists(Component& c) {
    for (std::size_t k = 0; k < kFrameCallCount; ++k) {
        auto& list = live_[k];
        if ((c.frameCalls_ & (1u << k)) && c.liveIndex_[k] < list.size() &&
            list[c.liveIndex_[k]] == &c) {
            // A hole instead of an erase keeps the positions of all other components valid and
            // does not shift entries under a running iteration.
            list[c.liveIndex_[k]] = nullptr;
            liveHoles_ = true;
        }
    }
}

void Scene::enableComponent(Component& c) {
    c.live_ = true;
    joinLiveLists(c);
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
    // Called last, when the component is already live and queued for start, so a disable from
    // inside onEnable() finds complete state to undo.
    c.onEnable();
}

void Scene::disableComponent(Component& c) {
    // Makes repeated calls harmless. As live_ is cleared before onDisable(), a nested call from
    // that callback also returns here.
    if (!c.live_) return;
    c.live_ = false;
    leaveLiveLists(c);
    c.onDisable();
    c.stopAllRoutines();
    compactLive();
}

void Scene::compactLive() {
    // Erasing during an iteration would make it skip entries, so the holes stay until a later
    // call. Compacting A, null, B moves B from position 2 to 1, hence the renumbering below.
    if (!liveHoles_ || iterating_ > 0) return;
    for (std::size_t k = 0; k < kFrameCallCount; ++k) {
        auto& list = live_[k];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->liveIndex_[k] = i;
    }
    liveHoles_ = false;
}

void Scene::activateTree(GameObject& root) {
    if (dormant_) return;
    TreeBuffer tree(*this);
    root.collectTree(tree.objects());
    for (auto* o : tree.objects()) {
        if (!o->activeInHierarchy() || o->destroyQueued_) continue;
        // The index loop and the repeated activity test allow for awake() or onEnable() adding
        // components or switching the object off midway.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyQueued_) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            if (c.enabled_ && !c.live_ && o->activeInHierarchy()) enableComponent(c);
        }
    }
}

void Scene::deactivateTree(GameObject& root) {
    TreeBuffer tree(*this);
    root.collectTree(tree.objects());
    for (auto* o : tree.objects())
        for (auto& c : o->components_)
            disableComponent(*c);
}

void Scene::fixedStep(float dt) {
    forEachLive(FrameCall::FixedUpdate, [](Component& c) { c.fixedUpdate(); });
    for (auto& m : modules_)
        m->fixedStep(dt);
}

// Nulls the entry rather than erasing it, so the index loops in flushCreated() and runStarts()
// keep their place and skip it.
static void forget(std::vector<Component*>& list, const Component* c) {
    for (auto& e : list)
        if (e == c) e = nullptr;
}

void Scene::processDestroyQueue() {
    // onDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*>& components = destroyingComponents_;
        components.clear();
        // The batch is swapped out so that an onDestroy() in this loop can queue further
        // components without disturbing it. Swapping also keeps both vectors' storage for reuse.
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            disableComponent(*c);
            // A component that was never awoken gets no onDestroy(), so the two callbacks stay
            // paired.
            if (c->awoken_) c->onDestroy();
            forget(pendingAwake_, c);
            forget(pendingStart_, c);
            GameObject& o = c->gameObject();
            engine_.registry().remove(c->slot_);
            std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
        }

        std::vector<GameObject*>& roots = destroyingRoots_;
        roots.clear();
        roots.swap(destroyQueue_);
        TreeBuffer deadTrees(*this);
        std::vector<GameObject*>& dead = deadTrees.objects();
        for (GameObject* r : roots)
            if (!r->parent_ || !r->parent_->destroyQueued_)
                r->collectTree(dead); // else an ancestor covers it
        // All components of the dying trees are disabled before the first onDestroy() below, and
        // their objects are freed only after the last one, so callbacks can still reach their
        // neighbours.
        for (GameObject* o : dead)
            for (auto& c : o->components_)
                disableComponent(*c);
        for (GameObject* o : dead)
            for (auto& c : o->components_) {
                if (c->awoken_) c->onDestroy();
                forget(pendingAwake_, c.get());
                forget(pendingStart_, c.get());
            }
        // Only a surviving parent needs its child list corrected; a dying parent takes its list
        // with it.
        for (GameObject* r : roots)
            if (r->parent_ && !r->parent_->destroyQueued_) std::erase(r->parent_->children_, r);
        std::erase_if(objects_, [](const auto& o) { return o->destroyQueued_; });
        compactLive();
    }
}

void Scene::destroyAll() {
    // Queuing the roots is enough, since destroy() marks everything beneath them.
    for (auto& o : objects_)
        if (!o->parent_) destroy(*o);
    processDestroyQueue();
}

void Scene::adopt(GameObject& root, Scene& from) {
    std::vector<GameObject*> tree;
    root.collectTree(tree);
    for (GameObject* o : tree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [o](const auto& p) { return p.get() == o; });
        // Only ownership moves; the object keeps its address, so pointers to it and its components
        // remain valid.
        objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o->scene_ = this;
        for (auto& c : o->components_) {
            Component* cp = c.get();
            if (cp->live_) {
                // Leaving must come first, because joining overwrites the liveIndex_ values that
                // locate the old entries. The component stays live throughout, so neither
                // onDisable() nor onEnable() is called.
                from.leaveLiveLists(*cp);
                joinLiveLists(*cp);
            }
            // Awake and start calls still owed move along, so the adopting scene makes them. The
            // old entries become null, which the loops over those lists skip.
            for (auto* list : {&from.pendingAwake_, &from.pendingStart_}) {
                auto found = std::find(list->begin(), list->end(), cp);
                if (found == list->end()) continue;
                *found = nullptr;
                (list == &from.pendingAwake_ ? pendingAwake_ : pendingStart_).push_back(cp);
            }
        }
    }
    from.compactLive();
}

} // namespace wa
