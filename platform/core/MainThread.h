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

    // Work handed to another thread whose results come back through Post (a platform service's
    // listener call), counted from the hand-over until that thread is done with it. A headless
    // frame ends only once its errands are done, so a run that steps time faster than the wall
    // clock sees their results at the same frame every time; a window's frame goes on.
    static void ErrandBegun();
    static void ErrandDone();
    static void WaitForErrands();
};

}  // namespace platform
