#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/WindowSize.h"

namespace platform {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree.
//
// Screen space: covers the reference resolution 1920x1080 whatever its own RectTransform says,
// scaled uniformly to the window and centred (letterboxed).
// World space: the canvas object's position is its rectangle's pivot in the world; its
// RectTransform's sizeDelta is in reference pixels at 100 pixels per world unit, multiplied by
// the object's lossy scale (a 100x12 bar at scale 1 is 1 unit wide). World canvases do not
// rotate or mirror.
//
// Draw order, back to front (the same order decides which widget is on top for the pointer):
//   1. The world: sprite renderers and world canvases by (order, unit, order inside the unit).
//      A renderer or world canvas under an enabled SortingGroup belongs to the nearest group's
//      unit and takes the group's sortingOrder, then sorts by its own sortingOrder inside it;
//      one outside any group is a unit of its own with its own sortingOrder. Ties keep
//      hierarchy order (depth first, in child order).
//   2. Screen canvases above the whole world, by sortingOrder, ties in hierarchy order. A sprite
//      renderer inside a screen canvas is no part of the world: a SpriteView above it draws it.
// Inside a canvas, later in the hierarchy draws above earlier. A canvas nested inside another
// is part of it, unless `overrideSorting` makes it a unit of its own with its sortingOrder.
class Canvas : public Behaviour {
public:
    static constexpr float referenceWidth = 1920;
    static constexpr float referenceHeight = 1080;
    static constexpr float referencePixelsPerUnit = 100;
    // The UI at its smallest: the scale of the smallest window the game allows, where a label
    // of the least type size is still legible.
    static constexpr float leastScale =
        static_cast<float>(WindowSize::kLeastHeight) / referenceHeight;
    static_assert(leastScale == static_cast<float>(WindowSize::kLeastWidth) / referenceWidth,
                  "the smallest window is 16:9");

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
};

}  // namespace platform
