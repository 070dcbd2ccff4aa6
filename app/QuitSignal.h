#pragma once

// SIGINT and SIGTERM ask the game to end; the frame loop sees it and takes the normal quit
// path, so the game saves as when the window is closed. A second signal ends the process at
// once, for a game that hangs while quitting.
class QuitSignal {
public:
    static void Install();
    static bool Raised();
};
