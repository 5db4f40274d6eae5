// The kinds of control scheme; a scheme object names its own kind (TypeControls).
#pragma once

namespace wa {

enum class typeControl {
    joisticRight = 0,
    joisticLeft = 1,
    buttonsAutoShot = 2,
    buttonsSimple = 3,
    buttonAutogas = 4,
    joysticStatic = 5
};

inline const char* typeControlName(typeControl kind) {
    switch (kind) {
    case typeControl::joisticRight:
        return "joisticRight";
    case typeControl::joisticLeft:
        return "joisticLeft";
    case typeControl::buttonsAutoShot:
        return "buttonsAutoShot";
    case typeControl::buttonsSimple:
        return "buttonsSimple";
    case typeControl::buttonAutogas:
        return "buttonAutogas";
    case typeControl::joysticStatic:
        return "joysticStatic";
    }
    return "?";
}

} // namespace wa
