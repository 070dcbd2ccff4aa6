#pragma once

#include <cstddef>
#include <optional>

#include "platform/render/DrawCommand.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/TextMetrics.h"

namespace platform {

class Text;

// Where a label's text is drawn in its rectangle, as the window draws it: with the window's font,
// grown by the player's text size as far as its box has room (TextFit), wrapped at the box's
// width and placed by the label's alignment. Window pixels.
struct TextBlock {
    int fontPixels = 0;
    PixelRect drawn;
    float lineHeight = 0;

    static TextBlock Of(const Text& label, const PlacedGraphic& placed, TextMetrics& metrics);

    // The line (from 0) at height `y`; none above or below the text.
    std::optional<std::size_t> LineAt(float y) const;
    // The height of the middle of line `index`.
    float LineMiddle(std::size_t index) const;
};

}  // namespace platform
