// CarInMenu::SetCharacteristic: the four upgrade levels of one car, as the catalogue keeps
// them per car and the garage shows them. The handling level is held in `control`.
#pragma once

namespace wa {

struct CarInMenu {
    struct SetCharacteristic {
        int speed = 0;
        int control = 0;
        int armor = 0;
        int damage = 0;

        constexpr SetCharacteristic() = default;
        constexpr SetCharacteristic(int speed, int control, int armor, int damage)
            : speed(speed), control(control), armor(armor), damage(damage) {}
        friend bool operator==(const SetCharacteristic&, const SetCharacteristic&) = default;
    };
};

} // namespace wa
