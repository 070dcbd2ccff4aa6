/*
 * Turns JSON sound recipes into stereo clips. A recipe is first read and checked into plain
 * structs: its voices, then its parts, which become one flat list of notes timed in seconds. Data
 * that breaks a rule raises SynthError naming the place, so it fails while the clip is being made.
 * The samples come later: the clip keeps the finished recipe and renders it on first use, mixing
 * the notes into a float buffer, adding the echo and scaling to 16 bits. Notes point into the
 * recipe's own voice map, so the two must stay together.
 */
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
// Stays below half the sample rate, 22050 Hz, where the tangent in SweptFilter::Tune grows without
// bound.
constexpr double kHighestCutoff = 18000;
// The envelope level at which a note without sustain is dropped. With a decay speed of 4 it is
// reached after ln(10000) / 4, about 2.3 times the decay: 0.69 s for a decay of 0.3.
constexpr double kSilent = 1e-4;

// One cycle of a sum of harmonics, read with linear interpolation.
class WaveTable {
public:
    static constexpr int kSize = 4096;

    // The ratios must be whole numbers, or the end of the table would not meet its start and each
    // wrap would click. The extra entry at kSize closes the cycle, so the lookup can read index +
    // 1 from the last step without wrapping.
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

// Built on first use and kept until the program ends, so oscillators may hold a plain pointer to
// it.
const WaveTable& Sine() {
    static const WaveTable table({{1.0, 1.0}});
    return table;
}

// Tells whether one WaveTable can stand for the whole sum. A ratio of 1.5 would not close its
// cycle, and at the limit of 64 a harmonic still gets 4096 / 64 = 64 table points per cycle. An
// empty list passes too, so the caller tests for that itself.
bool AllHarmonic(const std::vector<std::pair<double, double>>& partials) {
    return std::ranges::all_of(partials, [](const auto& partial) {
        return partial.first >= 1 && partial.first <= 64 &&
               partial.first == std::floor(partial.first);
    });
}

// The cutoff moves from `from` to `to` in a straight line in hertz over the note's length; equal
// values give a fixed filter.
struct Filter {
    enum class Type { None, LowPass, BandPass, HighPass };
    Type type = Type::None;
    double from = 1000;
    double to = 1000;
    double q = 0.7;
};

// The envelope rises from 0 to 1 over `attack`, falls towards `sustain` at the pace of `decay`,
// and once the note's length is over runs down to 0 within `release`. These times are seconds even
// in a recipe with a tempo.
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
    // Not owned: points at an entry of the voice map in the same Recipe.
    const Voice* voice = nullptr;
    double start = 0;  // seconds
    double length = 0;
    double frequency = 0;
    double velocity = 1;
};

// The default mix of 0 means no echo; Render then skips the step.
struct Echo {
    double seconds = 0;
    double feedback = 0;
    double mix = 0;
};

// May be moved but not copied carelessly: moving a std::map keeps its entries where they are, so
// the notes' voice pointers stay good, while the notes of a copy would still point into the first
// recipe's map.
struct Recipe {
    double length = 0;
    bool loop = false;
    // Share of full scale that the loudest finished sample reaches.
    double peak = 0.9;
    double fadeIn = 0;  // seconds over which the sound enters when played from its start
    Echo echo;
    std::map<std::string, Voice, std::less<>> voices;
    std::vector<Note> notes;
};

// Deterministic white noise, so a clip sounds the same on every run.
class Noise {
public:
    // This generator would stay at zero for good if it started there; the + 1 keeps a seed of 0
    // from doing that. The multiplication spreads neighbouring seeds far apart.
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto -1 to 1.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Topology-preserving state-variable filter: stable at any cutoff, cheap to sweep.
class SweptFilter {
public:
    explicit SweptFilter(const Filter& filter) : filter_(filter) { Tune(filter.from); }

