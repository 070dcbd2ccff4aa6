#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/resources/Resources.h"

namespace platform {

namespace {

constexpr double kRate = AudioClip::sampleRate;
// An exponential decay falls to about 2 % of its height in `decay` seconds.
constexpr double kDecaySpeed = 4.0;
constexpr double kHighestCutoff = 18000;
constexpr double kSilent = 1e-4;

// One cycle of a sum of harmonics, read with linear interpolation.
class WaveTable {
public:
    static constexpr int kSize = 4096;

    explicit WaveTable(const std::vector<std::pair<double, double>>& harmonics)
        : values_(kSize + 1, 0) {
        for (int i = 0; i <= kSize; ++i) {
            double value = 0;
            for (const auto& [ratio, amplitude] : harmonics) {
                value += amplitude * std::sin(2 * std::numbers::pi * ratio * i / kSize);
            }
            values_[i] = static_cast<float>(value);
        }
    }
    // `phase` in [0, 1).
    float operator()(double phase) const {
        const double position = phase * kSize;
        const int index = static_cast<int>(position);
        const float fraction = static_cast<float>(position - index);
        return values_[index] + (values_[index + 1] - values_[index]) * fraction;
    }

private:
    std::vector<float> values_;
};

const WaveTable& Sine() {
    static const WaveTable table({{1.0, 1.0}});
    return table;
}

bool AllHarmonic(const std::vector<std::pair<double, double>>& partials) {
    return std::ranges::all_of(partials, [](const auto& partial) {
        return partial.first >= 1 && partial.first <= 64 &&
               partial.first == std::floor(partial.first);
    });
}

struct Filter {
    enum class Type { None, LowPass, BandPass, HighPass };
    Type type = Type::None;
    double from = 1000;
    double to = 1000;
    double q = 0.7;
};

struct Voice {
    std::vector<std::pair<double, double>> partials;  // frequency ratio, amplitude
    double noise = 0;
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0;
    double release = 0.05;
    double pitchFrom = 1;  // frequency ratio at the start, gliding to 1 over pitchTime
    double pitchTime = 0;
    double detuneCents = 0;  // a second, detuned copy of every partial
    double vibratoRate = 0;
    double vibratoCents = 0;
    double pan = 0;
    double gain = 1;
    Filter filter;
    // The partials in one table when they are all whole harmonics: one lookup per sample.
    std::shared_ptr<const WaveTable> wave;
};

struct Note {
    const Voice* voice = nullptr;
    double start = 0;  // seconds
    double length = 0;
    double frequency = 0;
    double velocity = 1;
};

struct Echo {
    double seconds = 0;
    double feedback = 0;
    double mix = 0;
};

struct Recipe {
    double length = 0;
    bool loop = false;
    double peak = 0.9;
    Echo echo;
    std::map<std::string, Voice, std::less<>> voices;
    std::vector<Note> notes;
};

// Deterministic white noise, so a clip sounds the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Topology-preserving state-variable filter: stable at any cutoff, cheap to sweep.
class SweptFilter {
public:
    explicit SweptFilter(const Filter& filter) : filter_(filter) { Tune(filter.from); }

