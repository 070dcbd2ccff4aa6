#pragma once

#include <utility>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/Color.h"

namespace platform {

// What a shape is filled or stroked with: one colour, or a linear gradient between two canvas
// points (colour stops at 0..1 along the way, clamped beyond the ends).
struct ArtPaint {
    using Stop = std::pair<float, Color>;

    Color color = Color::Black();
    std::vector<Stop> stops;  // empty for a solid colour
    Vector2 from;
    Vector2 to;

    static ArtPaint Solid(Color color) { return {color, {}, {}, {}}; }
    static ArtPaint Linear(Vector2 from, Vector2 to, std::vector<Stop> stops) {
        return {Color::Black(), std::move(stops), from, to};
    }

    Color At(Vector2 p) const {
        if (stops.empty()) {
            return color;
        }
        const Vector2 axis = to - from;
        const float lengthSquared = axis.x * axis.x + axis.y * axis.y;
        const Vector2 offset = p - from;
        const float t =
            lengthSquared > 0 ? (offset.x * axis.x + offset.y * axis.y) / lengthSquared : 0;
        if (t <= stops.front().first) {
            return stops.front().second;
        }
        for (std::size_t i = 1; i < stops.size(); ++i) {
            if (t <= stops[i].first) {
                const auto& [t0, c0] = stops[i - 1];
                const auto& [t1, c1] = stops[i];
                const float k = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
                return {c0.r + (c1.r - c0.r) * k, c0.g + (c1.g - c0.g) * k,
                        c0.b + (c1.b - c0.b) * k, c0.a + (c1.a - c0.a) * k};
            }
        }
        return stops.back().second;
    }
};

}  // namespace platform
