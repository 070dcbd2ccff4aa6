#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector.h"

namespace platform {

// A circle around its object's position plus offset, scaled by the larger of the object's
// x and y scale magnitudes.
class CircleCollider2D : public Behaviour {
public:
    float radius = 0.5f;
    Vector2 offset{};

    Vector2 worldCenter() const;
    float worldRadius() const;
    // Enabled, active and containing the point (the edge counts).
    bool OverlapPoint(Vector2 world) const;
};

}  // namespace platform