    // Must be called once per sample in order, since each call moves the filter's memory on.
    // `sweep` runs from 0 to 1: between 200 and 2000 Hz, 0.5 gives 1100 Hz. A fixed cutoff keeps
    // the tuning from the constructor and saves a tangent per sample.
    double Process(double input, double sweep) {
        if (filter_.from != filter_.to) {
            Tune(filter_.from + (filter_.to - filter_.from) * sweep);
        }
        const double v3 = input - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // The two states carry over to the next sample. Tune leaves them alone, so a moving cutoff
        // does not break the signal.
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (filter_.type) {
            case Filter::Type::LowPass:
                return v2;
            case Filter::Type::BandPass:
                return v1;
            case Filter::Type::HighPass:
                // What remains of the input once the band and low parts are taken away.
                return input - k_ * v1 - v2;
            case Filter::Type::None:
                break;
        }
        return input;
    }

private:
    // Recipes may ask for up to 22050 Hz, but the cutoff is held between 20 and 18000 Hz here. The
    // lower bound on `q` keeps the division from blowing up.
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

// Bounds that keep a recipe's work and memory finite.
constexpr double kLongestClip = 120;  // seconds
constexpr int kMostRepeats = 1000;
// Checked as notes are added, so nested repeats and long patterns stop early instead of filling
// memory first.
constexpr std::size_t kMostNotes = 10000;
// At 44.1 kHz this allows about 79 million note samples in one render.
constexpr double kMostSoundingSeconds = 1800;  // all notes' lengths and tails together

// The values one recipe number may take; `above` leaves out `low` itself.
struct Range {
    double low;
    double high;
    bool above = false;

    // A NaN fails these comparisons and is refused like any value out of range.
    bool Holds(double value) const { return (above ? value > low : value >= low) && value <= high; }
    std::string Describe() const;
};

constexpr Range kLevel{0, 1};
constexpr Range kGain{0, 10};
constexpr Range kPan{-1, 1};
constexpr Range kSeconds{0, 60};
// Zero is left out because the renderer divides by the decay time.
constexpr Range kPositiveSeconds{0, 60, true};
constexpr Range kBeats{0, 10000, true};
constexpr Range kStartBeat{0, 10000};
constexpr Range kHertz{0, 22050, true};
constexpr Range kCents{-1200, 1200};
constexpr Range kRatio{0, 64, true};
constexpr Range kAmplitude{-1, 1};
constexpr Range kPitchFrom{0, 16, true};
constexpr Range kVibratoRate{0, 100};
constexpr Range kResonance{0.05, 100};
// Starts at 1 because the length of a beat is 60 divided by the tempo.
constexpr Range kTempo{1, 1000};
constexpr Range kBeatsPerBar{0, 64, true};
constexpr Range kLegato{0, 4, true};
// Kept below 1 so that each echo is weaker than the one before and the tail dies away.
constexpr Range kFeedback{0, 0.9};

std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Worded to follow "must be a number": kPositiveSeconds gives "above 0 up to 60", kLevel gives
// "from 0 to 1".
std::string Range::Describe() const {
    return (above ? "above " : "from ") + Shown(low) + (above ? " up to " : " to ") + Shown(high);
}

// Being marked noreturn lets functions that return a value end in a call to it.
[[noreturn]] void Fail(std::string_view where, const std::string& problem) {
    throw SynthError(std::string(where) + ": " + problem);
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// A missing key gives `fallback`, which is not checked against `range`; a key that is there with
// the wrong type or a value out of range fails instead of falling back.
double Number(const Json& object, const char* key, double fallback, const Range& range,
              std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_number() || !range.Holds(found->get<double>())) {
        Fail(where, Quoted(key) + " must be a number " + range.Describe());
    }
    return found->get<double>();
}

// Judges the value, not how it is written, so 2.0 is accepted as 2 and 2.5 is refused. The range
// test comes before the cast, which keeps the conversion to int within bounds.
int WholeNumber(const Json& object, const char* key, int fallback, int low, int high,
                std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    const Range range{static_cast<double>(low), static_cast<double>(high)};
    if (!found->is_number() || !range.Holds(found->get<double>()) ||
        found->get<double>() != std::floor(found->get<double>())) {
        Fail(where, Quoted(key) + " must be a whole number " + range.Describe());
    }
    return static_cast<int>(found->get<double>());
}

bool Flag(const Json& object, const char* key, bool fallback, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_boolean()) {
        Fail(where, Quoted(key) + " must be true or false");
    }
    return found->get<bool>();
}

// Has no fallback, unlike Number and Flag: a missing key is an error too.
std::string Text(const Json& object, const char* key, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        Fail(where, Quoted(key) + " must be a text");
    }
    return found->get<std::string>();
}

