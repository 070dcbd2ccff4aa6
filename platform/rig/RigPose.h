#pragma once

#include "platform/core/Vector.h"

namespace platform {

// Joint angles of the character rig in degrees, counter-clockwise for a rig facing right, and
// the offset and tilt of the whole body.
struct RigPose {
    Vector2 bodyOffset{};
    float bodyRotation = 0;
    float chest = 0;
    float head = 0;
    float legBack = 0;
    float legFront = 0;
    float armBack = 0;
    float forearmBack = 0;
    float handBack = 0;
    float armFront = 0;
    float forearmFront = 0;
    float handFront = 0;

    friend bool operator==(const RigPose&, const RigPose&) = default;
};

// The pose `t` (0..1) of the way from `from` to `to`.
RigPose Lerp(const RigPose& from, const RigPose& to, float t);

}  // namespace platform
