#pragma once

#include <SDL_stdinc.h>

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Limiter.h"

struct Mix_Chunk;

namespace platform {

// Sources' voices played on SDL_mixer channels. Opens the system's sound device, or SDL's
// silent "dummy" driver where there is none, so the game runs the same everywhere. Each clip is
// converted once and freed when the clip is gone. The channels are summed with headroom and a
// limiter brings the sum to the output, so the mix never clips; a clip with a fade-in rises
// from silence when it starts. A long sound not yet synthesised (a scene's music) is made on a
// worker, which starts it once made, so the frame that asked for it is not held up. Every call
// may come from the game's thread while a worker starts its sound.
class SdlAudioDevice : public AudioDevice {
public:
    // Throws SdlError only when not even the dummy driver opens.
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume,
               bool loop) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    // SDL_mixer cannot change a playing channel's loop count: a loop switched off ends at the
    // end of its current pass; a one-shot switched to looping starts over, looping.
    void SetLoop(Voice voice, bool loop) override;

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& driver() const { return driver_; }

private:
    // A rise from silence on one channel, run by the mixer's thread.
    struct Fade {
        std::int64_t framesDone = 0;
        std::int64_t frames = 0;
        int channels = 2;
    };
    // A voice whose sound is still being made, with what was asked of it meanwhile.
    struct Waiting {
        Voice voice = 0;
        std::uint64_t ticket = 0;  // tells this start from a later one of the same voice
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    Waiting* WaitingFor(Voice voice);
    void MakeAside(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void StartMade(std::uint64_t ticket, const std::shared_ptr<const AudioClip>& clip);
    void Play(Voice voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    void StopLocked(Voice voice);

    static void FadeIn(int channel, void* stream, int bytes, void* fade);
    static void Limit(void* device, Uint8* stream, int bytes);
    void StartFade(int channel, double seconds);

    struct Sound {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void FreeUnusedChunks();
    // The channel still playing this voice, or -1 once it ended or went to another voice.
    int ChannelOf(Voice voice) const;

    std::string driver_;
    std::unordered_map<const AudioClip*, Sound> sounds_;
    struct Channel {
        Voice voice = 0;
        double clipSeconds = 0;
        bool loop = false;
        std::uint32_t startedAt = 0;  // SDL ticks
    };
    std::vector<Channel> channels_;
    std::vector<Fade> fades_;  // one per channel, never resized while the mixer runs
    int outputRate_ = AudioClip::sampleRate;
    int outputChannels_ = AudioClip::channels;
    std::unique_ptr<Limiter> limiter_;  // touched only by the mixer's thread once installed
    std::mutex mutex_;  // the bookkeeping above and below, between the game and the workers
    std::vector<Waiting> waiting_;
    std::uint64_t lastTicket_ = 0;
    bool closing_ = false;
    std::vector<std::future<void>> workers_;
};

}  // namespace platform
