#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace platform {

// Turns the left mouse button, its moves (pressed or not), the wheel and touches into the UI's
// pointer, in window pixels, and tells it when the mouse leaves the window. One
// pointer at a time: the finger that pressed first owns it until it lifts. SDL's mouse events made
// up from touches are ignored, so a tap is not a click twice.
class SdlPointerInput {
public:
    // Whether the event was a pointer event. `width`/`height`: the window in pixels, to place
    // touches given in 0..1.
    bool Handle(const SDL_Event& event, int width, int height);

private:
    std::optional<std::int64_t> finger_;
    bool mouseDown_ = false;
};

}  // namespace platform
