// Notification: a static list of handlers, raised with arguments.
// Raising with no handlers does nothing; adding or removing handlers while the list is
// being raised is safe (additions are called from the next raise on).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace wa {

template <class... Args> class Notification {
public:
    using Fn = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id add(Fn fn) {
        Id id = ++lastId_;
        (raising_ ? added_ : handlers_).push_back({id, std::move(fn), false});
        return id;
    }

    void remove(Id id) {
        for (auto* list : {&handlers_, &added_})
            for (auto& h : *list)
                if (h.id == id) h.removed = true;
        if (!raising_) compact();
    }

    void raise(Args... args) {
        ++raising_;
        for (std::size_t i = 0; i < handlers_.size(); ++i)
            if (!handlers_[i].removed) handlers_[i].fn(args...);
        if (--raising_ == 0) {
            for (auto& h : added_)
                handlers_.push_back(std::move(h));
            added_.clear();
            compact();
        }
    }

    std::size_t count() const {
        std::size_t n = 0;
        for (auto* list : {&handlers_, &added_})
            for (auto& h : *list)
                n += h.removed ? 0 : 1;
        return n;
    }

    void clear() {
        for (auto* list : {&handlers_, &added_})
            for (auto& h : *list)
                h.removed = true;
        if (!raising_) compact();
    }

private:
    struct Entry {
        Id id;
        Fn fn;
        bool removed;
    };
    void compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
        std::erase_if(added_, [](const Entry& e) { return e.removed; });
    }
    std::vector<Entry> handlers_;
    std::vector<Entry> added_;
    Id lastId_ = 0;
    int raising_ = 0;
};

} // namespace wa
