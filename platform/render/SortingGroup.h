#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Makes every renderer and world canvas below it one unit in the world's draw order, sorted by
// this order; inside the unit they sort by their own. See Canvas.h.
class SortingGroup : public Behaviour {
public:
    int sortingOrder = 0;
};

}  // namespace platform
