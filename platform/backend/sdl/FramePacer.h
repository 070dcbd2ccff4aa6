#pragma once

#include <cstdint>

namespace platform {

// Keeps the loop at a steady rate by sleeping until the next frame is due. It does not rely on
// vsync: frames that draw nothing present nothing, and the sleep still paces them.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond);

    // Paces the frames from the next wait on at this rate.
    void SetRate(int framesPerSecond);

    // Seconds since the previous call (the first call: one frame's worth).
    double BeginFrame();
    // Sleeps until the next frame is due; a loop that fell behind starts afresh, it does not
    // rush to catch up. With `wakeOnEvent` an event ends the sleep early (a slow loop must not
    // keep a restored window waiting) and the count starts afresh from there.
    void WaitForNextFrame(bool wakeOnEvent = false);

    // The desktop's refresh rate, 60 when unknown.
    static int DisplayRate();

private:
    double Now() const;

    double period_;
    double lastBegin_ = -1;
    double nextFrame_ = -1;
    std::uint64_t frequency_;
};

}  // namespace platform
