#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Fades and locks a whole subtree: alpha multiplies every graphic below, `interactable` false
// makes every selectable below inert (still drawn, still blocking), `blocksRaycasts` false lets
// the pointer through all graphics below.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace platform
