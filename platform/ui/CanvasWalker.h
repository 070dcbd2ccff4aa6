#pragma once

#include <functional>
#include <optional>

#include "platform/render/DrawCommand.h"

namespace platform {

class Camera;
class Canvas;
class GameObject;
class Graphic;

// A graphic where its canvas puts it this frame.
struct PlacedGraphic {
    const Graphic* graphic = nullptr;
    PixelRect rect;   // window pixels
    float alpha = 1;  // product of the CanvasGroups above
    bool blocksRaycasts = true;
    float pixelScale = 1;  // window pixels per reference pixel
    // The RectMasks above it: only this part of the window shows it and takes the pointer.
    std::optional<PixelRect> clip;
};

// Visits a canvas's enabled graphics on active objects in hierarchy order (back to front),
// skipping nested canvases that sort on their own, graphics wholly outside their RectMasks and
// the cells a scroll view's mask hides (ScrollRect::Hides).
// On the way it runs the layout groups, fits scroll views to their content, moves slider fills
// and links selectables to the graphics they tint.
class CanvasWalker {
public:
    using Visitor = std::function<void(const PlacedGraphic&)>;

    static void Walk(Canvas& canvas, const Camera* camera, int windowWidth, int windowHeight,
                     const Visitor& visit);
};

}  // namespace platform
