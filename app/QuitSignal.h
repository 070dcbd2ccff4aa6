#pragma once

// SIGINT and SIGTERM ask the game to end (platform::QuitRequest); the frame loop sees it and
// takes the normal quit path, so the game saves as when the window is closed, and long work
// within a frame stops early to let it. A second signal ends the process at once, for a game
// that hangs while quitting.
class QuitSignal {
public:
    static void Install();
    static bool Raised();
};
