// Rocket1Gun: the single rocket launcher.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class Rocket1Gun : public Gun {};

} // namespace wa
