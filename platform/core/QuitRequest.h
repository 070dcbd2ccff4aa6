#pragma once

namespace platform {

// A process-wide request to end the program, raised from a signal handler. The frame loop sees
// it between frames; work that can take long within one frame asks it at each step and stops
// early, so that the request is heard at once and the normal quit path runs.
class QuitRequest {
public:
    // Safe in a signal handler.
    static void Raise();
    static bool Raised();
    // Forgets the request (tests).
    static void Clear();
};

}  // namespace platform
