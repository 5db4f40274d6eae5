// Handles: weak references by index plus generation. A handle to a destroyed object or
// component reads as absent; nothing dangles. The registry belongs to the engine, which
// outlives every scene; game statics holding handles are reset when a test starts.
// Each slot knows whether it holds an object or a component, and debug builds check that
// a handle reads the type it was made for.
#pragma once

#include <cassert>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace wa {

class Component;
class GameObject;

struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 is the null handle
    bool operator==(const SlotId&) const = default;
};

class Registry {
public:
    enum class Kind : std::uint8_t { Object, Component };

    SlotId add(void* target, Kind kind) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
            // Every slot may be free at once: room for that now keeps remove() from allocating.
            free_.reserve(slots_.capacity());
        }
        slots_[index].target = target;
        slots_[index].kind = kind;
        return {index, slots_[index].generation};
    }
    void remove(SlotId id) {
        if (!alive(id)) return;
        Slot& s = slots_[id.index];
        s.target = nullptr;
        if (++s.generation == 0) s.generation = 1;
        free_.push_back(id.index);
    }
    bool alive(SlotId id) const {
        return id.generation != 0 && id.index < slots_.size() &&
               slots_[id.index].generation == id.generation;
    }
    void* get(SlotId id) const { return alive(id) ? slots_[id.index].target : nullptr; }
    // What a live slot holds; Object for a dead one.
    Kind kind(SlotId id) const { return alive(id) ? slots_[id.index].kind : Kind::Object; }

private:
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 1;
        Kind kind = Kind::Object;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// Ref<T>: weak handle to a GameObject or to a component of type T.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(Registry* registry, SlotId id) : registry_(registry), id_(id) {}
    Ref(T* target); // defined in GameObject.h: takes the target's own handle

    T* get() const {
        if (!registry_) return nullptr;
        void* p = registry_->get(id_);
        if (!p) return nullptr;
        assert(readsItsType());
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(p));
        else
            return static_cast<T*>(p);
    }
    // Absent, or a live target of type T: a handle made from a slot of another kind or
    // another component type is a programming error (defined in GameObject.h).
    bool readsItsType() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_ && registry_ == o.registry_; }
    void reset() { *this = Ref(); }
    SlotId id() const { return id_; }
    Registry* registry() const { return registry_; }

private:
    Registry* registry_ = nullptr;
    SlotId id_;
};

using ObjectRef = Ref<GameObject>;

} // namespace wa
