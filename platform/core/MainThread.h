#pragma once

#include <functional>

namespace platform {

// Hands work from other threads (platform service callbacks) to the frame loop, which runs it
// at the start of the next frame.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted so far; called by the frame loop.
    static void RunPending();
    static bool IsMainThread();
    // Makes the calling thread the main thread.
    static void Adopt();
};

}  // namespace platform
