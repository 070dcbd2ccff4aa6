#pragma once

#include <cstdint>
#include <span>

namespace platform {

// The last stage of a mix: raises the summed sound by `gain` and keeps every sample within
// `ceiling` (a share of full scale). A peak pulls the gain down at once, so nothing passes the
// ceiling; the gain then recovers over about `releaseSeconds`, so a loud moment bends instead of
// clipping. Quiet sound passes unchanged but for the gain.
class Limiter {
public:
    Limiter(double gain, double ceiling, double releaseSeconds, int sampleRate);

    // Interleaved frames of `channels` samples, changed in place; the channels of a frame share
    // one gain, so the stereo image stays where it is.
    void Process(std::span<std::int16_t> samples, int channels);
    // The share of `gain` applied to the last frame: 1 unless a peak was being held down.
    double reduction() const { return envelope_; }

private:
    double gain_;
    double ceiling_;
    double recovery_;  // share of the way back to full gain per frame
    double envelope_ = 1;
};

}  // namespace platform
