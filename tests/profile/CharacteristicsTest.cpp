// The catalogue: first-launch seeding, level records, prices and money.
#include "ProfileFixture.h"

#include "localization/Words.h"
#include "platform/store/DiskPeek.h"

#include <climits>
#include <functional>

namespace wa {
namespace {

using CharacteristicsTest = test::ProfileFixture;
using Levels = CarInMenu::SetCharacteristic;

// The car table of a fresh profile: speed, handling, armour, damage by car index.
const Levels kFreshLevels[11] = {{3, 4, 2, 4}, {2, 5, 4, 3}, {1, 2, 4, 4}, {2, 1, 3, 4},
                                 {2, 2, 4, 4}, {5, 2, 2, 2}, {2, 2, 4, 4}, {3, 2, 5, 2},
                                 {1, 4, 2, 3}, {4, 3, 1, 4}, {4, 6, 5, 4}};

// Reads the stored number by its key, past the Characteristics getters, so a getter that looks up
// the wrong key cannot hide its mistake.
int stored(const std::string& family, int index) {
    return Prefs::GetIntPrefs(Prefs::Key(family, index));
}

TEST_F(CharacteristicsTest, FirstLaunchSeedsAFreshProfile) {
    // A stale value, so that the 0 expected below must come from the initialisation.
    GarageState::currentCar = 7;
    Characteristics::InitCharacteristic();

    EXPECT_EQ(count("first launch"), 1);
    EXPECT_TRUE(Characteristics::isAutoDrive);
    EXPECT_EQ(Characteristics::GetMoney(), 200);
    EXPECT_EQ(GarageState::currentCar, 0);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::currentCar), 0);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::firstInitiate), 1);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::activeControl), 4);
    EXPECT_EQ(Prefs::GetFloatPrefs(Prefs::soundVolume), 0.5f);
    EXPECT_EQ(Prefs::GetFloatPrefs(Prefs::musicVolume), 0.5f);
    for (const auto* zero :
         {&Prefs::firstDaily, &Prefs::activeWeapon, &Prefs::typeMainWeapon, &Prefs::activeLevel,
          &Prefs::newActiveLevel, &Prefs::firstOpenLeaderboard, &Prefs::allKillEnemiesCount})
        EXPECT_EQ(Prefs::GetIntPrefs(*zero), 0) << *zero;
    // Zeros that were written, not merely absent.
    h.step();
    // Asks the database file, because a read through Prefs gives 0 for a key that was not written
    // as well as for a stored 0.
    EXPECT_EQ(test::peekOnDisk(dir / "profile.db", Prefs::allKillEnemiesCount), "0");

    for (int car = 0; car <= 11; ++car)
        EXPECT_EQ(stored(Prefs::lockCar, car), car == 0 ? 0 : 1) << car;
    // Weapons 0, 1 and 10 start open, with lock 0; the comparison's true and false count as 1 and
    // 0.
    for (int w = 0; w <= 10; ++w)
        EXPECT_EQ(stored(Prefs::lockWeapon, w), w >= 2 && w <= 9) << w;
    for (int a = 0; a <= 5; ++a)
        EXPECT_EQ(stored(Prefs::lockLevel, a), a == 0 ? 0 : 1) << a;
    EXPECT_EQ(stored(Prefs::bonusDisable, 0), 0);

    // The same levels are held three times: in the stored keys, in the list and in a named record
    // per car. The pointers are in car order, so one index can check that all three agree.
    const Levels* records[] = {
        &Characteristics::car1,  &Characteristics::car2, &Characteristics::car3,
        &Characteristics::car4,  &Characteristics::car5, &Characteristics::car6,
        &Characteristics::car7,  &Characteristics::car8, &Characteristics::car9,
        &Characteristics::car10, &Characteristics::car11};
    ASSERT_EQ(Characteristics::characteristic.size(), 11u);
    for (int car = 0; car < 11; ++car) {
        SCOPED_TRACE(car);
        const Levels& want = kFreshLevels[car];
        EXPECT_EQ(Characteristics::GetSpeed(car), want.speed);
        EXPECT_EQ(Characteristics::GetHanding(car), want.control);
        EXPECT_EQ(Characteristics::GetArmor(car), want.armor);
        EXPECT_EQ(Characteristics::GetDamage(car), want.damage);
        EXPECT_EQ(Characteristics::characteristic[car], want);
        EXPECT_EQ(*records[car], want);
    }
    EXPECT_EQ(stored(Prefs::carSpeed, 11), 0); // the twelfth price has no car
}

