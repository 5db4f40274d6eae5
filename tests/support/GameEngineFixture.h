// GameEngineFixture: a headless engine with resources from a temporary folder, a fresh
// profile store there and every log line kept. Fixtures add their services, then bind the
// engine as the game's.
#pragma once

#include "platform/res/Resources.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/TempDir.h"

#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa::test {

class GameEngineFixture : public ::testing::Test {
protected:
    // Resources from `dir`, the profile store at dir/profile.db, and the log into `lines`.
    void openProfile() {
        h.engine.addService(std::make_unique<Resources>(dir.path(), &h.engine.log()));
        store = &h.engine.addService(std::make_unique<ProfileStore>(h.engine.log()));
        EXPECT_TRUE(store->open(dir / "profile.db").ok());
        h.engine.log().setHandler(
            [this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }

    TempDir dir;
    std::vector<std::string> lines; // outlives the engine, which logs while it closes
    EngineHarness h;
    ProfileStore* store = nullptr;
};

} // namespace wa::test
