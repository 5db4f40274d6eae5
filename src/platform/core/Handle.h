// Handles: weak references by index plus generation. A handle to a destroyed object or
// component reads as absent; nothing dangles. The registry belongs to the engine, which
// outlives every scene; game statics holding handles are reset when a test starts.
#pragma once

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
    SlotId add(void* target) {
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
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 1;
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
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(p));
        else
            return static_cast<T*>(p);
    }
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
