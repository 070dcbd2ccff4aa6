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
    virtual ~TextMetrics() {
        if (loaded_ == this) {
            loaded_ = nullptr;
        }
    }

    // `wrapWidth` 0 breaks lines only at '\n'. An empty text takes no room.
    virtual TextExtent Measure(const std::string& text, int pixelSize, int wrapWidth) = 0;

    // The measures of the font the window draws with, while a backend holds them (the window's;
    // a headless run's once something asked for them), kept current by the backend as Screen
    // keeps the window's size; null where no font is loaded.
    static TextMetrics* Loaded() { return loaded_; }
    // These measures are the window's until they are destroyed.
    void MakeLoaded() { loaded_ = this; }

private:
    static inline TextMetrics* loaded_ = nullptr;
};

}  // namespace platform
