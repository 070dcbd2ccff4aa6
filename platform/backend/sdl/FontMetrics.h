#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/TextMetrics.h"

namespace platform {

class FontSet;

// Text measured by laying it out in the font the window draws with, as `TextTextures` renders
// it; each text, size and width is measured once, until `kMostKept` measures are kept (texts
// that change every second, such as a timer, would otherwise pile up) and all are forgotten.
class FontMetrics : public TextMetrics {
public:
    static constexpr std::size_t kMostKept = 4096;

    explicit FontMetrics(FontSet& fonts) : fonts_(&fonts) {}

    TextExtent Measure(const std::string& text, int pixelSize, int wrapWidth) override;

private:
    using Key = std::tuple<std::string, int, int>;

    FontSet* fonts_;
    std::map<Key, TextExtent> measured_;
};

}  // namespace platform
