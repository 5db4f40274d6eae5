// Machinegun: the machine gun.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class Machinegun : public Gun {};

} // namespace wa
