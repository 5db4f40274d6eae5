// GameEngineFixture: a headless engine with resources from a temporary folder, a fresh
// profile store there and every log line kept. Fixtures name the rest of the service
// stack they need, then bind the engine as the game's.
#pragma once

#include "platform/stack/ServiceStack.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/TempDir.h"

#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa::test {

class GameEngineFixture : public ::testing::Test {
protected:
    // The service stack `def` names (by default no more than the resources and the store),
    // with resources from `dir`, the profile store at dir/profile.db, the log into `lines`.
    void openProfile(ServiceStackDef def = ServiceStackDef::bare()) {
        def.resources = dir.path();
        def.store = true;
        services = addServiceStack(h.engine, def);
        store = services.store;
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
    ServiceStack services;
    ProfileStore* store = nullptr;
};

} // namespace wa::test
