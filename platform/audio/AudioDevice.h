#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class AudioClip;

// The sound output, implemented by the backend. Each playing source is one voice. Without a
// device (headless) sources keep their state only. Called on the main thread.
class AudioDevice {
public:
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    virtual void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume,
                       bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetLoop(Voice voice, bool loop) = 0;

    // The device sources talk to; null for none. The caller keeps it alive while installed.
    static void Install(AudioDevice* device) { current_ = device; }
    static AudioDevice* current() { return current_; }

private:
    static inline AudioDevice* current_ = nullptr;
};

}  // namespace platform
