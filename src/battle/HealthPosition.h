// HealthPosition: a spot of an arena where a health pickup can stand.
#pragma once

#include "platform/core/Component.h"

namespace wa {

class HealthPosition : public Component {
public:
    bool isEmpty = true; // false while a pickup stands here
};

} // namespace wa
