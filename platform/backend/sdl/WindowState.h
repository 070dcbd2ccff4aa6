#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// A rectangle of the desktop in screen coordinates: a display's usable area.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the window was, its size out of fullscreen, and whether it filled the screen; kept
// between runs in the data folder.
struct WindowState {
    static constexpr int kSmallestSide = 320;
    static constexpr int kLargestSide = 16384;

    int x = 0;
    int y = 0;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    // The file in the data folder.
    static std::filesystem::path File();
    // The state kept in `file`; nothing when there is none or when it cannot be read (then the
    // log says why and the window opens as on a first run).
    static std::optional<WindowState> Load(const std::filesystem::path& file);
    // Replaces `file` whole or not at all; false when it cannot (logged).
    bool Save(const std::filesystem::path& file) const;

    // The window where a player can reach it: unchanged while a good part of its top edge is on
    // one of `displays`, else in the middle of the first, no bigger than it. A display that is
    // gone since the last run takes the window back to the main one.
    WindowState OnDisplays(const std::vector<ScreenArea>& displays) const;

    bool operator==(const WindowState&) const = default;
};

}  // namespace platform
