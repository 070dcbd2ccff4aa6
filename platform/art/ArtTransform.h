#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/Vector.h"

namespace platform {

// An affine map of picture coordinates (x right, y down): x' = a x + c y + tx, y' = b x + d y + ty.
struct ArtTransform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This map first, then `outer`.
    ArtTransform Then(const ArtTransform& outer) const {
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }

    // How much lengths grow on average; decides stroke widths and curve detail.
    float MeanScale() const { return std::sqrt(std::abs(a * d - b * c)); }

    static ArtTransform Translate(Vector2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static ArtTransform Scale(Vector2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    // Clockwise on screen, since y points down.
    static ArtTransform Rotate(float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
    // `inner` applied about `origin` instead of about (0, 0).
    static ArtTransform About(Vector2 origin, const ArtTransform& inner) {
        return Translate(origin * -1.0f).Then(inner).Then(Translate(origin));
    }
};

}  // namespace platform
