#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Behaviour.h"

namespace platform {

class AudioClip;

// Plays a clip through the installed device. With playOnAwake it plays each time it becomes
// enabled and active; disabling or deactivating stops it. A one-shot stops by itself when its
// length has passed in real time. `volume` (0..1, clamped when sent) and `loop` may be set at
// any time; a change reaches the device within the frame.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    double time() const { return position_; }

    ~AudioSource() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    static float Clamped(float volume);
    void SyncVolume();

    State state_ = State::Stopped;
    AudioDevice::Voice voice_ = 0;
    double position_ = 0;
    float sentVolume_ = -1;
    bool sentLoop_ = false;
};

}  // namespace platform
