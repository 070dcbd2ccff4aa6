/*
 * Plays voices on SDL_mixer channels, with three kinds of thread at work. The game's thread calls
 * Start, Stop and the other controls; workers prepare long clips and then call StartMade; the
 * mixer's thread runs FadeIn and Limit. The first two share the tables under mutex_, while the
 * mixer's callbacks take no lock and rely on their data being set up before they are registered. A
 * started clip goes through ChunkFor, gets a free channel in Play and is recorded in channels_ so
 * that later calls can find it by voice.
 */
#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/SdlError.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr int kChannels = 32;
constexpr int kChunkBytes = 2048;
// Clips enter the mixer at a quarter of their level, so SDL_mixer's sum of all channels stays
// within 16 bits however many sound at once; the limiter gives the level back.
constexpr double kHeadroom = 0.25;
// The mix as heard: twice what the sources ask for, since music plays at a third of its
// source's volume; peaks held at -1 dBFS.
constexpr double kMasterGain = 2;
constexpr double kCeiling = 0.89;
constexpr double kLimiterRelease = 0.15;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(AudioClip::sampleRate, AUDIO_S16SYS, AudioClip::channels, kChunkBytes) != 0) {
        // Undoes the first step, so that the constructor's second attempt initialises audio afresh
        // and picks up the new driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// A RIFF/WAVE image of the clip, so SDL_mixer converts it to whatever the device opened with.
std::vector<Uint8> WaveFile(const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    const Uint32 rate = AudioClip::sampleRate;
    const Uint16 channels = AudioClip::channels;
    const Uint16 blockAlign = channels * sizeof(std::int16_t);
    const Uint32 byteRate = rate * blockAlign;
    std::vector<Uint8> file;
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format block and 8 for the data
    // block's head. The RIFF size leaves out its own first 8 bytes, hence 36 plus the data below.
    file.reserve(44 + dataBytes);
    auto text = [&](const char* chars) { file.insert(file.end(), chars, chars + 4); };
    auto little = [&](Uint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.push_back(static_cast<Uint8>(value >> (8 * i)));
        }
    };
    text("RIFF");
    little(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    little(16, 4);
    little(1, 2);  // PCM
    little(channels, 2);
    little(rate, 4);
    little(byteRate, 4);
    little(blockAlign, 2);
    little(16, 2);
    text("data");
    little(dataBytes, 4);
    for (const std::int16_t sample : samples) {
        // Going through Uint16 keeps the two's complement bits: a sample of -400 becomes -100, or
        // 0xFF9C, and is written as 9C FF.
        little(static_cast<Uint16>(static_cast<std::int16_t>(std::lround(sample * kHeadroom))), 2);
    }
    return file;
}

// Shorter sounds (clicks, hits) are made at once: they must sound on the frame they are asked for.
constexpr double kMadeAsideFromSeconds = 1;

int MixerVolume(float volume) {
    // Adding a half rounds to the nearest step: with SDL_mixer's maximum of 128, a volume of 0.3
    // gives 38.4 and so 38. Volumes outside 0 to 1 are clamped first.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (!OpenMixer()) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() +
                     "); the game plays silently");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!OpenMixer()) {
            throw SdlError::Last("Not even silent sound output can be opened");
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver != nullptr ? driver : "";
    // Sized by what the mixer really allocated, and before anything plays: the mixer is later
    // given pointers into fades_, which a resize would leave dangling.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
    fades_.resize(channels_.size());
    Uint16 format = 0;
    Mix_QuerySpec(&outputRate_, &format, &outputChannels_);
    if (format != AUDIO_S16SYS) {
        Log::Warning("The sound device did not open with 16-bit samples; the mix is not limited");
        return;
    }
    // The gain is 2 / 0.25 = 8: a factor of 4 undoes the headroom and 2 is the master gain. The
    // limiter must exist before the hook is set, as the mixer's thread may call Limit at once.
    limiter_ =
        std::make_unique<Limiter>(kMasterGain / kHeadroom, kCeiling, kLimiterRelease, outputRate_);
    Mix_SetPostMix(&SdlAudioDevice::Limit, this);
}

