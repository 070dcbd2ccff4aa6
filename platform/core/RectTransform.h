#pragma once

#include "platform/core/Vector.h"

namespace platform {

// Points of a rectangle as fractions of its width and height from its lower left corner (y up):
// what an anchor or a pivot names.
struct RectPoint {
    static constexpr Vector2 lowerLeft{0, 0};
    static constexpr Vector2 lowerCenter{0.5f, 0};
    static constexpr Vector2 lowerRight{1, 0};
    static constexpr Vector2 middleLeft{0, 0.5f};
    static constexpr Vector2 center{0.5f, 0.5f};
    static constexpr Vector2 middleRight{1, 0.5f};
    static constexpr Vector2 upperLeft{0, 1};
    static constexpr Vector2 upperCenter{0.5f, 1};
    static constexpr Vector2 upperRight{1, 1};
};

// Distances in from the four edges of a rectangle.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Placement of a UI element inside its parent's rectangle: the anchors pick a point (or a
// stretched area) of the parent, the anchored position offsets the pivot from there, and
// `sizeDelta` is the size beyond what the anchors span. All in reference pixels.
//
// The named placements below each mean one thing, so that a screen reads as where its parts
// sit; offsets are in the parent's axes (x right, y up).
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // Anchors stretched over the whole parent, no margin.
    static RectTransform Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }
    // Stretched over the parent, `margin` in from every edge.
    static RectTransform Inset(float margin) { return Inset({margin, margin, margin, margin}); }
    static RectTransform Inset(RectOffset margins) {
        return {{0, 0},
                {1, 1},
                {0.5f, 0.5f},
                {(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2},
                {-(margins.left + margins.right), -(margins.top + margins.bottom)}};
    }
    // `size` with its own `point` `offset` from the same point of the parent: a corner in a
    // corner, an edge's middle on an edge's middle.
    static RectTransform Pinned(Vector2 point, Vector2 offset, Vector2 size) {
        return {point, point, point, offset, size};
    }
    // Pinned by the upper left corner: most parts are placed as a page is read.
    static RectTransform TopLeft(Vector2 offset, Vector2 size) {
        return Pinned(RectPoint::upperLeft, offset, size);
    }
    // `size` with its centre `offset` from the parent's `point`.
    static RectTransform CentredOn(Vector2 point, Vector2 offset, Vector2 size) {
        return {point, point, RectPoint::center, offset, size};
    }
    // `size` with its centre `offset` from the parent's centre.
    static RectTransform Centred(Vector2 offset, Vector2 size) {
        return CentredOn(RectPoint::center, offset, size);
    }
    // A strip as wide as the parent less `sideMargin` at each side, `height` high, its upper
    // edge `top` below the parent's.
    static RectTransform TopRow(float top, float height, float sideMargin = 0) {
        return TopRow(top, height, sideMargin, sideMargin);
    }
    // The same, `left` and `right` in from the parent's sides.
    static RectTransform TopRow(float top, float height, float left, float right) {
        return {{0, 1}, {1, 1}, {0.5f, 1}, {(left - right) / 2, -top}, {-(left + right), height}};
    }
    // The same along the bottom: its lower edge `bottom` above the parent's.
    static RectTransform BottomRow(float bottom, float height, float sideMargin = 0) {
        return BottomRow(bottom, height, sideMargin, sideMargin);
    }
    // The same, `left` and `right` in from the parent's sides.
    static RectTransform BottomRow(float bottom, float height, float left, float right) {
        return {{0, 0}, {1, 0}, {0.5f, 0}, {(left - right) / 2, bottom}, {-(left + right), height}};
    }
    // A strip as high as the parent less `endMargin` at each end, `width` wide, its left edge
    // `left` right of the parent's.
    static RectTransform LeftColumn(float left, float width, float endMargin = 0) {
        return LeftColumn(left, width, endMargin, endMargin);
    }
    // The same, `top` and `bottom` in from the parent's upper and lower edges.
    static RectTransform LeftColumn(float left, float width, float top, float bottom) {
        return {{0, 0}, {0, 1}, {0, 0.5f}, {left, (bottom - top) / 2}, {width, -(top + bottom)}};
    }
    // The same down the right: its right edge `right` left of the parent's.
    static RectTransform RightColumn(float right, float width, float endMargin = 0) {
        return RightColumn(right, width, endMargin, endMargin);
    }
    // The same, `top` and `bottom` in from the parent's upper and lower edges.
    static RectTransform RightColumn(float right, float width, float top, float bottom) {
        return {{1, 0}, {1, 1}, {1, 0.5f}, {-right, (bottom - top) / 2}, {width, -(top + bottom)}};
    }
};

}  // namespace platform