// The member `key` when it is there, which must then be an object; null when it is not.
const Json* Section(const Json& object, const char* key, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return nullptr;
    }
    if (!found->is_object()) {
        Fail(where, Quoted(key) + " must be an object");
    }
    // Points into `object`, so it is good only while that value lives unchanged.
    return &*found;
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

// An empty list is accepted and gives a voice without tone, which is then silent unless it has
// noise.
std::vector<std::pair<double, double>> ReadPartials(const Json& partials, std::string_view where) {
    if (!partials.is_array()) {
        Fail(where, "\"partials\" must be a list of [ratio, amplitude]");
    }
    std::vector<std::pair<double, double>> read;
    for (const Json& partial : partials) {
        if (!partial.is_array() || partial.size() != 2 || !partial[0].is_number() ||
            !partial[1].is_number()) {
            Fail(where, "each partial must be [ratio, amplitude]");
        }
        const double ratio = partial[0].get<double>();
        const double amplitude = partial[1].get<double>();
        if (!kRatio.Holds(ratio)) {
            Fail(where, "a partial's ratio must be a number " + kRatio.Describe());
        }
        if (!kAmplitude.Holds(amplitude)) {
            Fail(where, "a partial's amplitude must be a number " + kAmplitude.Describe());
        }
        read.emplace_back(ratio, amplitude);
    }
    return read;
}

Filter ReadFilter(const Json& json, std::string_view where) {
    Filter filter;
    filter.type = FilterType(Text(json, "type", std::string(where) + " filter"), where);
    filter.from = Number(json, "from", 1000, kHertz, where);
    // Falls back to the starting cutoff, so leaving out "to" means no sweep.
    filter.to = Number(json, "to", filter.from, kHertz, where);
    filter.q = Number(json, "q", 0.7, kResonance, where);
    return filter;
}

Voice ReadVoice(const Json& json, std::string_view where) {
    if (!json.is_object()) {
        Fail(where, "a voice must be an object");
    }
    Voice voice;
    if (const auto partials = json.find("partials"); partials != json.end()) {
        voice.partials = ReadPartials(*partials, where);
    } else if (!json.contains("noise")) {
        // A voice that names neither partials nor noise is a plain sine. One with only noise gets
        // no tone at all.
        voice.partials = {{1.0, 1.0}};
    }
    // The empty list has to be ruled out here, since AllHarmonic accepts it.
    if (!voice.partials.empty() && AllHarmonic(voice.partials)) {
        voice.wave = std::make_shared<const WaveTable>(voice.partials);
    }
    voice.noise = Number(json, "noise", 0, kLevel, where);
    voice.attack = Number(json, "attack", voice.attack, kSeconds, where);
    voice.decay = Number(json, "decay", voice.decay, kPositiveSeconds, where);
    voice.sustain = Number(json, "sustain", 0, kLevel, where);
    voice.release = Number(json, "release", voice.release, kSeconds, where);
    voice.pitchFrom = Number(json, "pitchFrom", 1, kPitchFrom, where);
    voice.pitchTime = Number(json, "pitchTime", 0, kSeconds, where);
    voice.detuneCents = Number(json, "detune", 0, kCents, where);
    voice.vibratoRate = Number(json, "vibratoRate", 0, kVibratoRate, where);
    voice.vibratoCents = Number(json, "vibrato", 0, kCents, where);
    voice.pan = Number(json, "pan", 0, kPan, where);
    voice.gain = Number(json, "gain", 1, kGain, where);
    if (const Json* filter = Section(json, "filter", where)) {
        voice.filter = ReadFilter(*filter, where);
    }
    return voice;
}

