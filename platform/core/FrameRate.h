#pragma once

namespace platform {

// The most frames a second the window may run and draw, as the game asks for it (to save
// power); 0 leaves it to the display. The game's time goes by real time whatever the rate.
class FrameRate {
public:
    static inline int cap = 0;
};

}  // namespace platform
