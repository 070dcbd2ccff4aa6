#pragma once

#include <string>

#include "platform/backend/sdl/FontMetrics.h"
#include "platform/backend/sdl/FontSet.h"
#include "platform/ui/TextMetrics.h"

namespace platform {

// The window's font and its measures without a window, for a layout taken in a headless run.
// Throws FontError when no font can show the game's texts, SdlError when SDL_ttf cannot start.
class WindowlessFontMetrics : public TextMetrics {
public:
    WindowlessFontMetrics();
    WindowlessFontMetrics(const WindowlessFontMetrics&) = delete;
    WindowlessFontMetrics& operator=(const WindowlessFontMetrics&) = delete;
    ~WindowlessFontMetrics() override;

    TextExtent Measure(const std::string& text, int pixelSize, int wrapWidth) override {
        return metrics_.Measure(text, pixelSize, wrapWidth);
    }

private:
    // SDL_ttf counts its starts, so a window's own start is unharmed by this one.
    struct TtfStart {
        TtfStart();
        ~TtfStart();
    };

    TtfStart ttf_;
    FontSet fonts_;
    FontMetrics metrics_{fonts_};
};

}  // namespace platform