TEST_F(CharacteristicsTest, ASeededProfileIsNotSeededAgain) {
    Characteristics::InitCharacteristic();
    // Leaves 200 - 150 = 50, a balance that a second seeding would put back to 200.
    Characteristics::DebetMoney(150);
    Prefs::SetIntPrefs(Prefs::Key(Prefs::lockCar, 3), 0);
    // Car 2 starts with armour 4 and the second argument is added, so 5 is stored; the record
    // checked at the end must show it.
    Characteristics::SetArmor(2, 1);
    Prefs::SetIntPrefs(Prefs::currentCar, 5); // the garage showed car 5 last

    // The next start of the program.
    Characteristics::ResetRunState();
    // Both resets clear what lives in memory while the stored values stay, which is how a new
    // start looks to the code.
    GarageState::ResetRunState();
    Characteristics::InitCharacteristic();
    EXPECT_EQ(count("first launch"), 1);
    EXPECT_FALSE(Characteristics::isAutoDrive);
    EXPECT_EQ(Characteristics::GetMoney(), 50);
    EXPECT_EQ(stored(Prefs::lockCar, 3), 0);
    EXPECT_EQ(GarageState::currentCar, 5) << "the battle fits the car the garage left";
    ASSERT_EQ(Characteristics::characteristic.size(), 11u);
    EXPECT_EQ(Characteristics::characteristic[2], (Levels{1, 2, 5, 4}));
}

// A stored current car outside the garage (a damaged profile) makes car 0 current, with a
// log line, and the stored value stays as it was.
TEST_F(CharacteristicsTest, AStoredCurrentCarOutsideTheGarageMakesCarZeroCurrent) {
    Characteristics::InitCharacteristic();
    // Garage indexes run from 0 to 10, so -1 and 11 are the nearest values outside on each side.
    for (int bad : {-1, 11, 42}) {
        SCOPED_TRACE(bad);
        Prefs::SetIntPrefs(Prefs::currentCar, bad);
        Characteristics::ResetRunState();
        GarageState::currentCar = 7;
        lines.clear();
        Characteristics::InitCharacteristic();
        EXPECT_EQ(GarageState::currentCar, 0);
        EXPECT_EQ(
            count("profile: no car " + std::to_string(bad) + " in the garage, car 0 is current"),
            1);
        EXPECT_EQ(Prefs::GetIntPrefs(Prefs::currentCar), bad);
    }
    Prefs::SetIntPrefs(Prefs::currentCar, 10);
    Characteristics::InitCharacteristic();
    EXPECT_EQ(GarageState::currentCar, 10) << "the last car is in the garage";
}

TEST_F(CharacteristicsTest, InitialisingTwiceAppendsAndKeepsTheOlderRecordsFirst) {
    Characteristics::InitCharacteristic();
    Characteristics::SetSpeed(0, 1);
    // Without a reset in between, eleven more records go on the end, so car 0 is now at both 0 and
    // 11. The old record keeps speed 3, while the new one and car1 have the stored 3 + 1 = 4.
    Characteristics::InitCharacteristic();

    ASSERT_EQ(Characteristics::characteristic.size(), 22u);
    EXPECT_EQ(Characteristics::characteristic[0].speed, 3);
    EXPECT_EQ(Characteristics::characteristic[11].speed, 4);
    EXPECT_EQ(Characteristics::car1.speed, 4);

    Characteristics::characteristic.clear(); // what the upgrade panel does
    Characteristics::InitCharacteristic();
    ASSERT_EQ(Characteristics::characteristic.size(), 11u);
    EXPECT_EQ(Characteristics::characteristic[0].speed, 4);
}

// Each statistic reads, adds to and prices its own key family only.
TEST_F(CharacteristicsTest, EachStatisticHasItsOwnFamily) {
    // Bundles one statistic's key family with its functions, so that one body can check all four.
    // The family is a reference to the Prefs string, not a copy.
    struct Stat {
        const char* name;
        const std::string& family;
        std::function<int(int)> get;
        std::function<int(int, int)> add;
        std::function<int(int)> priceOf;
    };
    const Stat stats[] = {
        {"speed", Prefs::carSpeed, Characteristics::GetSpeed, Characteristics::SetSpeed,
         Characteristics::GetPriceSpeed},
        {"handling", Prefs::carHanding, Characteristics::GetHanding, Characteristics::SetHanding,
         Characteristics::GetPriceHanding},
        {"armour", Prefs::carArmor, Characteristics::GetArmor, Characteristics::SetArmor,
         Characteristics::GetPriceArmor},
        {"damage", Prefs::carDamage, Characteristics::GetDamage, Characteristics::SetDamage,
         Characteristics::GetPriceDamage},
    };
    for (const auto& stat : stats) {
        SCOPED_TRACE(stat.name);
        // All four families start each pass at 10, so a write to the wrong one shows as a changed
        // number, and the 8 left by the pass before is gone.
        for (const auto& other : stats)
            Prefs::SetIntPrefs(Prefs::Key(other.family, 10), 10);
        // The index 1 is also the first digit of 10, so a mix-up of the two keys would show here.
        Prefs::SetIntPrefs(Prefs::Key(stat.family, 1), 2);

        EXPECT_EQ(stat.get(1), 2);
        EXPECT_EQ(stat.priceOf(1), 200);
        // The argument is an increment, and nothing stops at the highest level.
        EXPECT_EQ(stat.add(10, 1), 11);
        EXPECT_EQ(stored(stat.family, 10), 11);
        EXPECT_EQ(stat.priceOf(10), 1100);
        EXPECT_EQ(stat.add(10, -3), 8);
        for (const auto& other : stats)
            if (&other != &stat) {
                EXPECT_EQ(stored(other.family, 10), 10) << other.name;
            }
        EXPECT_EQ(stored(stat.family, 1), 2); // car 1 is not car 10
    }
}

