/*
 * Works out where a label's wrapped text lies in the window and splits it into equal line bands.
 * Of must fill the block first; LineAt then turns a window height into a line index, and
 * LineMiddle turns an index back into a height.
 */
#include "platform/ui/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextSize.h"

namespace platform {

TextBlock TextBlock::Of(const Text& label, const PlacedGraphic& placed, TextMetrics& metrics) {
    TextBlock block;
    const int wrapWidth = std::max(0, static_cast<int>(std::lround(placed.rect.w)));
    block.fontPixels =
        TextFit::PixelSize(metrics, label.text, label.fontSize * placed.pixelScale, TextSize::scale,
                           wrapWidth, static_cast<int>(std::lround(placed.rect.h)));
    const TextExtent extent = metrics.Measure(label.text, block.fontPixels, wrapWidth);
    const auto width = static_cast<float>(extent.width);
    const auto height = static_cast<float>(extent.height);
    // The space left over is shared out by the alignment's factors: text 200 wide in a rectangle
    // of 300 starts 50 in at a factor of 0.5.
    block.drawn = {
        std::round(placed.rect.x + (placed.rect.w - width) * AnchorColumn(label.alignment)),
        std::round(placed.rect.y + (placed.rect.h - height) * AnchorRow(label.alignment)), width,
        height};
    // Any one character gives the height of a line of this size.
    block.lineHeight = static_cast<float>(metrics.Measure("国", block.fontPixels, 0).height);
    return block;
}

std::optional<std::size_t> TextBlock::LineAt(float y) const {
    if (lineHeight <= 0 || y < drawn.y || y >= drawn.y + drawn.h) {
        return std::nullopt;
    }
    return static_cast<std::size_t>((y - drawn.y) / lineHeight);
}

float TextBlock::LineMiddle(std::size_t index) const {
    return drawn.y + (static_cast<float>(index) + 0.5f) * lineHeight;
}

}  // namespace platform
