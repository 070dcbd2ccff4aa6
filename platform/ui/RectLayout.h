#pragma once

#include <optional>

#include "platform/core/RectTransform.h"
#include "platform/core/Vector.h"
#include "platform/render/DrawCommand.h"

namespace platform {

class Camera;
class Canvas;
class GameObject;

// A rectangle in a canvas's reference pixels: (x, y) is the lower left corner, y up.
struct UiRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    friend bool operator==(const UiRect&, const UiRect&) = default;
    Vector2 center() const { return {x + w / 2, y + h / 2}; }
};

// How a canvas's reference pixels land in the window: an axis-aligned scale with y flipped.
struct CanvasMapping {
    float originX = 0;  // window x of canvas x = 0
    float originY = 0;  // window y of canvas y = 0
    float scaleX = 1;
    float scaleY = 1;

    PixelRect ToWindow(const UiRect& rect) const;
    Vector2 ToCanvas(Vector2 windowPoint) const;
};

class RectLayout {
public:
    // The child's rectangle inside its parent's: anchors pick a point or span of the parent,
    // the anchored position is the pivot's offset from the anchors' reference point (the
    // anchors interpolated by the pivot), sizeDelta is added to the span.
    static UiRect Place(const RectTransform& rect, const UiRect& parent);

    // The 16:9 part of the window that the reference resolution is scaled into: larger than the
    // window when it is smaller than the smallest one the game allows.
    static PixelRect Viewport(int windowWidth, int windowHeight);

    // The canvas's own rectangle in its reference pixels (world canvases: around the pivot).
    static UiRect CanvasRect(const Canvas& canvas);
    // Where the canvas's reference pixels lie in the window; world canvases through `camera`.
    static CanvasMapping Mapping(const Canvas& canvas, const Camera* camera, int windowWidth,
                                 int windowHeight);

    // The object's rectangle in reference pixels of its root canvas, from the current
    // RectTransforms; none when it is not under an enabled canvas.
    static std::optional<UiRect> CanvasSpaceRect(const GameObject& object);
    // The same in window pixels.
    static std::optional<PixelRect> WindowRect(const GameObject& object, int windowWidth,
                                               int windowHeight);
    // The outermost enabled canvas above or on the object: its mapping places the whole tree.
    static Canvas* RootCanvas(const GameObject& object);
};

}  // namespace platform