// Reads the parts of a recipe into notes, with times in beats (seconds when it has no tempo).
class PartReader {
public:
    // Holds a reference to the recipe, whose voices must all be in place before the first Read.
    PartReader(Recipe& recipe, double secondsPerBeat, double beatsPerBar)
        : recipe_(recipe), secondsPerBeat_(secondsPerBeat), beatsPerBar_(beatsPerBar) {}

    void Read(const Json& part, std::string_view where) {
        if (!part.is_object()) {
            Fail(where, "a part must be an object");
        }
        const std::string name = Text(part, "voice", where);
        const auto voice = recipe_.voices.find(name);
        if (voice == recipe_.voices.end()) {
            Fail(where, "there is no voice \"" + name + "\"");
        }
        // Add takes the voice and velocity from these members, so both must be set before any
        // notes are read.
        voice_ = &voice->second;
        velocity_ = Number(part, "velocity", 1, kGain, where);
        const double at = Number(part, "at", 0, kStartBeat, where);
        const int repeat = WholeNumber(part, "repeat", 1, 1, kMostRepeats, where);
        // Each round starts where the last one ended: a part of 4 beats at beat 8, repeated twice,
        // starts at 8 and 12.
        double beat = at;
        for (int round = 0; round < repeat; ++round) {
            beat = ReadOnce(part, beat, where);
        }
    }

private:
    // Adds the part's notes from `beat` on and returns where they end.
    double ReadOnce(const Json& part, double beat, std::string_view where) {
        // The first key found decides the kind of part, in the order chords, melody, pattern; with
        // none of them the part is a single note.
        if (part.contains("chords")) {
            return Chords(part, beat, where);
        }
        if (part.contains("melody")) {
            return Melody(part, beat, where);
        }
        if (part.contains("pattern")) {
            return Pattern(part, beat, where);
        }
        const double length = Number(part, "length", 1, kBeats, where);
        Add(beat, length, Frequency(part, where), velocity_, where);
        return beat + length;
    }

    // The notes of one text start together, so "C4 E4 G4" adds three notes at the same beat. An
    // empty text adds none but still takes up its beats and so works as a rest. Without "beats" a
    // chord lasts one bar.
    double Chords(const Json& part, double beat, std::string_view where) {
        const double beats = Number(part, "beats", beatsPerBar_, kBeats, where);
        if (!part["chords"].is_array()) {
            Fail(where, "\"chords\" must be a list of texts of note names");
        }
        for (const Json& chord : part["chords"]) {
            if (!chord.is_string()) {
                Fail(where, "each chord must be a text of note names");
            }
            std::istringstream notes(chord.get<std::string>());
            for (std::string note; notes >> note;) {
                Add(beat, beats, NoteOrFail(note, where), velocity_, where);
            }
            beat += beats;
        }
        return beat;
    }

    // "A4:1 D5:0.5 -:1": note (or "-" for a rest) and length in beats.
    double Melody(const Json& part, double beat, std::string_view where) {
        const std::string melody = Text(part, "melody", where);
        const double legato = Number(part, "legato", 1, kLegato, where);
        std::istringstream tokens(melody);
        for (std::string token; tokens >> token;) {
            const auto colon = token.find(':');
            if (colon == std::string::npos) {
                Fail(where, "melody token \"" + token + "\" needs :beats");
            }
            const double beats = BeatsOrFail(token.substr(colon + 1), where);
            const std::string note = token.substr(0, colon);
            if (note != "-") {
                // Legato changes how long the note sounds, not when the next one starts: with 0.5,
                // "A4:1" sounds for half a beat and the next token still begins a full beat later.
                // Above 1 the notes overlap.
                Add(beat, beats * legato, NoteOrFail(note, where), velocity_, where);
            }
            beat += beats;
        }
        return beat;
    }

