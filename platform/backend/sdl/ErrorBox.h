#pragma once

#include <string>

namespace platform {

// A message in a window of the system's own, for a player who started the game from a menu and
// has no terminal to read it in.
class ErrorBox {
public:
    ErrorBox() = delete;

    // Waits for the player to close it; false when there is no display to show it on (a dummy
    // video driver, no X server), and nothing is shown.
    static bool Show(const std::string& title, const std::string& message);
};

}  // namespace platform