    double Process(double input, double sweep) {
        if (filter_.from != filter_.to) {
            Tune(filter_.from + (filter_.to - filter_.from) * sweep);
        }
        const double v3 = input - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (filter_.type) {
            case Filter::Type::LowPass:
                return v2;
            case Filter::Type::BandPass:
                return v1;
            case Filter::Type::HighPass:
                return input - k_ * v1 - v2;
            case Filter::Type::None:
                break;
        }
        return input;
    }

private:
    void Tune(double cutoff) {
        const double g =
            std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, kHighestCutoff) / kRate);
        k_ = 1 / std::max(filter_.q, 0.05);
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    Filter filter_;
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// ---- reading the recipe ----

[[noreturn]] void Fail(std::string_view where, const std::string& problem) {
    throw SynthError(std::string(where) + ": " + problem);
}

double Number(const Json& object, const char* key, double fallback, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        Fail(where, std::string("\"") + key + "\" must be a number");
    }
    return found->get<double>();
}

double PositiveNumber(const Json& object, const char* key, double fallback,
                      std::string_view where) {
    const double value = Number(object, key, fallback, where);
    if (!(value > 0) || !std::isfinite(value)) {
        Fail(where, std::string("\"") + key + "\" must be a positive number");
    }
    return value;
}

Filter::Type FilterType(const std::string& name, std::string_view where) {
    if (name == "lowpass") {
        return Filter::Type::LowPass;
    }
    if (name == "bandpass") {
        return Filter::Type::BandPass;
    }
    if (name == "highpass") {
        return Filter::Type::HighPass;
    }
    Fail(where, "filter type \"" + name + "\" is none of lowpass, bandpass, highpass");
}

Voice ReadVoice(const Json& json, std::string_view where) {
    if (!json.is_object()) {
        Fail(where, "a voice must be an object");
    }
    Voice voice;
    if (const auto partials = json.find("partials"); partials != json.end()) {
        if (!partials->is_array()) {
            Fail(where, "\"partials\" must be a list of [ratio, amplitude]");
        }
        for (const Json& partial : *partials) {
            if (!partial.is_array() || partial.size() != 2 || !partial[0].is_number() ||
                !partial[1].is_number()) {
                Fail(where, "each partial must be [ratio, amplitude]");
            }
            voice.partials.emplace_back(partial[0].get<double>(), partial[1].get<double>());
        }
    } else if (!json.contains("noise")) {
        voice.partials = {{1.0, 1.0}};
    }
    if (!voice.partials.empty() && AllHarmonic(voice.partials)) {
        voice.wave = std::make_shared<const WaveTable>(voice.partials);
    }
    voice.noise = Number(json, "noise", 0, where);
    voice.attack = std::max(0.0, Number(json, "attack", voice.attack, where));
    voice.decay = PositiveNumber(json, "decay", voice.decay, where);
    voice.sustain = std::clamp(Number(json, "sustain", 0, where), 0.0, 1.0);
    voice.release = std::max(0.0, Number(json, "release", voice.release, where));
    voice.pitchFrom = PositiveNumber(json, "pitchFrom", 1, where);
    voice.pitchTime = std::max(0.0, Number(json, "pitchTime", 0, where));
    voice.detuneCents = Number(json, "detune", 0, where);
    voice.vibratoRate = Number(json, "vibratoRate", 0, where);
    voice.vibratoCents = Number(json, "vibrato", 0, where);
    voice.pan = std::clamp(Number(json, "pan", 0, where), -1.0, 1.0);
    voice.gain = Number(json, "gain", 1, where);
    if (const auto filter = json.find("filter"); filter != json.end()) {
        if (!filter->is_object() || !filter->contains("type") || !(*filter)["type"].is_string()) {
            Fail(where, "\"filter\" needs a \"type\"");
        }
        voice.filter.type = FilterType((*filter)["type"].get<std::string>(), where);
        voice.filter.from = PositiveNumber(*filter, "from", 1000, where);
        voice.filter.to = PositiveNumber(*filter, "to", voice.filter.from, where);
        voice.filter.q = PositiveNumber(*filter, "q", 0.7, where);
    }
    return voice;
}

// Reads the parts of a recipe into notes, with times in beats (seconds when it has no tempo).
class PartReader {
public:
    PartReader(Recipe& recipe, double secondsPerBeat, double beatsPerBar)
        : recipe_(recipe), secondsPerBeat_(secondsPerBeat), beatsPerBar_(beatsPerBar) {}

    void Read(const Json& part, std::string_view where) {
        if (!part.is_object() || !part.contains("voice") || !part["voice"].is_string()) {
            Fail(where, "a part needs the name of its \"voice\"");
        }
        const std::string name = part["voice"].get<std::string>();
        const auto voice = recipe_.voices.find(name);
        if (voice == recipe_.voices.end()) {
            Fail(where, "there is no voice \"" + name + "\"");
        }
        voice_ = &voice->second;
        velocity_ = Number(part, "velocity", 1, where);
        const double at = Number(part, "at", 0, where);
        const int repeat = static_cast<int>(PositiveNumber(part, "repeat", 1, where));
        double beat = at;
        for (int round = 0; round < repeat; ++round) {
            beat = ReadOnce(part, beat, where);
        }
    }

private:
    // Adds the part's notes from `beat` on and returns where they end.
    double ReadOnce(const Json& part, double beat, std::string_view where) {
        if (part.contains("chords")) {
            return Chords(part, beat, where);
        }
        if (part.contains("melody")) {
            return Melody(part, beat, where);
        }
        if (part.contains("pattern")) {
            return Pattern(part, beat, where);
        }
        const double length = PositiveNumber(part, "length", 1, where);
        Add(beat, length, Frequency(part, where), velocity_);
        return beat + length;
    }

