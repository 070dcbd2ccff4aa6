/*
 * Tracks whether a clip is playing, paused or stopped and how far it has got, and passes each
 * change on to the installed device. The state advances by itself, so a source behaves the same
 * with no device. Play takes a new voice number, and Update then sends changed settings, moves the
 * position on and wraps or stops at the clip's end.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// Counts from 1, so 0 remains the number of a source that has not played yet.
AudioDevice::Voice NextVoice() {
    static AudioDevice::Voice last = 0;
    return ++last;
}

}  // namespace

AudioSource::~AudioSource() {
    if (state_ != State::Stopped) {
        if (AudioDevice* device = AudioDevice::current()) {
            device->Stop(voice_);
        }
    }
}

float AudioSource::Clamped(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip || !enabled() || !gameObject().activeInHierarchy()) {
        return;
    }
    // Ends the previous voice first, so playing again restarts the sound and does not layer a
    // second copy over it.
    Stop();
    voice_ = NextVoice();
    state_ = State::Playing;
    position_ = 0;
    sentVolume_ = Clamped(volume);
    sentLoop_ = loop;
    if (AudioDevice* device = AudioDevice::current()) {
        device->Start(voice_, clip, sentVolume_, sentLoop_);
    }
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) {
        return;
    }
    state_ = State::Stopped;
    position_ = 0;
    if (AudioDevice* device = AudioDevice::current()) {
        device->Stop(voice_);
    }
}

void AudioSource::Pause() {
    if (state_ != State::Playing) {
        return;
    }
    state_ = State::Paused;
    if (AudioDevice* device = AudioDevice::current()) {
        device->Pause(voice_);
    }
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) {
        return;
    }
    state_ = State::Playing;
    if (AudioDevice* device = AudioDevice::current()) {
        device->Resume(voice_);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

// Compares with the values last sent, so the device hears only of changes. The sent values are
// updated even without a device.
void AudioSource::SyncVolume() {
    AudioDevice* device = AudioDevice::current();
    if (const float wanted = Clamped(volume); wanted != sentVolume_) {
        sentVolume_ = wanted;
        if (device) {
            device->SetVolume(voice_, wanted);
        }
    }
    if (loop != sentLoop_) {
        sentLoop_ = loop;
        if (device) {
            device->SetLoop(voice_, loop);
        }
    }
}

void AudioSource::Update() {
    if (state_ == State::Stopped) {
        return;
    }
    // Comes before the check for playing, so a paused voice also receives a new volume or loop
    // setting.
    SyncVolume();
    if (state_ != State::Playing) {
        return;
    }
    position_ += Time::unscaledDeltaTime;
    const double length = clip->length();
    if (position_ < length) {
        return;
    }
    // A 3 second loop at position 3.2 continues at 0.2, keeping the overshoot. A clip of length 0
    // stops even when looping, since the remainder by zero is not a number.
    if (loop && length > 0) {
        position_ = std::fmod(position_, length);
    } else {
        Stop();
    }
}

}  // namespace platform
