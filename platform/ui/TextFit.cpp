#include "platform/ui/TextFit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// What the text may take at a larger size: its box, or the room it spills into already.
struct Room {
    int width;
    int height;
    // At its laid-out size the box breaks none of its lines: a larger size may not either.
    bool keepsLines;
};

// Wrapping in the box breaks none of the text's own lines.
bool KeepsLines(TextMetrics& metrics, const std::string& text, int pixels,
                const TextExtent& wrapped) {
    return wrapped.height <= metrics.Measure(text, pixels, 0).height;
}

bool Fits(TextMetrics& metrics, const std::string& text, int pixels, int boxWidth,
          const Room& room) {
    const TextExtent wrapped = metrics.Measure(text, pixels, boxWidth);
    return wrapped.width <= room.width && wrapped.height <= room.height &&
           (!room.keepsLines || KeepsLines(metrics, text, pixels, wrapped));
}

}  // namespace

int TextFit::PixelSize(TextMetrics& metrics, const std::string& text, float laidOut, float scale,
                       int boxWidth, int boxHeight) {
    const auto least = static_cast<int>(std::lround(laidOut));
    const auto wanted = static_cast<int>(std::lround(laidOut * scale));
    if (wanted <= least || text.empty() || boxWidth <= 0) {
        return least;
    }
    const TextExtent wrapped = metrics.Measure(text, least, boxWidth);
    const Room room{std::max(boxWidth, wrapped.width), std::max(boxHeight, wrapped.height),
                    KeepsLines(metrics, text, least, wrapped)};
    // The largest size that fits: sizes above one that does not fit do not either.
    int fits = least;
    int above = wanted + 1;
    while (above - fits > 1) {
        const int middle = fits + (above - fits) / 2;
        (Fits(metrics, text, middle, boxWidth, room) ? fits : above) = middle;
    }
    return fits;
}

}  // namespace platform
