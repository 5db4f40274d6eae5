// Prefs: the name of every profile key and the only way the game reads and writes the
// profile. Family keys are the base text followed by an index in decimal, no separator
// ("carSpeed" + "10" is a key of its own, not a variant of "carSpeed" + "1").
// With no profile store bound, reads give 0, 0.0f or "" and writes are dropped.
#pragma once

#include <string>
#include <string_view>

namespace wa {

class ProfileStore;

class Prefs {
public:
    static inline const std::string money = "money";
    static inline const std::string firstInitiate = "firstInitiate";
    static inline const std::string currentCar = "currentCar";
    // Families by car index 0..10.
    static inline const std::string carSpeed = "carSpeed";
    static inline const std::string carHanding = "carHanding";
    static inline const std::string carArmor = "carArmor";
    static inline const std::string carDamage = "carDamage";
    static inline const std::string lockCar = "lockCar"; // 0..11; exactly 1 = locked
    static inline const std::string activeWeapon = "activeWeapon";
    static inline const std::string lockWeapon = "lockWeapon"; // by shop index
    static inline const std::string activeLevel = "activeLevel";
    static inline const std::string newActiveLevel = "newActiveLevel";
    static inline const std::string lockLevel = "lockLevel";       // by arena id
    static inline const std::string bonusDisable = "bonusDisable"; // by arena id
    static inline const std::string allKillEnemiesCount = "allKillEnemiesCount";
    static inline const std::string activeControl = "activeControl";
    static inline const std::string soundVolume = "soundVolume"; // float
    static inline const std::string musicVolume = "musicVolume"; // float
    static inline const std::string nickName = "nickName";       // string
    static inline const std::string nickIcons = "nickIcons";
    static inline const std::string firstDaily = "firstDaily";
    static inline const std::string passDay = "passDay";
    static inline const std::string lastDay = "lastDay"; // string
    static inline const std::string typeMainWeapon = "typeMainWeapon";
    static inline const std::string firstOpenLeaderboard = "firstOpenLeaderboard";

    // Display names of the cars in car order; never profile keys.
    static inline const std::string car1 = "Black Rider";
    static inline const std::string car2 = "Barbed";
    static inline const std::string car3 = "Bloody";
    static inline const std::string car4 = "Pinky";
    static inline const std::string car5 = "Ryan Wheels";
    static inline const std::string car6 = "Buffalo";
    static inline const std::string car7 = "War Truck";
    static inline const std::string car8 = "Fire Truck";
    static inline const std::string car9 = "Mr. Green";
    static inline const std::string car10 = "Destroyer";
    static inline const std::string car11 = "Toxic";

    // The key of a family member: Key(carSpeed, 10) is "carSpeed10". Every family key of
    // the game is short enough to need no heap memory.
    static std::string Key(const std::string& base, int index) {
        return base + std::to_string(index);
    }

    static int GetIntPrefs(std::string_view key);
    static void SetIntPrefs(std::string_view key, int value);
    static float GetFloatPrefs(std::string_view key);
    static void SetFloatPrefs(std::string_view key, float value);
    static std::string GetStringPrefs(std::string_view key);
    static void SetStringPrefs(std::string_view key, std::string_view value);

    // Forgets that a missing store was reported, as at a program start.
    static void ResetRunState() { storeMissingReported = false; }

private:
    static ProfileStore* store();
    static inline bool storeMissingReported = false;
};

} // namespace wa
