// A headless engine bound as the game's engine, with a Resources service on a temporary
// root, the log captured, and the localization statics reset before and after.
#pragma once

#include "EngineHarness.h"
#include "localization/LocalizationStatics.h"
#include "platform/res/Resources.h"
#include "platform/res/TempDir.h"
#include "profile/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace wa::test {

struct LocalizationFixture : ::testing::Test {
    std::vector<std::pair<LogLevel, std::string>> lines; // outlives the engine
    TempDir dir;
    EngineHarness h;

    void SetUp() override {
        resetLocalizationStatics();
        h.engine.log().setHandler(
            [this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
        h.engine.addService(std::make_unique<Resources>(dir.path, &h.engine.log()));
        Game::Bind(&h.engine);
    }
    void TearDown() override {
        Game::Bind(nullptr);
        resetLocalizationStatics();
    }

    bool logged(std::string_view line, LogLevel level) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.first == level && l.second == line; });
    }
};

} // namespace wa::test
