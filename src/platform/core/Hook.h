// Hook: an engine-wide rule the game installs, and the token that takes it back.
// install() puts a value (a callable or a setting) in force and returns a HookToken; the
// installer keeps the token for as long as its rule should hold (a component: until its
// scene ends) and the newest installed value still held is the one in force. Dropping a
// token removes only its own value, so dropping the newest brings back the one before,
// and with none held the hook reads its default again. A token outliving its hook is safe.
// Installing allocates; reading and calling do not.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wa {

namespace detail {
struct HookStackBase {
    virtual ~HookStackBase() = default;
    virtual void remove(std::uint64_t id) = 0;
};
} // namespace detail

class HookToken {
public:
    HookToken() = default;
    HookToken(std::weak_ptr<detail::HookStackBase> stack, std::uint64_t id)
        : stack_(std::move(stack)), id_(id) {}
    HookToken(HookToken&& o) noexcept : stack_(std::move(o.stack_)), id_(o.id_) { o.id_ = 0; }
    HookToken& operator=(HookToken&& o) noexcept {
        if (this != &o) {
            reset();
            stack_ = std::move(o.stack_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    ~HookToken() { reset(); }

    // Takes the installed value back now (nothing if already dropped).
    void reset() {
        if (auto s = stack_.lock(); s && id_) s->remove(id_);
        stack_.reset();
        id_ = 0;
    }
    bool held() const { return id_ != 0 && !stack_.expired(); }

private:
    std::weak_ptr<detail::HookStackBase> stack_;
    std::uint64_t id_ = 0;
};

template <class T> class Hook {
public:
    explicit Hook(T fallback = T{}) : stack_(std::make_shared<Stack>()) {
        stack_->fallback = std::move(fallback);
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    [[nodiscard]] HookToken install(T value) {
        const std::uint64_t id = ++stack_->lastId;
        stack_->entries.push_back({id, std::move(value)});
        return HookToken(stack_, id);
    }

    // The value in force: the newest installed one still held, else the default.
    const T& get() const {
        return stack_->entries.empty() ? stack_->fallback : stack_->entries.back().value;
    }
    // True while some value is installed (the default is not in force).
    explicit operator bool() const { return !stack_->entries.empty(); }
    std::size_t installed() const { return stack_->entries.size(); }

    // Calls the callable in force; only when one is installed.
    template <class... A> decltype(auto) operator()(A&&... args) const {
        assert(*this && "calling a hook with nothing installed");
        return get()(std::forward<A>(args)...);
    }

private:
    struct Entry {
        std::uint64_t id;
        T value;
    };
    struct Stack : detail::HookStackBase {
        T fallback{};
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
        void remove(std::uint64_t id) override {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<Stack> stack_;
};

} // namespace wa