    double Chords(const Json& part, double beat, std::string_view where) {
        const double beats = PositiveNumber(part, "beats", beatsPerBar_, where);
        if (!part["chords"].is_array()) {
            Fail(where, "\"chords\" must be a list of texts of note names");
        }
        for (const Json& chord : part["chords"]) {
            if (!chord.is_string()) {
                Fail(where, "each chord must be a text of note names");
            }
            std::istringstream notes(chord.get<std::string>());
            for (std::string note; notes >> note;) {
                Add(beat, beats, NoteOrFail(note, where), velocity_);
            }
            beat += beats;
        }
        return beat;
    }

    // "A4:1 D5:0.5 -:1": note (or "-" for a rest) and length in beats.
    double Melody(const Json& part, double beat, std::string_view where) {
        if (!part["melody"].is_string()) {
            Fail(where, "\"melody\" must be a text of note:beats");
        }
        const double legato = Number(part, "legato", 1, where);
        std::istringstream tokens(part["melody"].get<std::string>());
        for (std::string token; tokens >> token;) {
            const auto colon = token.find(':');
            if (colon == std::string::npos) {
                Fail(where, "melody token \"" + token + "\" needs :beats");
            }
            const double beats = BeatsOrFail(token.substr(colon + 1), where);
            const std::string note = token.substr(0, colon);
            if (note != "-") {
                Add(beat, beats * legato, NoteOrFail(note, where), velocity_);
            }
            beat += beats;
        }
        return beat;
    }

    // "x.o.": x a full hit, o a soft one, '.' nothing; each step `step` beats long.
    double Pattern(const Json& part, double beat, std::string_view where) {
        if (!part["pattern"].is_string()) {
            Fail(where, "\"pattern\" must be a text of x, o and .");
        }
        const double step = PositiveNumber(part, "step", 0.5, where);
        const double frequency = Frequency(part, where);
        for (const char hit : part["pattern"].get<std::string>()) {
            if (hit == 'x' || hit == 'o') {
                Add(beat, step, frequency, velocity_ * (hit == 'x' ? 1.0 : 0.5));
            } else if (hit != '.') {
                Fail(where, std::string("pattern step '") + hit + "' is none of x, o, .");
            }
            beat += step;
        }
        return beat;
    }

    double Frequency(const Json& part, std::string_view where) const {
        if (const auto note = part.find("note"); note != part.end()) {
            if (!note->is_string()) {
                Fail(where, "\"note\" must be a note name");
            }
            return NoteOrFail(note->get<std::string>(), where);
        }
        return PositiveNumber(part, "frequency", 440, where);
    }

    static double NoteOrFail(const std::string& note, std::string_view where) {
        try {
            return Synth::NoteFrequency(note);
        } catch (const SynthError& error) {
            Fail(where, error.what());
        }
    }

    static double BeatsOrFail(const std::string& text, std::string_view where) {
        try {
            std::size_t used = 0;
            const double beats = std::stod(text, &used);
            if (used == text.size() && beats > 0 && std::isfinite(beats)) {
                return beats;
            }
        } catch (const std::exception&) {
        }
        Fail(where, "\"" + text + "\" is not a number of beats");
    }

    void Add(double beat, double beats, double frequency, double velocity) {
        recipe_.notes.push_back(
            {voice_, beat * secondsPerBeat_, beats * secondsPerBeat_, frequency, velocity});
    }

    Recipe& recipe_;
    double secondsPerBeat_;
    double beatsPerBar_;
    const Voice* voice_ = nullptr;
    double velocity_ = 1;
};

Recipe ReadRecipe(const Json& json, const std::string& name) {
    if (!json.is_object()) {
        Fail(name, "a sound recipe must be an object");
    }
    Recipe recipe;
    recipe.loop = json.value("loop", false);
    recipe.peak = std::clamp(Number(json, "gain", 0.9, name), 0.0, 1.0);
    const bool inBeats = json.contains("tempo");
    const double secondsPerBeat = inBeats ? 60 / PositiveNumber(json, "tempo", 120, name) : 1;
    const double beatsPerBar = PositiveNumber(json, "beatsPerBar", 4, name);
    if (json.contains("bars")) {
        recipe.length = PositiveNumber(json, "bars", 1, name) * beatsPerBar * secondsPerBeat;
    } else {
        recipe.length = PositiveNumber(json, "length", 1, name) * secondsPerBeat;
    }
    if (const auto echo = json.find("echo"); echo != json.end()) {
        recipe.echo.seconds = PositiveNumber(*echo, "beats", 0.75, name) * secondsPerBeat;
        recipe.echo.feedback = std::clamp(Number(*echo, "feedback", 0.3, name), 0.0, 0.9);
        recipe.echo.mix = Number(*echo, "mix", 0.3, name);
    }
    if (!json.contains("voices") || !json["voices"].is_object()) {
        Fail(name, "\"voices\" must name the voices");
    }
    for (const auto& [voiceName, voice] : json["voices"].items()) {
        recipe.voices.emplace(voiceName, ReadVoice(voice, name + " voice " + voiceName));
    }
    if (!json.contains("parts") || !json["parts"].is_array() || json["parts"].empty()) {
        Fail(name, "\"parts\" must list what the voices play");
    }
    PartReader reader(recipe, secondsPerBeat, beatsPerBar);
    int index = 0;
    for (const Json& part : json["parts"]) {
        reader.Read(part, name + " part " + std::to_string(index++));
    }
    return recipe;
}

// ---- rendering ----

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;
};