SdlAudioDevice::~SdlAudioDevice() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    // A worker still making its sound finishes it, then finds there is nothing to start.
    for (auto& worker : workers_) {
        // Waits without holding mutex_, because a worker needs it in StartMade to see closing_ and
        // finish.
        worker.wait();
    }
    // The hook goes first, so Limit is no longer called on this object; channels are halted before
    // their chunks are freed, and the device closes last.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, sound] : sounds_) {
        Mix_FreeChunk(sound.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs with mutex_ held. The key is the clip's bare address, which a new clip may reuse after an
// old one is gone, so a hit counts only if the weak pointer still leads to this very clip.
Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = sounds_.find(clip.get());
    if (found != sounds_.end() && found->second.clip.lock() == clip) {
        return found->second.chunk;
    }
    // Clears out dead entries before the insertion below, which could otherwise overwrite one at
    // the same address and leak its chunk.
    FreeUnusedChunks();
    const std::vector<Uint8> wave = WaveFile(clip->Samples());
    // The chunk holds its own converted samples, so `wave` may go out of scope; the final 1 makes
    // SDL_mixer close the memory stream.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    if (chunk == nullptr) {
        Log::Warning("The sound \"" + clip->name() + "\" cannot be played: " + Mix_GetError());
        return nullptr;
    }
    sounds_[clip.get()] = Sound{clip, chunk};
    return chunk;
}

void SdlAudioDevice::FreeUnusedChunks() {
    std::erase_if(sounds_, [this](const auto& item) {
        if (!item.second.clip.expired()) {
            return false;
        }
        // A channel must not go on reading a freed chunk. A sound whose clip is gone is therefore
        // cut off here, even in the middle of playing.
        for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
            if (Mix_GetChunk(channel) == item.second.chunk) {
                Mix_HaltChannel(channel);
            }
        }
        Mix_FreeChunk(item.second.chunk);
        return true;
    });
}

// Voice 0 marks an unused entry and is never found. Entries of ended voices stay in the table, but
// Play takes the lowest free channel, so a restarted voice lands at or before its old entry and is
// found first. Mix_Playing also counts paused channels, which lets Resume find them.
int SdlAudioDevice::ChannelOf(Voice voice) const {
    const auto found =
        std::find_if(channels_.begin(), channels_.end(),
                     [voice](const Channel& channel) { return channel.voice == voice; });
    if (voice == 0 || found == channels_.end()) {
        return -1;
    }
    const auto channel = static_cast<int>(found - channels_.begin());
    return Mix_Playing(channel) != 0 ? channel : -1;
}

void SdlAudioDevice::Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume,
                           bool loop) {
    std::lock_guard lock(mutex_);
    // Whatever the voice had playing or waiting ends first, so starting with a null clip simply
    // stops it.
    StopLocked(voice);
    if (!clip) {
        return;
    }
    // A 0.2 s click plays at once, as does a long clip already generated; a 60 s clip not yet
    // generated goes to a worker.
    if (!clip->generated() && clip->length() >= kMadeAsideFromSeconds) {
        MakeAside(voice, std::move(clip), volume, loop);
        return;
    }
    Play(voice, clip, volume, loop);
}

namespace {

bool Finished(const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void SdlAudioDevice::MakeAside(Voice voice, std::shared_ptr<const AudioClip> clip, float volume,
                               bool loop) {
    // Destroying a future from std::async blocks until its task ends, so only finished ones are
    // dropped here.
    std::erase_if(workers_, Finished);
    // If a voice is started twice while its clips are being made, the starts get tickets 1 and 2.
    // Start has removed entry 1 by then, so the first worker finds nothing to play.
    const std::uint64_t ticket = ++lastTicket_;
    waiting_.push_back({voice, ticket, volume, loop, false});
    workers_.push_back(std::async(std::launch::async, [this, ticket, clip = std::move(clip)] {
        // Runs outside mutex_, so other sound calls are not held up by it. The captured pointer
        // keeps the clip alive meanwhile.
        clip->Samples();
        StartMade(ticket, clip);
    }));
}

// On the worker that made the sound: the voice starts as it was last asked to, unless it was
// stopped or started again meanwhile.
void SdlAudioDevice::StartMade(std::uint64_t ticket, const std::shared_ptr<const AudioClip>& clip) {
    std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(waiting_, ticket, &Waiting::ticket);
    if (closing_ || found == waiting_.end()) {
        return;
    }
    // Copied because the erase invalidates `found`.
    const Waiting waiting = *found;
    waiting_.erase(found);
    Play(waiting.voice, clip, waiting.volume, waiting.loop);
    // Play starts the channel running, so a pause asked for meanwhile is applied afterwards. The
    // channel is -1 if the sound was dropped.
    if (const int channel = ChannelOf(waiting.voice); channel >= 0 && waiting.paused) {
        Mix_Pause(channel);
    }
}

// The pointer holds only while mutex_ is held and waiting_ is unchanged. A voice has at most one
// entry, since Start removes the earlier one.
SdlAudioDevice::Waiting* SdlAudioDevice::WaitingFor(Voice voice) {
    const auto found = std::ranges::find(waiting_, voice, &Waiting::voice);
    return found == waiting_.end() ? nullptr : &*found;
}

void SdlAudioDevice::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                          bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return;
    }
    // The channel is chosen and set up before it plays: the mixer may run in between.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        Log::Debug("Every sound channel is busy; a sound was dropped");
        return;
    }
    Mix_Volume(channel, MixerVolume(volume));
    // Removes a fade left from the channel's previous sound before StartFade rewrites the same
    // Fade object.
    Mix_UnregisterAllEffects(channel);
    if (clip->fadeIn() > 0) {
        StartFade(channel, clip->fadeIn());
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        Log::Debug(std::string("A sound could not be played: ") + Mix_GetError());
        return;
    }
    channels_[static_cast<std::size_t>(channel)] =
        Channel{voice, clip->length(), loop, SDL_GetTicks()};
}

