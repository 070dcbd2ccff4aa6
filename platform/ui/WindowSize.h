#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A window's size in pixels, as a player or a script writes it: "1280x720".
struct WindowSize {
    int width = 0;
    int height = 0;

    // From the smallest window the game allows, where its least type size still reads, to an
    // 8K screen.
    static constexpr int kLeastWidth = 800;
    static constexpr int kLeastHeight = 450;
    static constexpr int kMostWidth = 7680;
    static constexpr int kMostHeight = 4320;

    // Whole pixels within those bounds, or nothing.
    static std::optional<WindowSize> Parse(std::string_view text);
    // What Parse takes, for an error message.
    static std::string Expected();
};

}  // namespace platform