    // "x.o.": x a full hit, o a soft one, '.' nothing; each step `step` beats long.
    double Pattern(const Json& part, double beat, std::string_view where) {
        const std::string pattern = Text(part, "pattern", where);
        const double step = Number(part, "step", 0.5, kBeats, where);
        const double frequency = Frequency(part, where);
        for (const char hit : pattern) {
            if (hit == 'x' || hit == 'o') {
                // With a step of 0.5, "x.o." hits at beat 0, hits at half velocity at beat 1, and
                // ends at beat 2.
                Add(beat, step, frequency, velocity_ * (hit == 'x' ? 1.0 : 0.5), where);
            } else if (hit != '.') {
                Fail(where, std::string("pattern step '") + hit + "' is none of x, o, .");
            }
            beat += step;
        }
        return beat;
    }

    // "note" wins when both keys are present; with neither the pitch is 440 Hz.
    double Frequency(const Json& part, std::string_view where) const {
        if (part.contains("note")) {
            return NoteOrFail(Text(part, "note", where), where);
        }
        return Number(part, "frequency", 440, kHertz, where);
    }

    static double NoteOrFail(const std::string& note, std::string_view where) {
        try {
            return Synth::NoteFrequency(note);
        } catch (const SynthError& error) {
            // Thrown again so that the message also says which part holds the bad name.
            Fail(where, error.what());
        }
    }

    static double BeatsOrFail(const std::string& text, std::string_view where) {
        try {
            std::size_t used = 0;
            const double beats = std::stod(text, &used);
            // Comparing `used` with the size refuses trailing characters, as in "1x". The range
            // refuses zero, negative numbers and the "inf" and "nan" that std::stod would accept.
            if (used == text.size() && kBeats.Holds(beats)) {
                return beats;
            }
        } catch (const std::exception&) {
        }
        // Reached both when std::stod throws and when the number read does not qualify.
        Fail(where, "\"" + text + "\" is not a number of beats " + kBeats.Describe());
    }

    // Notes may begin late in a long repeat, but never past the last beat a part may start on.
    void Add(double beat, double beats, double frequency, double velocity, std::string_view where) {
        if (beat > kStartBeat.high) {
            Fail(where, "its notes run past beat " + Shown(kStartBeat.high));
        }
        // Tested before adding, so exactly kMostNotes notes still fit.
        if (recipe_.notes.size() == kMostNotes) {
            Fail(where, "the recipe has more than " + std::to_string(kMostNotes) + " notes");
        }
        // Beats become seconds here, and the renderer knows only seconds. At tempo 120, beat 8
        // starts at 4 s.
        recipe_.notes.push_back(
            {voice_, beat * secondsPerBeat_, beats * secondsPerBeat_, frequency, velocity});
    }

    Recipe& recipe_;
    double secondsPerBeat_;
    double beatsPerBar_;
    const Voice* voice_ = nullptr;
    double velocity_ = 1;
};

// How long a note keeps the renderer busy: its length and release, within the clip.
double SoundingSeconds(const Note& note, const Recipe& recipe) {
    const double tail = note.length + note.voice->release;
    if (recipe.loop) {
        return std::min(tail, recipe.length);
    }
    return std::clamp(recipe.length - note.start, 0.0, tail);
}

