#pragma once

#include <string>
#include <vector>

#include "platform/ui/LayoutSnapshot.h"

namespace testsupport {

// What a player's eye would catch on one screen: a label whose text spills out of its box, two
// labels over each other, a widget partly outside the window, a label too small to read, a
// button that can be pressed above an open modal panel.
class LayoutCheck {
public:
    // A deliberate overlap: the two label paths (either order, '*' standing for any part of a
    // path) and why it is meant.
    struct AllowedOverlap {
        std::string first;
        std::string second;
        std::string reason;
    };

    // The smallest legible label at 1280x720; larger and smaller windows scale it.
    static constexpr float kLeastFontPixelsAt720 = 12;
    // Text measures are whole pixels; a box may fall short of them by rounding.
    static constexpr float kTolerance = 1;

    explicit LayoutCheck(std::vector<AllowedOverlap> allowed = {}) : allowed_(std::move(allowed)) {}

    // One line per fault, each naming the widget and what is wrong; empty when the screen reads.
    std::vector<std::string> Faults(const platform::LayoutSnapshot& layout) const;

private:
    bool Allowed(const std::string& first, const std::string& second) const;

    std::vector<AllowedOverlap> allowed_;
};

}  // namespace testsupport
