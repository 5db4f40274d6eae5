// Characteristics: the game's catalogue and bank. Fixed tables of cars, weapons, arenas
// and rewards; the upgrade levels of each car; the only place money changes; and the
// seeding of a fresh profile on the first start.
//
// Indices: car 0..10 (priceCar and lockCar also have an entry 11 with no car), shop
// weapon 0..10, arena id 0..4, daily reward day 0..6. Indexing outside is a caller error.
#pragma once

#include "profile/CarInMenu.h"
#include "profile/Prefs.h"
#include "profile/WordList.h"

#include <array>
#include <string>
#include <vector>

namespace wa {

class Characteristics {
public:
    static constexpr int price = 100;             // money per current level for the next step
    static constexpr int maxCharacteristics = 10; // highest upgrade level
    static constexpr int startMoney = 200;
    static constexpr int moneyForEndRace = 50; // paid at the end of every match
    static constexpr int moneyForKills = 0;    // per kill of a match
    static constexpr float steeringSensivity =
        10.f;                                // divides the handling level into steering help
    static constexpr float brakeSpeed = 5.f; // multiplies every wheel's foot-brake torque
    // Shown and flipped by the settings window; true after a first launch; never stored.
    static inline bool isAutoDrive = false;

    static inline const std::array<std::string, 11> nameCar{
        Prefs::car1, Prefs::car2, Prefs::car3, Prefs::car4,  Prefs::car5, Prefs::car6,
        Prefs::car7, Prefs::car8, Prefs::car9, Prefs::car10, Prefs::car11};
    static constexpr std::array<int, 12> priceCar{0,    400,  500,  1000, 2000, 3000,
                                                  4000, 5000, 6000, 7000, 8000, 9000};
    // By shop weapon index; the last price has no weapon.
    static constexpr std::array<int, 11> priceWeapon{100, 200, 300, 400, 500, 500,
                                                     500, 500, 600, 700, 800};
    static constexpr int shopWeapons = 10;              // lockWeapon is seeded for each
    static constexpr int weaponsOwnedAtFirstLaunch = 2; // the shop indices below it
    // By arena id.
    static constexpr std::array<int, 5> timeRaceSeconds{90, 180, 240, 300, 300};
    static constexpr std::array<int, 5> mustKillingEnemies{10, 13, 15, 20, 25};
    static constexpr std::array<int, 5> goldForMustKillingEnemies{100, 150, 200, 250, 300};
    static constexpr std::array<int, 5> killEnemiesToOpenLevel{10, 20, 30, 40, 45};
    static constexpr std::array<int, 7> moneyForDaily{50, 100, 150, 200, 250, 300, 350};
    // Arena names in the language active when the catalogue is first used.
    static inline WordList nameOfLevels{{"level1", "level2", "level3", "level4", "level5"}};

    // The levels a fresh profile starts with, by car index.
    static constexpr std::array<CarInMenu::SetCharacteristic, 11> firstLaunchLevels{{
        {3, 4, 2, 4},
        {2, 5, 4, 3},
        {1, 2, 4, 4},
        {2, 1, 3, 4},
        {2, 2, 4, 4},
        {5, 2, 2, 2},
        {2, 2, 4, 4},
        {3, 2, 5, 2},
        {1, 4, 2, 3},
        {4, 3, 1, 4},
        {4, 6, 5, 4},
    }};

    // Current levels by car index, appended by InitCharacteristic; never cleared by it.
    static inline std::vector<CarInMenu::SetCharacteristic> characteristic;
    // The same records, one per car (car index 0 is car1).
    static inline CarInMenu::SetCharacteristic car1, car2, car3, car4, car5, car6, car7, car8, car9,
        car10, car11;

    // Stored upgrade levels.
    static int GetSpeed(int car);
    static int GetHanding(int car);
    static int GetArmor(int car);
    static int GetDamage(int car);
    // Add `value` to the stored level (no upper bound here) and return the new level.
    static int SetSpeed(int car, int value);
    static int SetHanding(int car, int value);
    static int SetArmor(int car, int value);
    static int SetDamage(int car, int value);
    // price × the current level of that statistic.
    static int GetPriceSpeed(int car);
    static int GetPriceHanding(int car);
    static int GetPriceArmor(int car);
    static int GetPriceDamage(int car);

    static int GetMoney();
    // Store money + val and return it.
    static int AddMoney(int val);
    // Store money − val and return it; callers check the money first, nothing clamps at 0.
    static int DebetMoney(int val);

    // Seeds a fresh profile, makes the profile's current car the garage's, then appends
    // one record per car to `characteristic`.
    static void InitCharacteristic();
    // The seeding itself; only InitCharacteristic calls it.
    static void FirstLaunch();

    // Back to the state of a program start: tests bind fresh engines and profiles.
    static void ResetRunState();
};

} // namespace wa
