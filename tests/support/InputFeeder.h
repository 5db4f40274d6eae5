// InputFeeder: queued input applied right after Input::gatherInput(), as the SDL pump does,
// so a test can touch, click and press keys on any engine.
#pragma once

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <functional>
#include <vector>

namespace wa::test {

class InputFeeder : public EngineModule {
public:
    explicit InputFeeder(Input& input) : input_(input) {}
    void next(std::function<void(Input&)> fn) { queue_.push_back(std::move(fn)); }
    void gatherInput() override {
        for (auto& fn : queue_)
            fn(input_);
        queue_.clear();
    }

private:
    Input& input_;
    std::vector<std::function<void(Input&)>> queue_;
};

} // namespace wa::test
