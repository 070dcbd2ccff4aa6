#pragma once

namespace platform {

// How much larger than laid out the player wants every label to read (the game's text-size
// setting). A label grows by it as far as its box has room (TextFit), so no text spills for it.
class TextSize {
public:
    static inline float scale = 1;
};

}  // namespace platform
