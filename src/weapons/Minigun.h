// Minigun: the rotating-barrel gun.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class Minigun : public Gun {};

} // namespace wa
