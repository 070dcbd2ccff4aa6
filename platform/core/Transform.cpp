/*
 * Converts between local and world space by composing poses from the root parent down to the
 * object. Nothing is cached: each world query walks the parents again, so changes to local fields
 * show at once.
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

Vector3 Rotate(Vector3 v, float degrees) {
    // Skips the trigonometry, so unrotated points keep their exact values.
    if (degrees == 0) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

LifeToken Transform::LifeToken() const {
    return owner_->LifeToken();
}

Vector3 Transform::Pose::Place(Vector3 local) const {
    // Scale comes first, then rotation, then the offset. Point (1, 0, 0) with scale 2, rotation 90
    // and position (5, 0, 0) lands at about (5, 2, 0).
    const Vector3 scaled{local.x * scale.x, local.y * scale.y, local.z * scale.z};
    return position + Rotate(scaled, rotation);
}

// Each parent is visited once, however deep the object sits.
Transform::Pose Transform::WorldPose() const {
    const GameObject* parent = owner_->parent();
    if (!parent) {
        return {localPosition, localScale, localRotation};
    }
    const Pose outer = parent->transform.WorldPose();
    // Under a mirrored parent a turn goes the other way, as in the true transform matrix.
    const bool mirrored = (outer.scale.x < 0) != (outer.scale.y < 0);
    // Under an unrotated parent with scale (-1, 1, 1), a local turn of 30 becomes -30. Angles are
    // summed without wrapping, so 270 plus 180 gives 450.
    return {
        outer.Place(localPosition),
        {outer.scale.x * localScale.x, outer.scale.y * localScale.y, outer.scale.z * localScale.z},
        outer.rotation + (mirrored ? -localRotation : localRotation)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldPose().Place(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Pose pose = WorldPose();
    // Undoes Place in reverse order: offset, rotation, then scale.
    const Vector3 unrotated = Rotate(world - pose.position, -pose.rotation);
    // An axis scaled to 0 has no inverse, so its coordinate becomes 0 instead of infinity or NaN.
    auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(unrotated.x, pose.scale.x), divide(unrotated.y, pose.scale.y),
            divide(unrotated.z, pose.scale.z)};
}

Vector3 Transform::position() const {
    return WorldPose().position;
}

void Transform::SetPosition(Vector3 world) {
    const GameObject* parent = owner_->parent();
    localPosition = parent ? parent->transform.InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    return WorldPose().scale;
}

float Transform::rotation() const {
    return WorldPose().rotation;
}

}  // namespace platform
