// Jackhammer: the jackhammer.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class Jackhammer : public Gun {};

} // namespace wa
