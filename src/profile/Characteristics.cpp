/*
 * Keeps car upgrade levels, money and first-launch defaults in Prefs, with sums that clamp to the
 * int range. InitCharacteristic fills Prefs through FirstLaunch if needed, picks the current car,
 * then copies the stored levels into the per-car records and the characteristic list. Those copies
 * are snapshots: the level setters write only to Prefs, so a record does not follow a later
 * upgrade by itself. ResetRunState clears the copies and leaves Prefs alone.
 */
#include "profile/Characteristics.h"

#include "profile/Game.h"
#include "profile/GarageState.h"

#include <climits>
#include <cstdint>
#include <iterator>

namespace wa {

namespace {

// Stored sums saturate instead of wrapping: a huge grant must not turn money negative.
int saturatedSum(int a, std::int64_t b) {
    // b is 64-bit, so the sum is formed without int overflow and then clamped: INT_MAX plus 1
    // stays INT_MAX.
    const std::int64_t sum = a + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// value is an increment, not the new level: stored 3 with value 2 saves and returns 5. A negative
// value lowers the level, with no floor at zero.
int addToLevel(const std::string& family, int car, int value) {
    const std::string key = Prefs::Key(family, car);
    const int level = saturatedSum(Prefs::GetIntPrefs(key), value);
    Prefs::SetIntPrefs(key, level);
    return level;
}

// Proportional to the level already reached, so level 0 prices at 0; the product is formed in 64
// bits before clamping.
int priceOf(int level) {
    return saturatedSum(0, std::int64_t{Characteristics::price} * level);
}

// The index is the car number used in the Prefs keys, so the order matters; the asserts below
// check only the counts.
CarInMenu::SetCharacteristic* const kRecords[] = {
    &Characteristics::car1, &Characteristics::car2,  &Characteristics::car3, &Characteristics::car4,
    &Characteristics::car5, &Characteristics::car6,  &Characteristics::car7, &Characteristics::car8,
    &Characteristics::car9, &Characteristics::car10, &Characteristics::car11};

constexpr int kCars = static_cast<int>(Characteristics::nameCar.size());
static_assert(std::size(kRecords) == Characteristics::nameCar.size());
static_assert(Characteristics::firstLaunchLevels.size() == Characteristics::nameCar.size());

// The garage's current car as the garage last wrote it, so a match reached without passing
// through the garage (--scene, or before the garage runs) fits the car it puts on the track.
void loadCurrentCar() {
    const int stored = Prefs::GetIntPrefs(Prefs::currentCar);
    // Valid indices are 0 to 10; a stored 11 or -1 selects car 0 in memory while the stored number
    // stays as it is.
    const bool inGarage = stored >= 0 && stored < kCars;
    if (!inGarage)
        Game::log().warning("profile: no car {} in the garage, car 0 is current", stored);
    GarageState::currentCar = inGarage ? stored : 0;
}

} // namespace

int Characteristics::GetSpeed(int car) {
    return Prefs::GetIntPrefs(Prefs::Key(Prefs::carSpeed, car));
}
int Characteristics::GetHanding(int car) {
    return Prefs::GetIntPrefs(Prefs::Key(Prefs::carHanding, car));
}
int Characteristics::GetArmor(int car) {
    return Prefs::GetIntPrefs(Prefs::Key(Prefs::carArmor, car));
}
int Characteristics::GetDamage(int car) {
    return Prefs::GetIntPrefs(Prefs::Key(Prefs::carDamage, car));
}

int Characteristics::SetSpeed(int car, int value) {
    return addToLevel(Prefs::carSpeed, car, value);
}
int Characteristics::SetHanding(int car, int value) {
    return addToLevel(Prefs::carHanding, car, value);
}
int Characteristics::SetArmor(int car, int value) {
    return addToLevel(Prefs::carArmor, car, value);
}
int Characteristics::SetDamage(int car, int value) {
    return addToLevel(Prefs::carDamage, car, value);
}

int Characteristics::GetPriceSpeed(int car) {
    return priceOf(GetSpeed(car));
}
int Characteristics::GetPriceHanding(int car) {
    return priceOf(GetHanding(car));
}
int Characteristics::GetPriceArmor(int car) {
    return priceOf(GetArmor(car));
}
int Characteristics::GetPriceDamage(int car) {
    return priceOf(GetDamage(car));
}

int Characteristics::GetMoney() {
    return Prefs::GetIntPrefs(Prefs::money);
}

int Characteristics::AddMoney(int val) {
    const int money = saturatedSum(GetMoney(), val);
    Prefs::SetIntPrefs(Prefs::money, money);
    return money;
}

int Characteristics::DebetMoney(int val) {
    // Negated in 64 bits because the opposite of INT_MIN does not fit an int.
    const int money = saturatedSum(GetMoney(), -std::int64_t{val});
    Prefs::SetIntPrefs(Prefs::money, money);
    return money;
}

void Characteristics::InitCharacteristic() {
    nameOfLevels.lookUp();
    // Has to come before the reads below, which take their values from the Prefs it fills.
    if (Prefs::GetIntPrefs(Prefs::firstInitiate) == 0) FirstLaunch();
    loadCurrentCar();
    for (int car = 0; car < kCars; ++car)
        *kRecords[car] = {GetSpeed(car), GetHanding(car), GetArmor(car), GetDamage(car)};
    // Appends, so a second call without ResetRunState in between would leave 22 entries instead of
    // 11.
    for (const auto* record : kRecords)
        characteristic.push_back(*record);
}

void Characteristics::FirstLaunch() {
    Game::log().info("first launch");
    isAutoDrive = true;
    AddMoney(startMoney);
    Prefs::SetIntPrefs(Prefs::currentCar, 0);
    GarageState::currentCar = 0;
    for (int car = 0; car < kCars; ++car) {
        const auto& levels = firstLaunchLevels[car];
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carSpeed, car), levels.speed);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carHanding, car), levels.control);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carArmor, car), levels.armor);
        Prefs::SetIntPrefs(Prefs::Key(Prefs::carDamage, car), levels.damage);
    }
    // A non-zero value here keeps InitCharacteristic from running this again, which would reset
    // the levels and add startMoney once more.
    Prefs::SetIntPrefs(Prefs::firstInitiate, 1);
    Prefs::SetIntPrefs(Prefs::firstDaily, 0);
    Prefs::SetIntPrefs(Prefs::activeWeapon, 0);
    Prefs::SetIntPrefs(Prefs::typeMainWeapon, 0);
    for (int car = 0; car <= 11; ++car)
        Prefs::SetIntPrefs(Prefs::Key(Prefs::lockCar, car), car == 0 ? 0 : 1);
    // 0 marks a weapon as owned and 1 as locked; cars and levels use the same coding, with only
    // index 0 open.
    for (int weapon = 0; weapon < shopWeapons; ++weapon)
        Prefs::SetIntPrefs(Prefs::Key(Prefs::lockWeapon, weapon),
                           weapon < weaponsOwnedAtFirstLaunch ? 0 : 1);
    for (int level = 0; level <= 5; ++level)
        Prefs::SetIntPrefs(Prefs::Key(Prefs::lockLevel, level), level == 0 ? 0 : 1);
    Prefs::SetIntPrefs(Prefs::activeLevel, 0);
    Prefs::SetIntPrefs(Prefs::newActiveLevel, 0);
    Prefs::SetFloatPrefs(Prefs::soundVolume, 0.5f);
    Prefs::SetFloatPrefs(Prefs::musicVolume, 0.5f);
    Prefs::SetIntPrefs(Prefs::activeControl, 4); // a joystick scheme
    Prefs::SetIntPrefs(Prefs::firstOpenLeaderboard, 0);
    Prefs::SetIntPrefs(Prefs::allKillEnemiesCount, 0);
}

void Characteristics::ResetRunState() {
    isAutoDrive = false;
    characteristic.clear();
    for (auto* record : kRecords)
        *record = {};
    nameOfLevels.reset();
}

} // namespace wa
