// Mine: the mine layer.
#pragma once

#include "weapons/Gun.h"

namespace wa {

class Mine : public Gun {};

} // namespace wa
