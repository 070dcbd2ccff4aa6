/*
 * Tests a world point against a circle that follows its object's transform. Centre and radius are
 * worked out anew on each call, so nothing needs refreshing after the object moves.
 */
#include "platform/render/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Vector2 CircleCollider2D::worldCenter() const {
    return transform().TransformPoint({offset.x, offset.y, 0}).xy();
}

float CircleCollider2D::worldRadius() const {
    const Vector3 scale = transform().lossyScale();
    // Radius 0.5 under scale (-3, 2) gives 1.5; taking magnitudes keeps a mirrored object from
    // getting a negative radius.
    return radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    if (!enabled() || !gameObject().activeInHierarchy()) {
        return false;
    }
    return (world - worldCenter()).Length() <= worldRadius();
}

}  // namespace platform