// "bars" wins over "length", and with neither the sound lasts one beat. 8 bars of 4 beats at tempo
// 120 give 8 * 4 * 0.5 = 16 s.
double ReadLength(const Json& json, double secondsPerBeat, double beatsPerBar,
                  const std::string& name) {
    const bool inBars = json.contains("bars");
    const double length = inBars ? Number(json, "bars", 1, kBeats, name) * beatsPerBar
                                 : Number(json, "length", 1, kBeats, name);
    const double seconds = length * secondsPerBeat;
    if (seconds > kLongestClip) {
        Fail(name, Quoted(inBars ? "bars" : "length") + " makes the sound longer than " +
                       Shown(kLongestClip) + " seconds");
    }
    return seconds;
}

// The delay follows the tempo: the default 0.75 beats at tempo 120 is 0.375 s. An "echo" section
// without "mix" still turns the echo on, at 0.3.
Echo ReadEcho(const Json& json, double secondsPerBeat, const std::string& name) {
    const std::string where = name + " echo";
    Echo echo;
    echo.seconds = Number(json, "beats", 0.75, kBeats, where) * secondsPerBeat;
    echo.feedback = Number(json, "feedback", 0.3, kFeedback, where);
    echo.mix = Number(json, "mix", 0.3, kLevel, where);
    return echo;
}

Recipe ReadRecipe(const Json& json, const std::string& name) {
    if (!json.is_object()) {
        Fail(name, "a sound recipe must be an object");
    }
    Recipe recipe;
    recipe.loop = Flag(json, "loop", false, name);
    recipe.peak = Number(json, "gain", 0.9, kLevel, name);
    recipe.fadeIn = Number(json, "fadeIn", 0, kSeconds, name);
    const bool inBeats = json.contains("tempo");
    // Without a tempo one beat is one second, so all times in beats read as seconds.
    const double secondsPerBeat = inBeats ? 60 / Number(json, "tempo", 120, kTempo, name) : 1;
    const double beatsPerBar = Number(json, "beatsPerBar", 4, kBeatsPerBar, name);
    recipe.length = ReadLength(json, secondsPerBeat, beatsPerBar, name);
    if (const Json* echo = Section(json, "echo", name)) {
        recipe.echo = ReadEcho(*echo, secondsPerBeat, name);
    }
    const Json* voices = Section(json, "voices", name);
    if (voices == nullptr) {
        Fail(name, "\"voices\" must name the voices");
    }
    // Voices come before the parts because PartReader looks them up by name and keeps pointers to
    // them. Adding to a std::map does not move its entries.
    for (const auto& [voiceName, voice] : voices->items()) {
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
    // Many long notes can overlap within a short clip, so the clip's length alone does not bound
    // the work. The sum is checked before anything is rendered.
    double sounding = 0;
    for (const Note& note : recipe.notes) {
        sounding += SoundingSeconds(note, recipe);
    }
    if (sounding > kMostSoundingSeconds) {
        Fail(name,
             "its notes sound for more than " + Shown(kMostSoundingSeconds) + " seconds in all");
    }
    return recipe;
}

// ---- rendering ----

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;
};

// Renders one note and is then done: phases, noise and filter memory start fresh in the
// constructor and run on from sample to sample. The note and its voice must outlive it.
class NoteRenderer {
public:
    NoteRenderer(const Note& note, std::uint32_t seed)
        : note_(note), voice_(*note.voice), noise_(seed), filter_(voice_.filter) {
        if (voice_.detuneCents != 0) {
            // The pair sits on both sides of the note's pitch: a detune of 10 cents gives ratios
            // of about 0.9942 and 1.0058, 20 cents apart.
            copies_ = {std::exp2(-voice_.detuneCents / 1200), std::exp2(voice_.detuneCents / 1200)};
        }
        for (const double copy : copies_) {
            if (voice_.wave) {
                // One oscillator per copy is enough, with amplitude 1, because the table already
                // holds the partials' amplitudes.
                oscillators_.push_back({0, note_.frequency * copy / kRate, 1, voice_.wave.get()});
                continue;
            }
            for (const auto& [ratio, amplitude] : voice_.partials) {
                oscillators_.push_back(
                    {0, note_.frequency * ratio * copy / kRate, amplitude, &Sine()});
            }
        }
        // Two detuned copies are halved so that they peak no higher than one.
        toneScale_ = 1 / static_cast<double>(copies_.size());
        // Equal-power panning: the two gains' squares keep the same sum at every position. In the
        // centre both gains are 1; at -1 the left is about 1.41 and the right 0.
        const double angle = (voice_.pan + 1) * std::numbers::pi / 4;
        leftGain_ = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        rightGain_ = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    }

