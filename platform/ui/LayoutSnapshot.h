#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/render/DrawCommand.h"
#include "platform/ui/TextMetrics.h"

namespace platform {

class Scene;

// Every widget that shows in the window now, back to front, with where it lies and what it
// reads: what a layout check looks at. The text of a label is measured as the window draws it,
// so a snapshot taken headless is the one a window would give.
class LayoutSnapshot {
public:
    struct Label {
        std::string text;
        float fontSize = 0;  // reference pixels
        int fontPixels = 0;  // window pixels, as drawn
        // Where the text's block lies, wrapped at the label's width and placed by its alignment
        // as the window draws it; wider or taller than the label when it spills.
        PixelRect drawn;
    };
    struct Widget {
        std::string path;
        PixelRect rect;                 // window pixels
        std::optional<PixelRect> clip;  // the part a list's view lets show
        std::optional<Label> label;
        // The button a press here reaches (its path), whether a press would reach it, and
        // whether it is disabled, so that a press only tells why.
        std::optional<std::string> button;
        bool pressable = false;
        bool refuses = false;
        // Something drawn later takes the pointer at its centre.
        bool covered = false;
        // A press on it stops here, unless something drawn later takes it first.
        bool takesPointer = false;
        // Takes the pointer over the whole window, so that what lies below can be read but not
        // pressed: a modal panel's dimming layer, a full-screen overlay.
        bool coversWindow = false;
    };

    static LayoutSnapshot Take(TextMetrics& metrics, Scene* scene = nullptr);

    int windowWidth = 0;
    int windowHeight = 0;
    float pixelScale = 1;  // window pixels per reference pixel of the UI
    std::vector<Widget> widgets;

    Json ToJson() const;
    // Throws std::runtime_error naming what is missing or of the wrong kind.
    static LayoutSnapshot FromJson(const Json& json);
};

}  // namespace platform
