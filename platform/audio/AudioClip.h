#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A sound: 16-bit PCM, stereo interleaved, 44.1 kHz. Samples come from a generator run on
// first use, so a run that never plays a clip never synthesises it. Its length is known up
// front, so sources can tell when a one-shot ends without the samples.
class AudioClip {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    using Generator = std::function<std::vector<std::int16_t>()>;

    AudioClip(std::string name, double lengthSeconds, Generator generator,
              double fadeInSeconds = 0);
    AudioClip(std::string name, std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    // Seconds over which the sound rises from silence when played from its start (music
    // that opens a scene); 0 for none.
    double fadeIn() const { return fadeIn_; }
    // Interleaved left/right samples; made on first call, safe from any thread.
    const std::vector<std::int16_t>& Samples() const;
    bool generated() const { return generated_; }

private:
    std::string name_;
    double length_;
    double fadeIn_ = 0;
    Generator generator_;
    mutable std::once_flag once_;
    mutable std::vector<std::int16_t> samples_;
    mutable bool generated_ = false;
};

}  // namespace platform