class NoteRenderer {
public:
    NoteRenderer(const Note& note, std::uint32_t seed)
        : note_(note), voice_(*note.voice), noise_(seed), filter_(voice_.filter) {
        if (voice_.detuneCents != 0) {
            copies_ = {std::exp2(-voice_.detuneCents / 1200), std::exp2(voice_.detuneCents / 1200)};
        }
        for (const double copy : copies_) {
            if (voice_.wave) {
                oscillators_.push_back({0, note_.frequency * copy / kRate, 1, voice_.wave.get()});
                continue;
            }
            for (const auto& [ratio, amplitude] : voice_.partials) {
                oscillators_.push_back(
                    {0, note_.frequency * ratio * copy / kRate, amplitude, &Sine()});
            }
        }
        toneScale_ = 1 / static_cast<double>(copies_.size());
        const double angle = (voice_.pan + 1) * std::numbers::pi / 4;
        leftGain_ = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        rightGain_ = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    }

    void RenderInto(StereoBuffer& out, bool loop) {
        const std::size_t frames = out.left.size();
        const auto startFrame = static_cast<std::size_t>(std::llround(note_.start * kRate));
        const auto count =
            static_cast<std::size_t>(std::ceil((note_.length + voice_.release) * kRate));
        const double decayStep = std::exp(-kDecaySpeed / (voice_.decay * kRate));
        double decayLevel = 1;
        double releaseFrom = -1;
        const double amplitude = note_.velocity * voice_.gain;
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t index = startFrame + k;
            if (index >= frames) {
                if (!loop) {
                    break;
                }
                index %= frames;
            }
            const double t = k / kRate;
            double level = 1;
            if (t < voice_.attack) {
                level = t / voice_.attack;
            } else {
                level = voice_.sustain + (1 - voice_.sustain) * decayLevel;
                decayLevel *= decayStep;
            }
            if (t >= note_.length) {
                if (releaseFrom < 0) {
                    releaseFrom = level;
                }
                level = voice_.release > 0
                            ? releaseFrom * std::max(0.0, 1 - (t - note_.length) / voice_.release)
                            : 0;
            }
            if (level < kSilent && t > voice_.attack && voice_.sustain == 0) {
                break;  // decayed away before its release
            }
            const auto sample = static_cast<float>(Sample(t) * level * amplitude);
            out.left[index] += sample * leftGain_;
            out.right[index] += sample * rightGain_;
        }
    }

private:
    double Sample(double t) {
        double bend = 1;
        if (voice_.pitchTime > 0 && t < voice_.pitchTime) {
            bend = std::pow(voice_.pitchFrom, 1 - t / voice_.pitchTime);
        }
        if (voice_.vibratoCents != 0) {
            vibratoPhase_ += voice_.vibratoRate / kRate;
            vibratoPhase_ -= std::floor(vibratoPhase_);
            const double wobble = Sine()(vibratoPhase_);
            bend *= 1 + wobble * voice_.vibratoCents * (std::numbers::ln2 / 1200);
        }
        double tone = 0;
        for (Oscillator& oscillator : oscillators_) {
            oscillator.phase += oscillator.step * bend;
            if (oscillator.phase >= 1) {
                oscillator.phase -= std::floor(oscillator.phase);
            }
            tone += oscillator.amplitude * (*oscillator.wave)(oscillator.phase);
        }
        tone *= toneScale_;
        if (voice_.noise != 0) {
            tone += voice_.noise * noise_.Next();
        }
        if (voice_.filter.type != Filter::Type::None) {
            tone = filter_.Process(tone, std::min(1.0, t / note_.length));
        }
        return tone;
    }

    struct Oscillator {
        double phase;
        double step;  // phase per sample at the note's own pitch
        double amplitude;
        const WaveTable* wave;
    };

    const Note& note_;
    const Voice& voice_;
    Noise noise_;
    SweptFilter filter_;
    std::vector<double> copies_{1.0};
    std::vector<Oscillator> oscillators_;
    double toneScale_ = 1;
    double vibratoPhase_ = 0;
    float leftGain_ = 1;
    float rightGain_ = 1;
};

