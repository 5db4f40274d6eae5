// Prefs: exact key texts, family keys, and the way to the bound store.
#include "ProfileFixture.h"

#include "platform/store/DiskPeek.h"
#include "profile/Prefs.h"

namespace wa {
namespace {

using PrefsTest = test::ProfileFixture;

// Stored profiles depend on these spellings, typos of the game's own included.
TEST_F(PrefsTest, KeyTextsAreTheStoredSpellings) {
    // Each literal is typed out here a second time, so changing a constant's text fails this test
    // instead of pointing the game at a key that no stored profile holds.
    const std::pair<const std::string&, const char*> keys[] = {
        {Prefs::money, "money"},
        {Prefs::firstInitiate, "firstInitiate"},
        {Prefs::currentCar, "currentCar"},
        {Prefs::carSpeed, "carSpeed"},
        {Prefs::carHanding, "carHanding"},
        {Prefs::carArmor, "carArmor"},
        {Prefs::carDamage, "carDamage"},
        {Prefs::lockCar, "lockCar"},
        {Prefs::activeWeapon, "activeWeapon"},
        {Prefs::lockWeapon, "lockWeapon"},
        {Prefs::activeLevel, "activeLevel"},
        {Prefs::newActiveLevel, "newActiveLevel"},
        {Prefs::lockLevel, "lockLevel"},
        {Prefs::bonusDisable, "bonusDisable"},
        {Prefs::allKillEnemiesCount, "allKillEnemiesCount"},
        {Prefs::activeControl, "activeControl"},
        {Prefs::soundVolume, "soundVolume"},
        {Prefs::musicVolume, "musicVolume"},
        {Prefs::nickName, "nickName"},
        {Prefs::nickIcons, "nickIcons"},
        {Prefs::firstDaily, "firstDaily"},
        {Prefs::passDay, "passDay"},
        {Prefs::lastDay, "lastDay"},
        {Prefs::typeMainWeapon, "typeMainWeapon"},
        {Prefs::firstOpenLeaderboard, "firstOpenLeaderboard"},
    };
    // The constant is a string, so the comparison is by characters, not by address.
    for (const auto& [constant, text] : keys)
        EXPECT_EQ(constant, text);
}

// The index follows the base directly, with no separator and no padding: "lockCar" and 11 give
// "lockCar11".
TEST_F(PrefsTest, FamilyKeysAreBaseAndDecimalIndex) {
    EXPECT_EQ(Prefs::Key(Prefs::carSpeed, 3), "carSpeed3");
    EXPECT_EQ(Prefs::Key(Prefs::lockCar, 11), "lockCar11");
    EXPECT_EQ(Prefs::Key(Prefs::bonusDisable, 0), "bonusDisable0");

    // "carSpeed1" is a prefix of "carSpeed10". Storing a different value under each shows that a
    // lookup needs the whole key.
    Prefs::SetIntPrefs(Prefs::Key(Prefs::carSpeed, 1), 1);
    Prefs::SetIntPrefs(Prefs::Key(Prefs::carSpeed, 10), 10);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::carSpeed, 1)), 1);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::carSpeed, 10)), 10);
    // Index 0 and the bare base were not written, so both still read as the default 0 even though
    // other members of the family exist.
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::Key(Prefs::carSpeed, 0)), 0);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::carSpeed), 0);
}

TEST_F(PrefsTest, AccessorsReadAndWriteTheBoundStore) {
    // The store is fresh, so these reads show what a missing key gives for each of the three value
    // types.
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::money), 0);
    EXPECT_EQ(Prefs::GetFloatPrefs(Prefs::soundVolume), 0.f);
    EXPECT_EQ(Prefs::GetStringPrefs(Prefs::nickName), "");

    Prefs::SetIntPrefs(Prefs::money, 250);
    Prefs::SetFloatPrefs(Prefs::musicVolume, 0.75f);
    Prefs::SetStringPrefs(Prefs::nickName, "Ace");
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::money), 250);
    EXPECT_EQ(Prefs::GetFloatPrefs(Prefs::musicVolume), 0.75f);
    EXPECT_EQ(Prefs::GetStringPrefs(Prefs::nickName), "Ace");
    // This read goes to the store directly, without Prefs, and shows that the value arrived there.
    EXPECT_EQ(store->getInt("money"), 250);

    // The file is looked at only after an engine step, because the test expects the changes to be
    // on disk by then.
    h.step();
    const auto file = dir / "profile.db";
    EXPECT_EQ(test::peekOnDisk(file, "money"), "250");
    EXPECT_EQ(test::peekOnDisk(file, "musicVolume"), "0.75");
    EXPECT_EQ(test::peekOnDisk(file, "nickName"), "Ace");
}

TEST_F(PrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    // Declared before the engine whose log handler refers to it, so it is destroyed after that
    // engine.
    std::vector<std::string> warnings;
    test::EngineHarness bare; // an engine with no profile store
    bare.engine.log().setHandler([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    Game::Bind(&bare.engine);
    Prefs::SetIntPrefs(Prefs::money, 5);
    Prefs::SetFloatPrefs(Prefs::soundVolume, 1.f);
    Prefs::SetStringPrefs(Prefs::nickName, "x");
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::money), 0);
    EXPECT_EQ(Prefs::GetFloatPrefs(Prefs::soundVolume), 0.f);
    EXPECT_EQ(Prefs::GetStringPrefs(Prefs::nickName), "");
    // Three writes and three reads without a store share a single warning; it is not repeated per
    // call.
    EXPECT_EQ(warnings.size(), 1u);

    // With no engine bound at all, a write must still be dropped and a read must still give the
    // default.
    Game::Bind(nullptr);
    Prefs::SetIntPrefs(Prefs::money, 5);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::money), 0);

    Game::Bind(&h.engine);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::money), 0); // nothing leaked into the real store
}

} // namespace
} // namespace wa