    // Adds to what the buffer already holds, which is how the notes are mixed.
    void RenderInto(StereoBuffer& out, bool loop) {
        const std::size_t frames = out.left.size();
        const auto startFrame = static_cast<std::size_t>(std::llround(note_.start * kRate));
        // A looping note's tail never comes round onto itself.
        const auto tail =
            static_cast<std::size_t>(std::ceil((note_.length + voice_.release) * kRate));
        const std::size_t count = loop ? std::min(tail, frames) : tail;
        // Multiplying by this factor once per sample gives the exponential decay without a
        // std::exp call each time.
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
                // A loop puts whatever runs past the end at its beginning. An empty buffer never
                // gets here, since `count` is then 0.
                index %= frames;
            }
            const double t = k / kRate;
            double level = 1;
            if (t < voice_.attack) {
                level = t / voice_.attack;
            } else {
                // The decay starts from 1 only when the attack is over, so the two join without a
                // jump.
                level = voice_.sustain + (1 - voice_.sustain) * decayLevel;
                decayLevel *= decayStep;
            }
            if (t >= note_.length) {
                if (releaseFrom < 0) {
                    // The release starts from the level the note had reached, wherever that was. A
                    // note of 0.05 s with an attack of 0.1 s is released from 0.5, not from full
                    // level.
                    releaseFrom = level;
                }
                level = voice_.release > 0
                            ? releaseFrom * std::max(0.0, 1 - (t - note_.length) / voice_.release)
                            : 0;
            }
            // The test on `t` keeps the silent first samples of the attack from ending the note.
            if (level < kSilent && t > voice_.attack && voice_.sustain == 0) {
                break;  // decayed away before its release
            }
            const auto sample = static_cast<float>(Sample(t) * level * amplitude);
            out.left[index] += sample * leftGain_;
            out.right[index] += sample * rightGain_;
        }
    }

private:
    // Moves the oscillators, vibrato, noise and filter on by one sample, so it must be called
    // exactly once per sample, in order.
    double Sample(double t) {
        double bend = 1;
        if (voice_.pitchTime > 0 && t < voice_.pitchTime) {
            // Glides by equal intervals in equal times. From 2 over 0.1 s, the pitch is an octave
            // up at the start, about 1.41 times at 0.05 s and in tune at 0.1 s.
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
                // Takes off all whole cycles, since a high partial can pass more than one in a
                // single sample. The table needs a phase below 1.
                oscillator.phase -= std::floor(oscillator.phase);
            }
            tone += oscillator.amplitude * (*oscillator.wave)(oscillator.phase);
        }
        tone *= toneScale_;
        if (voice_.noise != 0) {
            // Added after the scaling, so detuning does not change the noise level.
            tone += voice_.noise * noise_.Next();
        }
        if (voice_.filter.type != Filter::Type::None) {
            // The sweep ends with the note's length and stays at `to` during the release.
            tone = filter_.Process(tone, std::min(1.0, t / note_.length));
        }
        return tone;
    }

    struct Oscillator {
        double phase;
        double step;  // phase per sample at the note's own pitch
        double amplitude;
        // Not owned: either the voice's table or the shared sine.
        const WaveTable* wave;
    };

    // The order of these members matters: the filter is built from `voice_`, which must be set
    // first.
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
    // A delay as long as the channel or longer leaves no room for an echo, so the sound stays dry.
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
            // Adding `frames` first keeps the unsigned subtraction from going below zero.
            const std::size_t from = (n + frames - delay) % frames;
            // Reading back its own output makes the echoes repeat. With feedback and mix both 0.3,
            // they come at 0.3, 0.09 and 0.027 of the dry sound.
            wet[n] = static_cast<float>(channel[from] + echo.feedback * wet[from]);
        }
    }
    // The dry channel is changed only now, because the passes above still read it.
    for (std::size_t n = 0; n < frames; ++n) {
        channel[n] += static_cast<float>(echo.mix) * wet[n];
    }
}

