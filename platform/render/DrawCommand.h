#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace platform {

// A rectangle in window pixels, origin at the top left, y down.
struct PixelRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + w && point.y >= y && point.y < y + h;
    }
    bool IsEmpty() const { return w <= 0 || h <= 0; }
    // The part both cover; empty (zero size) when they do not meet.
    PixelRect Intersection(const PixelRect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        const float right = std::min(x + w, other.x + other.w);
        const float bottom = std::min(y + h, other.y + other.h);
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

// Row by row, so an anchor's place on each axis follows from its position in the list.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Where an anchor sits across: 0 left, 0.5 centre, 1 right.
constexpr float AnchorColumn(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// Where an anchor sits down: 0 top, 0.5 middle, 1 bottom.
constexpr float AnchorRow(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}
static_assert(AnchorColumn(TextAnchor::MiddleRight) == 1 && AnchorRow(TextAnchor::LowerLeft) == 1);

// One thing to draw, in back-to-front order. A frame's list is compared with the last one, so
// the window is redrawn only when something visible changed.
struct DrawCommand {
    enum class Kind { Sprite, Fill, Text };

    Kind kind = Kind::Fill;
    PixelRect dest;
    Color color;
    std::shared_ptr<const Sprite> sprite;  // Sprite
    float rotation = 0;                    // degrees, clockwise on screen, about the pivot
    Vector2 pivot{0.5f, 0.5f};             // within dest, 0..1 from the top left
    bool flipX = false;
    bool flipY = false;
    std::optional<PixelRect> clip;
    // Text: the string wrapped and aligned inside dest.
    std::string text;
    float fontSize = 0;  // window pixels, as laid out
    // The player's text size: the text grows by it as far as dest has room (TextFit).
    float textScale = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Text: a band this many window pixels wide round the glyphs, drawn first; 0 for none.
    float outline = 0;
    Color outlineColor;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace platform
