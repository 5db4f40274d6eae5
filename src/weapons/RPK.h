// RPK: the four-rocket launcher.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class RPK : public Gun {};

} // namespace wa
