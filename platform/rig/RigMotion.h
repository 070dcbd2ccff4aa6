#pragma once

#include "platform/rig/RigPose.h"
#include "platform/rig/WeaponType.h"

namespace platform {

// The character rig's poses over time. Every curve starts and ends at the ready pose of the
// weapon kind, so a finished swing leaves nothing behind.
class RigMotion {
public:
    static constexpr float kSwingSeconds = 0.3f;
    static constexpr float kBowShotSeconds = 0.5f;
    // The arrow leaves the string here; until then it is drawn nocked.
    static constexpr float kBowReleaseSeconds = 0.3f;
    static constexpr float kFallSeconds = 0.4f;
    static constexpr float kStrideSeconds = 0.5f;
    static constexpr float kHipHeight = 0.45f;

    static RigPose Ready(WeaponType weapon);
    static RigPose Running(WeaponType weapon, float seconds);
    static RigPose Fallen(WeaponType weapon, bool backward, float seconds);
    static RigPose Slash(WeaponType weapon, float seconds);
    static RigPose Jab(WeaponType weapon, float seconds);
    static RigPose BowShot(float seconds);

    // `body` with the arms (and chest lean) of `arms`: swings play over any stance.
    static RigPose WithArmsOf(RigPose body, const RigPose& arms);
};

}  // namespace platform
