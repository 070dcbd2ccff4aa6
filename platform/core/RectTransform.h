#pragma once

#include "platform/core/Vector.h"

namespace platform {

// Placement of a UI element inside its parent's rectangle: the anchors pick a point (or a
// stretched area) of the parent, the anchored position offsets the pivot from there, and
// `sizeDelta` is the size beyond what the anchors span. All in reference pixels.
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // Anchors stretched over the whole parent, no margin.
    static RectTransform Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }
};

}  // namespace platform