TEST_F(CharacteristicsTest, PricesOfAFreshProfile) {
    Characteristics::InitCharacteristic();
    // A price is the level times 100. In the seeded table car 9 has armour 1, car 10 handling 6,
    // car 0 speed 3 and car 5 damage 2.
    EXPECT_EQ(Characteristics::GetPriceArmor(9), 100);
    EXPECT_EQ(Characteristics::GetPriceHanding(10), 600);
    EXPECT_EQ(Characteristics::GetPriceSpeed(0), 300);
    EXPECT_EQ(Characteristics::GetPriceDamage(5), 200);
}

TEST_F(CharacteristicsTest, MoneyIsAddedAndSpentWithoutAFloor) {
    Characteristics::InitCharacteristic();
    // A debit larger than the balance goes through, 200 - 400 = -200, and the call returns the new
    // balance.
    EXPECT_EQ(Characteristics::DebetMoney(400), -200);
    EXPECT_EQ(Prefs::GetIntPrefs(Prefs::money), -200);
    EXPECT_EQ(Characteristics::AddMoney(50), -150);
    EXPECT_EQ(Characteristics::AddMoney(150), 0);
    EXPECT_EQ(Characteristics::GetMoney(), 0);
}

TEST_F(CharacteristicsTest, HugeSumsSaturateInsteadOfWrapping) {
    // Nothing is seeded here, so the balance starts at 0 and this sum still fits exactly.
    EXPECT_EQ(Characteristics::AddMoney(INT_MAX), INT_MAX);
    EXPECT_EQ(Characteristics::AddMoney(1000000), INT_MAX);
    EXPECT_EQ(Characteristics::GetMoney(), INT_MAX);
    // Taking away INT_MIN means adding 2147483648, one more than an int can hold, so the amount
    // cannot simply be negated as an int.
    EXPECT_EQ(Characteristics::DebetMoney(INT_MIN), INT_MAX);
    Prefs::SetIntPrefs(Prefs::money, 0);
    EXPECT_EQ(Characteristics::DebetMoney(INT_MAX), -INT_MAX);
    // -INT_MAX is one above INT_MIN, so the first debit still fits and the second stops at the
    // lower end.
    EXPECT_EQ(Characteristics::DebetMoney(INT_MAX), INT_MIN);

    Prefs::SetIntPrefs(Prefs::Key(Prefs::carSpeed, 0), INT_MAX);
    EXPECT_EQ(Characteristics::SetSpeed(0, 1), INT_MAX);
    // The price saturates too, as INT_MAX × 100 is far outside int.
    EXPECT_EQ(Characteristics::GetPriceSpeed(0), INT_MAX);
}

TEST_F(CharacteristicsTest, ArenaNamesKeepTheLanguageOfFirstUse) {
    Characteristics::InitCharacteristic();
    Words::SetLocalization("DE");
    // Confirms that German is active; otherwise the unchanged English names below would prove
    // nothing.
    ASSERT_EQ(Words::GetWords("level2"), "Wueste");
    ASSERT_EQ(Characteristics::nameOfLevels.size(), 5u);
    const char* english[] = {"Hall", "Sand", "Lot", "Pier", "Town"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Characteristics::nameOfLevels[i], english[i]);

    // A later program run in German, whose first use is a reader of the names.
    Characteristics::ResetRunState();
    // No initialisation has run since the reset, so this read itself fills the names, in the
    // language active now.
    EXPECT_EQ(Characteristics::nameOfLevels[1], "Wueste");
    Words::SetLocalization("EN");
    Characteristics::InitCharacteristic();
    EXPECT_EQ(Characteristics::nameOfLevels[1], "Wueste");
}

} // namespace
} // namespace wa
