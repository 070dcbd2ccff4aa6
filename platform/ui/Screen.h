#pragma once

namespace platform {

// The window size in pixels. The backend keeps it current; headless runs keep the reference
// size, so pointer positions in tests are reference pixels.
struct Screen {
    static inline int width = 1920;
    static inline int height = 1080;
};

}  // namespace platform
