/*
 * Keeps the window's place in a JSON file and fits a stored place to the displays now connected.
 * Load has Parse check the values and yields either a complete state or none; Save writes the same
 * five keys. Load does not look at the displays, so OnDisplays is a separate step for the caller.
 * Failures to read or write are logged and show in the return value.
 */
#include "platform/backend/sdl/WindowState.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/TextFile.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

// How much of the window's top edge must lie on a display for a player to grab it.
constexpr int kGripWidth = 100;
constexpr int kGripHeight = 32;

// Negative when the two ranges lie apart, by the size of the gap.
int Overlap(int start, int length, int otherStart, int otherLength) {
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

// The strip is as high as the overlap asked for, so all of it must be on the display: a y of -1 on
// a display starting at 0 leaves 31 and fails. At x 1900 on a display 1920 wide only 20 columns
// show, which fails too.
bool Reachable(const WindowState& window, const ScreenArea& display) {
    return Overlap(window.x, window.width, display.x, display.width) >= kGripWidth &&
           Overlap(window.y, kGripHeight, display.y, display.height) >= kGripHeight;
}

// The whole number under `key` when it lies in [-limit, limit] and is at least `least`.
std::optional<int> Whole(const nlohmann::json& json, const char* key, std::int64_t least,
                         std::int64_t limit) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    // Read in 64 bits, so that the range is checked before the value is narrowed to int.
    const auto value = found->get<std::int64_t>();
    if (value < std::max(least, -limit) || value > limit) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<WindowState> Parse(const nlohmann::json& json, std::string& reason) {
    // A place far beyond any desktop is as good as lost; the sides are checked plainly.
    constexpr std::int64_t far = 4 * WindowState::kLargestSide;
    constexpr std::int64_t side = WindowState::kLargestSide;
    const auto x = Whole(json, "x", -far, far);
    const auto y = Whole(json, "y", -far, far);
    const auto width = Whole(json, "width", WindowState::kSmallestSide, side);
    const auto height = Whole(json, "height", WindowState::kSmallestSide, side);
    const auto fullscreen = json.find("fullscreen");
    if (!x || !y || !width || !height || fullscreen == json.end() || !fullscreen->is_boolean()) {
        reason = "it needs whole numbers x, y, width and height (sides from " +
                 std::to_string(WindowState::kSmallestSide) + " to " + std::to_string(side) +
                 ") and fullscreen true or false";
        return std::nullopt;
    }
    return WindowState{*x, *y, *width, *height, fullscreen->get<bool>()};
}

}  // namespace

std::filesystem::path WindowState::File() {
    return DataFolder::Get() / "window.json";
}

std::optional<WindowState> WindowState::Load(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is no fault and gives no warning; an error while looking is treated the same
    // way.
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    std::string reason;
    std::optional<WindowState> state;
    if (const auto json = SettingsFile::Read(file, reason)) {
        state = Parse(*json, reason);
    }
    if (!state) {
        Log::Warning("The window's place in " + Utf8FromPath(file) + " was not read (" + reason +
                     "); the window opens in the middle of the screen");
    }
    return state;
}

bool WindowState::Save(const std::filesystem::path& file) const {
    // The ordered kind writes the keys in the order they are set here instead of sorting them.
    nlohmann::ordered_json json;
    json["x"] = x;
    json["y"] = y;
    json["width"] = width;
    json["height"] = height;
    json["fullscreen"] = fullscreen;
    std::string reason;
    if (!TextFile::Replace(file, json.dump(2) + "\n", &reason)) {
        Log::Warning("The window's place cannot be kept in " + Utf8FromPath(file) + ": " + reason);
        return false;
    }
    return true;
}

WindowState WindowState::OnDisplays(const std::vector<ScreenArea>& displays) const {
    // With no displays known there is nothing to judge by, so the place stays as it is.
    if (displays.empty() || std::ranges::any_of(displays, [this](const ScreenArea& display) {
            return Reachable(*this, display);
        })) {
        return *this;
    }
    const ScreenArea& main = displays.front();
    WindowState placed = *this;
    // The lower bound gives way on a display smaller than kSmallestSide, since std::clamp needs
    // its bounds in order.
    placed.width = std::clamp(width, std::min(kSmallestSide, main.width), main.width);
    placed.height = std::clamp(height, std::min(kSmallestSide, main.height), main.height);
    // Centred on the main display: 1280 wide on 1920 starts 320 from its left edge.
    placed.x = main.x + (main.width - placed.width) / 2;
    placed.y = main.y + (main.height - placed.height) / 2;
    return placed;
}

}  // namespace platform
