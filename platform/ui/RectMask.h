#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Clips everything below its object to the object's rectangle: what lies outside is neither
// drawn nor hit by the pointer.
class RectMask : public Behaviour {};

}  // namespace platform
