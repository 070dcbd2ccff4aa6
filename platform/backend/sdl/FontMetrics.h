#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/ui/TextMetrics.h"

namespace platform {

class FontSet;

// Text measured by laying it out in the font the window draws with, as `TextTextures` renders
// it; each text, size and width is measured once.
class FontMetrics : public TextMetrics {
public:
    explicit FontMetrics(FontSet& fonts) : fonts_(&fonts) {}

    TextExtent Measure(const std::string& text, int pixelSize, int wrapWidth) override;

private:
    using Key = std::tuple<std::string, int, int>;

    FontSet* fonts_;
    std::map<Key, TextExtent> measured_;
};

}  // namespace platform
