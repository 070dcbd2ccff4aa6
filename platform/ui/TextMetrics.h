#pragma once

#include <string>

namespace platform {

// The size a label's text takes when drawn, in window pixels.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// Measures texts as the window draws them: the same font, wrapped at the same width. Each
// backend gives one, so a layout read without a window matches the window's.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // `wrapWidth` 0 breaks lines only at '\n'. An empty text takes no room.
    virtual TextExtent Measure(const std::string& text, int pixelSize, int wrapWidth) = 0;
};

}  // namespace platform
