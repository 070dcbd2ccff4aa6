/*
 * Reads a window size written as width, 'x' and height, and gives nothing unless both sides are
 * whole numbers within their own bounds.
 */
#include "platform/ui/WindowSize.h"

#include <charconv>

namespace platform {

namespace {

std::optional<int> ReadSide(std::string_view text, int least, int most) {
    int side = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    // Parsing stops after the digits, so "1280px" leaves `stop` short of the end and is refused; a
    // number too large for int sets `error`.
    if (text.empty() || error != std::errc() || stop != end || side < least || side > most) {
        return std::nullopt;
    }
    return side;
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
    // The first 'x' splits the text, so "1280x720x2" leaves "720x2" as the height, which ReadSide
    // refuses.
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ReadSide(text.substr(0, cross), kLeastWidth, kMostWidth);
    const auto height = ReadSide(text.substr(cross + 1), kLeastHeight, kMostHeight);
    if (!width || !height) {
        return std::nullopt;
    }
    return WindowSize{*width, *height};
}

std::string WindowSize::Expected() {
    return "a size in whole pixels from " + std::to_string(kLeastWidth) + "x" +
           std::to_string(kLeastHeight) + " to " + std::to_string(kMostWidth) + "x" +
           std::to_string(kMostHeight);
}

}  // namespace platform