std::vector<std::int16_t> Render(const Recipe& recipe) {
    const auto frames = static_cast<std::size_t>(std::llround(recipe.length * kRate));
    StereoBuffer buffer{std::vector<float>(frames, 0), std::vector<float>(frames, 0)};
    for (std::size_t i = 0; i < recipe.notes.size(); ++i) {
        // The seed comes from the note's place in the list, so noise differs between notes but is
        // the same on every run.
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
    // Scales to the loudest sample of both sides, so voice gains and velocities set only the
    // balance between notes, and the recipe's peak sets the loudness: 0.9 puts the top near 29490.
    // One scale for both sides keeps the panning. Silence gets 0 instead of a division by zero.
    const float scale = peak > 0 ? static_cast<float>(recipe.peak * 32767 / peak) : 0;
    std::vector<std::int16_t> samples(frames * AudioClip::channels);
    for (std::size_t n = 0; n < frames; ++n) {
        samples[2 * n] = static_cast<std::int16_t>(std::lround(buffer.left[n] * scale));
        samples[2 * n + 1] = static_cast<std::int16_t>(std::lround(buffer.right[n] * scale));
    }
    return samples;
}

}  // namespace

// Takes a capital letter, an optional # or b, and one octave digit from 0 to 8. The table counts
// semitones from C, where octaves begin. A4 gives (4 + 1) * 12 + 9 = 69, which is 440 Hz; C#5
// gives 73, about 554.4 Hz.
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
    // Also catches a name such as "A#", whose octave text is empty.
    if (octaveText.size() != 1 || octaveText[0] < '0' || octaveText[0] > '8') {
        throw SynthError("\"" + std::string(note) + "\" is not a note name like A4 or C#5");
    }
    const int midi = (octaveText[0] - '0' + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Reads and checks the recipe at once, but leaves the rendering to the clip's generator. The
// generator shares ownership of the recipe, which keeps the voices alive for its notes however
// late it runs.
std::shared_ptr<AudioClip> Synth::MakeClip(std::string name, const Json& recipe) {
    auto read = std::make_shared<const Recipe>(ReadRecipe(recipe, name));
    // Rounded to whole frames just as Render does, so the stated length matches the samples.
    // Change the two together.
    const double length =
        static_cast<double>(std::llround(read->length * kRate)) / AudioClip::sampleRate;
    return std::make_shared<AudioClip>(
        std::move(name), length, [read] { return Render(*read); }, read->fadeIn);
}

// Null means there is no text at `path`; a text that is not JSON or breaks a recipe rule throws
// SynthError instead. The path becomes the clip's name and opens the error messages.
std::shared_ptr<AudioClip> Synth::LoadClip(std::string_view path) {
    const auto text = Resources::TryLoadText(path);
    if (!text) {
        return nullptr;
    }
    std::string reason;
    const auto recipe = ParseJsonWithin(*text, Resources::deepestJsonAsset, &reason);
    if (!recipe) {
        throw SynthError(std::string(path) + ": the sound recipe is not JSON: " + reason);
    }
    return MakeClip(std::string(path), *recipe);
}

}  // namespace platform
