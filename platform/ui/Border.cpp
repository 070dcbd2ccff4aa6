/*
 * Turns a frame into four solid rectangles on the draw list, snapped to whole pixels first; a
 * frame with no area or no opacity adds nothing.
 */
#include "platform/ui/Border.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Border::AppendTo(DrawList& list, const PixelRect& rect, float alpha, float pixelScale) const {
    Color shown = drawColor();
    shown.a *= alpha;
    const float left = std::round(rect.x);
    const float top = std::round(rect.y);
    // The far edge is rounded, not the width: x 10.4 and w 20.3 give left 10, right 31 and width
    // 21.
    const float width = std::round(rect.x + rect.w) - left;
    const float height = std::round(rect.y + rect.h) - top;
    if (shown.a <= 0 || width <= 0 || height <= 0) {
        return;
    }
    // Capping at half the size keeps opposite edges from overlapping in a tiny rectangle.
    const float edge =
        std::min({std::max(1.0f, std::round(thickness * pixelScale)), width / 2, height / 2});
    const auto add = [&](PixelRect part) {
        DrawCommand command;
        command.dest = part;
        command.color = shown;
        list.push_back(std::move(command));
    };
    add({left, top, width, edge});
    add({left, top + height - edge, width, edge});
    // The sides leave out the corners, which a translucent colour would otherwise darken by being
    // drawn twice.
    add({left, top + edge, edge, height - 2 * edge});
    add({left + width - edge, top + edge, edge, height - 2 * edge});
}

}  // namespace platform
