#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

std::weak_ptr<void> Transform::LifeToken() const {
    return owner_->LifeToken();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scale = lossyScale();
    const Vector3 scaled{local.x * scale.x, local.y * scale.y, local.z * scale.z};
    return position() + Rotate(scaled, rotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 scale = lossyScale();
    const Vector3 unrotated = Rotate(world - position(), -rotation());
    auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(unrotated.x, scale.x), divide(unrotated.y, scale.y),
            divide(unrotated.z, scale.z)};
}

Vector3 Transform::position() const {
    const GameObject* parent = owner_->parent();
    return parent ? parent->transform.TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const GameObject* parent = owner_->parent();
    localPosition = parent ? parent->transform.InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    const GameObject* parent = owner_->parent();
    if (!parent) {
        return localScale;
    }
    const Vector3 outer = parent->transform.lossyScale();
    return {outer.x * localScale.x, outer.y * localScale.y, outer.z * localScale.z};
}

float Transform::rotation() const {
    const GameObject* parent = owner_->parent();
    if (!parent) {
        return localRotation;
    }
    // Under a mirrored parent a turn goes the other way, as in the true transform matrix.
    const Vector3 outer = parent->transform.lossyScale();
    const bool mirrored = (outer.x < 0) != (outer.y < 0);
    return parent->transform.rotation() + (mirrored ? -localRotation : localRotation);
}

}  // namespace platform
