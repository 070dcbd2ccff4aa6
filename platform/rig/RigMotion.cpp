/*
 * Computes rig poses as pure functions of weapon kind and elapsed seconds, with no state between
 * calls. Ready is the base the other poses are derived from. The swings and the bow shot list key
 * poses that Sample eases between, and Grip ties the back arm to the front one for two-handed
 * weapons. WithArmsOf can then lay a swing's arms over a running or standing body.
 */
#include "platform/rig/RigMotion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace platform {

namespace {

struct Key {
    float at;  // 0..1 of the motion
    RigPose pose;
};

// Eases in and out: 0, 0.5 and 1 map to themselves, while 0.25 gives about 0.16.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Needs at least one key, in rising order of time. For Slash, u = 0.525 lies midway between the
// keys at 0.35 and 0.7, so the two poses mix evenly. On the first key the span is zero, and t = 1
// yields that key's own pose without a division.
RigPose Sample(std::initializer_list<Key> keys, float u) {
    const Key* previous = keys.begin();
    for (const Key& key : keys) {
        if (u <= key.at) {
            const float span = key.at - previous->at;
            const float t = span <= 0 ? 1 : (u - previous->at) / span;
            return Lerp(previous->pose, key.pose, Smooth(t));
        }
        previous = &key;
    }
    return previous->pose;
}

bool TwoHanded(WeaponType weapon) {
    return weapon == WeaponType::Melee2H;
}

// The back arm follows the front one on a two-handed grip.
RigPose Grip(WeaponType weapon, RigPose pose) {
    if (TwoHanded(weapon)) {
        pose.armBack = pose.armFront + 10;
        pose.forearmBack = pose.forearmFront;
        pose.handBack = pose.handFront;
    }
    return pose;
}

}  // namespace

RigPose RigMotion::Ready(WeaponType weapon) {
    RigPose pose;
    switch (weapon) {
        case WeaponType::Bow:
            pose.armFront = 85;
            pose.armBack = 60;
            pose.forearmBack = 60;
            return pose;
        case WeaponType::Melee2H:
            pose.armFront = 35;
            pose.forearmFront = 30;
            return Grip(weapon, pose);
        default:
            pose.armFront = 25;
            pose.forearmFront = 35;
            pose.armBack = -15;
            pose.forearmBack = 25;
            return pose;
    }
}

RigPose RigMotion::Running(WeaponType weapon, float seconds) {
    // One full stride takes kStrideSeconds. At 0.125 s the legs are widest, at 25 and -25 degrees,
    // and the body is lowest; as they pass each other it is 0.03 up.
    const float phase = 2 * std::numbers::pi_v<float> * seconds / kStrideSeconds;
    const float stride = std::sin(phase);
    RigPose pose = Ready(weapon);
    pose.legBack = 25 * stride;
    pose.legFront = -25 * stride;
    pose.bodyOffset.y = 0.03f * std::abs(std::cos(phase));
    // A bow or a two-handed weapon keeps both arms in the ready pose; otherwise the back arm
    // swings against the back leg.
    if (weapon != WeaponType::Bow && !TwoHanded(weapon)) {
        pose.armBack -= 15 * stride;
    }
    return pose;
}

RigPose RigMotion::Fallen(WeaponType weapon, bool backward, float seconds) {
    RigPose lying = Ready(weapon);
    lying.bodyRotation = backward ? 90 : -90;
    // Down from the hips to about the body's half thickness above the ground.
    lying.bodyOffset.y = -(kHipHeight - 0.12f);
    lying.legBack = 10;
    lying.legFront = -10;
    lying.armFront = backward ? 150 : 20;
    lying.forearmFront = 10;
    lying.head = backward ? 10 : -10;
    // Halfway through the fall, at 0.2 s, the body is tilted 45 degrees. The clamp holds the lying
    // pose from 0.4 s on.
    return Lerp(Ready(weapon), lying, Smooth(std::clamp(seconds / kFallSeconds, 0.0f, 1.0f)));
}

RigPose RigMotion::Slash(WeaponType weapon, float seconds) {
    const RigPose ready = Ready(weapon);
    RigPose windUp = ready;
    windUp.armFront = 150;
    windUp.forearmFront = 20;
    windUp.chest = 5;
    RigPose strike = ready;
    strike.armFront = -20;
    strike.forearmFront = 0;
    strike.chest = -10;
    const float u = std::clamp(seconds / kSwingSeconds, 0.0f, 1.0f);
    // Gripping the blended result as well keeps the back arm exactly 10 degrees from the front one
    // between keys.
    return Grip(
        weapon,
        Sample(
            {{0, ready}, {0.35f, Grip(weapon, windUp)}, {0.7f, Grip(weapon, strike)}, {1, ready}},
            u));
}

RigPose RigMotion::Jab(WeaponType weapon, float seconds) {
    const RigPose ready = Ready(weapon);
    RigPose pull = ready;
    pull.armFront = 40;
    pull.forearmFront = 110;
    pull.handFront = -60;
    RigPose thrust = ready;
    thrust.armFront = 85;
    thrust.forearmFront = 0;
    thrust.handFront = -85;
    thrust.chest = -8;
    const float u = std::clamp(seconds / kSwingSeconds, 0.0f, 1.0f);
    return Grip(
        weapon,
        Sample({{0, ready}, {0.35f, Grip(weapon, pull)}, {0.65f, Grip(weapon, thrust)}, {1, ready}},
               u));
}

RigPose RigMotion::BowShot(float seconds) {
    const RigPose ready = Ready(WeaponType::Bow);
    RigPose drawn = ready;
    drawn.armBack = 95;
    drawn.forearmBack = 130;
    drawn.chest = 4;
    RigPose loosed = ready;
    loosed.armBack = 80;
    loosed.forearmBack = 15;
    // This is 0.3 / 0.5 = 0.6, so the string is fully drawn just as the arrow leaves. The loosed
    // key falls at 0.75 and must stay below 1 to keep the keys in order.
    const float release = kBowReleaseSeconds / kBowShotSeconds;
    const float u = std::clamp(seconds / kBowShotSeconds, 0.0f, 1.0f);
    return Sample({{0, ready}, {release, drawn}, {release + 0.15f, loosed}, {1, ready}}, u);
}

RigPose RigMotion::WithArmsOf(RigPose body, const RigPose& arms) {
    body.chest = arms.chest;
    body.armBack = arms.armBack;
    body.forearmBack = arms.forearmBack;
    body.handBack = arms.handBack;
    body.armFront = arms.armFront;
    body.forearmFront = arms.forearmFront;
    body.handFront = arms.handFront;
    return body;
}

}  // namespace platform
