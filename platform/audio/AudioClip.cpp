/*
 * Keeps a sound's samples, either handed over complete or made by a generator on the first
 * request.
 */
#include "platform/audio/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string name, double lengthSeconds, Generator generator,
                     double fadeInSeconds)
    : name_(std::move(name)),
      length_(lengthSeconds),
      fadeIn_(fadeInSeconds),
      generator_(std::move(generator)) {}

// 88200 values make one second. The length is worked out before the samples are moved away,
// because `length_` is declared before `samples_`.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      length_(static_cast<double>(samples.size()) / (sampleRate * channels)),
      samples_(std::move(samples)),
      generated_(true) {}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    // Threads arriving during generation wait for it. If the generator throws, the next call tries
    // again.
    std::call_once(once_, [this] {
        if (!generated_ && generator_) {
            samples_ = generator_();
        }
        generated_ = true;
    });
    return samples_;
}

}  // namespace platform
