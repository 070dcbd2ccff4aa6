#pragma once

#include <string>

#include "platform/ui/TextMetrics.h"

namespace platform {

// The pixel size a label is drawn at: the size it was laid out for, grown by the player's text
// size as far as its box has room. A grown text stays inside the box (or within what it already
// takes when it spills at its laid-out size) and is broken into no more lines than there, so a
// one-line caption never wraps for being larger.
class TextFit {
public:
    // `laidOut` is the label's size in window pixels, `scale` the text size asked for; the box
    // is the label's rectangle, in window pixels too.
    static int PixelSize(TextMetrics& metrics, const std::string& text, float laidOut, float scale,
                         int boxWidth, int boxHeight);
};

}  // namespace platform
