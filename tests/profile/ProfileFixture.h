// ProfileFixture: a headless engine bound as the game's engine, with a fresh profile
// store and word tables in a temporary folder, and the game's run statics reset.
#pragma once

#include "localization/LocalizationStatics.h"
#include "platform/res/Resources.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/TempDir.h"
#include "profile/Characteristics.h"
#include "profile/Game.h"
#include "profile/GarageState.h"

#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa::test {

class ProfileFixture : public ::testing::Test {
protected:
    ProfileFixture() {
        std::filesystem::create_directory(dir / "WORDS");
        writeFile(dir / "WORDS" / "EN.txt",
                  "'level1' = 'Hall'\n'level2' = 'Sand'\n"
                  "'level3' = 'Lot'\n'level4' = 'Pier'\n'level5' = 'Town'\n");
        writeFile(dir / "WORDS" / "DE.txt",
                  "'level1' = 'Halle'\n'level2' = 'Wueste'\n"
                  "'level3' = 'Platz'\n'level4' = 'Kai'\n'level5' = 'Stadt'\n");
        h.engine.addService(std::make_unique<Resources>(dir.path(), &h.engine.log()));
        store = &h.engine.addService(std::make_unique<ProfileStore>(h.engine.log()));
        EXPECT_TRUE(store->open(dir / "profile.db").ok());
        h.engine.log().setHandler(
            [this](LogLevel, std::string_view line) { lines.emplace_back(line); });
        Game::Bind(&h.engine);
        resetLocalizationStatics();
        Prefs::ResetRunState();
        Characteristics::ResetRunState();
        GarageState::ResetRunState();
    }
    ~ProfileFixture() override { Game::Bind(nullptr); }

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