// Adds echoes of the dry signal `delay` frames apart. In a loop the echoes run round the
// buffer; the second pass gives its first samples the echoes of the loop's end.
void AddEcho(std::vector<float>& channel, std::size_t delay, const Echo& echo, bool loop) {
    const std::size_t frames = channel.size();
    if (delay == 0 || delay >= frames) {
        return;
    }
    std::vector<float> wet(frames, 0);
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t n = 0; n < frames; ++n) {
            if (n < delay && !loop) {
                continue;
            }
            const std::size_t from = (n + frames - delay) % frames;
            wet[n] = static_cast<float>(channel[from] + echo.feedback * wet[from]);
        }
    }
    for (std::size_t n = 0; n < frames; ++n) {
        channel[n] += static_cast<float>(echo.mix) * wet[n];
    }
}

std::vector<std::int16_t> Render(const Recipe& recipe) {
    const auto frames = static_cast<std::size_t>(std::llround(recipe.length * kRate));
    StereoBuffer buffer{std::vector<float>(frames, 0), std::vector<float>(frames, 0)};
    for (std::size_t i = 0; i < recipe.notes.size(); ++i) {
        NoteRenderer(recipe.notes[i], static_cast<std::uint32_t>(i + 1))
            .RenderInto(buffer, recipe.loop);
    }
    if (recipe.echo.mix > 0) {
        const auto delay = static_cast<std::size_t>(std::llround(recipe.echo.seconds * kRate));
        AddEcho(buffer.left, delay, recipe.echo, recipe.loop);
        // The right side answers a little later, which widens the room.
        AddEcho(buffer.right, delay * 3 / 2, recipe.echo, recipe.loop);
    }
    float peak = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        peak = std::max({peak, std::abs(buffer.left[n]), std::abs(buffer.right[n])});
    }
    const float scale = peak > 0 ? static_cast<float>(recipe.peak * 32767 / peak) : 0;
    std::vector<std::int16_t> samples(frames * AudioClip::channels);
    for (std::size_t n = 0; n < frames; ++n) {
        samples[2 * n] = static_cast<std::int16_t>(std::lround(buffer.left[n] * scale));
        samples[2 * n + 1] = static_cast<std::int16_t>(std::lround(buffer.right[n] * scale));
    }
    return samples;
}

}  // namespace

double Synth::NoteFrequency(std::string_view note) {
    static constexpr std::array<int, 7> kSemitoneOfLetter{9, 11, 0, 2, 4, 5, 7};  // A..G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
        throw SynthError("\"" + std::string(note) + "\" is not a note name like A4 or C#5");
    }
    int semitone = kSemitoneOfLetter[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#' || note[at] == 'b') {
        semitone += note[at] == '#' ? 1 : -1;
        ++at;
    }
    const std::string_view octaveText = note.substr(at);
    if (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '8') {
        throw SynthError("\"" + std::string(note) + "\" is not a note name like A4 or C#5");
    }
    const int midi = (octaveText[0] - '0' + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::shared_ptr<AudioClip> Synth::MakeClip(std::string name, const Json& recipe) {
    auto read = std::make_shared<const Recipe>(ReadRecipe(recipe, name));
    const double length =
        static_cast<double>(std::llround(read->length * kRate)) / AudioClip::sampleRate;
    return std::make_shared<AudioClip>(std::move(name), length, [read] { return Render(*read); });
}

std::shared_ptr<AudioClip> Synth::LoadClip(std::string_view path) {
    const auto text = Resources::TryLoadText(path);
    if (!text) {
        return nullptr;
    }
    Json recipe;
    try {
        recipe = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        throw SynthError(std::string(path) + ": the sound recipe is not JSON: " + error.what());
    }
    return MakeClip(std::string(path), recipe);
}

}  // namespace platform
