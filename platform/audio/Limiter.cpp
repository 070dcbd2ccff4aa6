/*
 * Applies a fixed gain and a moving reduction to 16-bit samples, frame by frame. The reduction is
 * kept between calls, so a stream can be processed in consecutive blocks.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

constexpr double kFullScale = 32768;

}  // namespace

// After `releaseSeconds` about 63 % of the way back to full gain is covered. With 0.1 s at 44100
// Hz each frame recovers roughly 1/4410 of the remaining gap.
Limiter::Limiter(double gain, double ceiling, double releaseSeconds, int sampleRate)
    : gain_(gain),
      ceiling_(ceiling * kFullScale),
      recovery_(1 - std::exp(-1 / (releaseSeconds * sampleRate))) {}

void Limiter::Process(std::span<std::int16_t> samples, int channels) {
    const auto frameSize = static_cast<std::size_t>(std::max(channels, 1));
    for (std::size_t frame = 0; frame + frameSize <= samples.size(); frame += frameSize) {
        const auto samplesOfFrame = samples.subspan(frame, frameSize);
        int loudest = 0;
        for (const std::int16_t sample : samplesOfFrame) {
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        // With gain 2 and ceiling 0.5 (16384), a loudest sample of 16000 is raised to 32000, so
        // `allowed` is 0.512.
        const double raised = loudest * gain_;
        const double allowed = raised > ceiling_ ? ceiling_ / raised : 1;
        // Falls at once but climbs by a share of the gap; the minimum keeps the recovery from
        // passing what this frame allows.
        envelope_ = allowed < envelope_
                        ? allowed
                        : std::min(allowed, envelope_ + (1 - envelope_) * recovery_);
        const double scale = gain_ * envelope_;
        for (std::int16_t& sample : samplesOfFrame) {
            // A ceiling of 1 lets a positive peak reach 32768, one more than 16 bits hold, hence
            // the clamp.
            sample = static_cast<std::int16_t>(std::clamp<long>(
                std::lround(sample * scale), std::numeric_limits<std::int16_t>::min(),
                std::numeric_limits<std::int16_t>::max()));
        }
    }
}

}  // namespace platform
