// Saw: the saw.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class Saw : public Gun {};

} // namespace wa
