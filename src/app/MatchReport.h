// MatchReport: when a match ends, writes the settled match the result window shows (the
// title word, kills over the goal, deaths, bonus, reward) and the money before and after
// it, for people and scripts that watch a run (headless ones above all).
#pragma once

#include "platform/core/Engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace wa {

class MatchReport : public EngineModule {
public:
    // `write` gets the whole report at once.
    explicit MatchReport(std::function<void(std::string_view)> write) : write_(std::move(write)) {}

    void sceneChanged(const Scene& scene) override;
    void commit() override;

private:
    std::function<void(std::string_view)> write_;
    std::string arena_;
    bool reported_ = true; // until an arena starts
};

} // namespace wa
