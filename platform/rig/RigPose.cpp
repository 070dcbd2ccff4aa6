/*
 * Blends two rig poses field by field along straight lines. Angles are not wrapped, so going from
 * 350 to 10 degrees passes through 180.
 */
#include "platform/rig/RigPose.h"

namespace platform {

namespace {

// t is not clamped; a value outside 0..1 overshoots the two ends.
float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

// A field added to RigPose needs a line here too, or blended poses carry its default.
RigPose Lerp(const RigPose& from, const RigPose& to, float t) {
    RigPose mixed;
    mixed.bodyOffset = {Mix(from.bodyOffset.x, to.bodyOffset.x, t),
                        Mix(from.bodyOffset.y, to.bodyOffset.y, t)};
    mixed.bodyRotation = Mix(from.bodyRotation, to.bodyRotation, t);
    mixed.chest = Mix(from.chest, to.chest, t);
    mixed.head = Mix(from.head, to.head, t);
    mixed.legBack = Mix(from.legBack, to.legBack, t);
    mixed.legFront = Mix(from.legFront, to.legFront, t);
    mixed.armBack = Mix(from.armBack, to.armBack, t);
    mixed.forearmBack = Mix(from.forearmBack, to.forearmBack, t);
    mixed.handBack = Mix(from.handBack, to.handBack, t);
    mixed.armFront = Mix(from.armFront, to.armFront, t);
    mixed.forearmFront = Mix(from.forearmFront, to.forearmFront, t);
    mixed.handFront = Mix(from.handFront, to.handFront, t);
    return mixed;
}

}  // namespace platform
