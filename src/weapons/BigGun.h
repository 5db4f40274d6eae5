// BigGun: the big minigun.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class BigGun : public Gun {};

} // namespace wa
