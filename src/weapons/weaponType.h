// weaponType: the kind of a mounted weapon. Not the shop's numbering (see CarCharacteristics).
#pragma once

namespace wa {

enum class weaponType {
    Minigun = 0,
    bigMinigun = 1,
    rocket1 = 2,
    firegun = 3,
    saw = 4,
    mashingun = 5,
    jackhammer = 6,
    rpk = 7,
    tnt = 8,
    selfGuidedRocket = 9,
    special = 10,
};

} // namespace wa