// The channel has no effect yet, so the mixer's thread does not see the fade until it is
// registered.
void SdlAudioDevice::StartFade(int channel, double seconds) {
    Fade& fade = fades_[static_cast<std::size_t>(channel)];
    // Half a second at 44100 Hz gives 22050 frames. The minimum of 1 keeps FadeIn from dividing by
    // zero.
    fade = Fade{0, std::max<std::int64_t>(1, std::llround(seconds * outputRate_)), outputChannels_};
    Mix_RegisterEffect(channel, &SdlAudioDevice::FadeIn, nullptr, &fade);
}

// Rises with the square of the time, which the ear hears as an even swell.
void SdlAudioDevice::FadeIn(int, void* stream, int bytes, void* state) {
    Fade& fade = *static_cast<Fade*>(state);
    const std::span samples(static_cast<std::int16_t*>(stream),
                            static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    for (std::size_t at = 0; at < samples.size(); ++at) {
        if (fade.framesDone >= fade.frames) {
            return;
        }
        // Halfway through, the share is 0.5 and the sample keeps a quarter of its level. The count
        // moves on after a frame's last channel, so left and right get the same share.
        const double share = static_cast<double>(fade.framesDone) / fade.frames;
        samples[at] = static_cast<std::int16_t>(std::lround(samples[at] * share * share));
        if ((at + 1) % static_cast<std::size_t>(fade.channels) == 0) {
            ++fade.framesDone;
        }
    }
}

// Called on the mixer's thread with the finished sum, which the limiter changes in place.
void SdlAudioDevice::Limit(void* device, Uint8* stream, int bytes) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    self.limiter_->Process(std::span(reinterpret_cast<std::int16_t*>(stream),
                                     static_cast<std::size_t>(bytes) / sizeof(std::int16_t)),
                           self.outputChannels_);
}

void SdlAudioDevice::Stop(Voice voice) {
    std::lock_guard lock(mutex_);
    StopLocked(voice);
}

// The caller must hold mutex_, which cannot be locked twice by one thread; Start uses this instead
// of Stop for that reason. Removing the waiting entry cancels a sound still being made.
void SdlAudioDevice::StopLocked(Voice voice) {
    std::erase_if(waiting_, [voice](const Waiting& waiting) { return waiting.voice == voice; });
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)] = Channel{};
    }
}

void SdlAudioDevice::Pause(Voice voice) {
    std::lock_guard lock(mutex_);
    // While the sound is being made there is no channel to pause, so the wish is noted for
    // StartMade to apply.
    if (Waiting* waiting = WaitingFor(voice)) {
        waiting->paused = true;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlAudioDevice::Resume(Voice voice) {
    std::lock_guard lock(mutex_);
    if (Waiting* waiting = WaitingFor(voice)) {
        waiting->paused = false;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Waiting* waiting = WaitingFor(voice)) {
        waiting->volume = volume;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void SdlAudioDevice::SetLoop(Voice voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Waiting* waiting = WaitingFor(voice)) {
        waiting->loop = loop;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    Channel& playing = channels_[static_cast<std::size_t>(channel)];
    if (playing.loop == loop) {
        return;
    }
    playing.loop = loop;
    if (loop) {
        // Playing on the same channel replaces the current pass, and also clears an expiry left by
        // an earlier switch to one-shot.
        Mix_PlayChannel(channel, Mix_GetChunk(channel), -1);
        playing.startedAt = SDL_GetTicks();
        return;
    }
    const auto length = static_cast<Uint32>(playing.clipSeconds * 1000);
    // A 3 s clip switched off 7.5 s after its start is 7500 % 3000 = 1500 ms into its pass, so it
    // expires in another 1500 ms. The check on length avoids a remainder by zero for clips under a
    // millisecond.
    const Uint32 intoPass = length > 0 ? (SDL_GetTicks() - playing.startedAt) % length : 0;
    Mix_ExpireChannel(channel, static_cast<int>(length - intoPass));
}

}  // namespace platform
