// ProfileFixture: a headless engine bound as the game's engine, with a fresh profile
// store and word tables in a temporary folder, and the game's run statics reset.
#pragma once

#include "localization/LocalizationStatics.h"
#include "profile/Characteristics.h"
#include "profile/Game.h"
#include "profile/GarageState.h"

#include "support/GameEngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wa::test {

class ProfileFixture : public GameEngineFixture {
protected:
    ProfileFixture() {
        std::filesystem::create_directory(dir / "WORDS");
        writeFile(dir / "WORDS" / "EN.txt",
                  "'level1' = 'Hall'\n'level2' = 'Sand'\n"
                  "'level3' = 'Lot'\n'level4' = 'Pier'\n'level5' = 'Town'\n");
        writeFile(dir / "WORDS" / "DE.txt",
                  "'level1' = 'Halle'\n'level2' = 'Wueste'\n"
                  "'level3' = 'Platz'\n'level4' = 'Kai'\n'level5' = 'Stadt'\n");
        openProfile();
        Game::Bind(&h.engine);
        resetLocalizationStatics();
        Prefs::ResetRunState();
        Characteristics::ResetRunState();
        GarageState::ResetRunState();
    }
    ~ProfileFixture() override { Game::Bind(nullptr); }
};

} // namespace wa::test
