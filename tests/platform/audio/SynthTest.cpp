/*
 * Checks the synthesiser that turns JSON recipes into clips. The shipped recipes are loaded by
 * path and measured for length, loudness and a clean start or end, while small recipes written
 * here test loops, repeatability and note names. Tables of bad recipes must be refused when the
 * clip is made, before any sample is asked for. Measurements work on interleaved stereo samples
 * through a few shared helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"
#include "platform/core/Json.h"
#include "support/CaseName.h"

namespace platform {
namespace {

constexpr int kFrameRate = AudioClip::sampleRate;

// The range is half open and counts single values rather than frames, so both channels go into one
// figure. An empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        // Summed as double, since a few squares of loud samples would already overflow an int.
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// The largest step between neighbouring samples of one channel.
int LargestStep(const std::vector<std::int16_t>& samples, int channel) {
    int largest = 0;
    // Neighbours of one channel are two values apart, so the loop starts at that channel's second
    // frame to have one to look back at.
    for (std::size_t i = channel + 2; i < samples.size(); i += 2) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    }
    return largest;
}

// Going round from the last frame to the first, per channel.
int SeamStep(const std::vector<std::int16_t>& samples, int channel) {
    // size - 2 is the left value of the last frame, so adding the channel picks the matching side.
    // There must be at least one frame.
    return std::abs(samples[channel] - samples[samples.size() - 2 + channel]);
}

// The path as LoadClip takes it, the bounds of the length in seconds, and whether the end must
// join up with the start.
struct ShippedClip {
    const char* path;
    double shortest;
    double longest;
    bool loop;
};

class SynthShippedClipTest : public testing::TestWithParam<ShippedClip> {};

TEST_P(SynthShippedClipTest, HasItsLengthSoundsAndLoopsWithoutASeam) {
    const ShippedClip& expected = GetParam();
    const auto clip = Synth::LoadClip(expected.path);
    ASSERT_NE(clip, nullptr) << expected.path;
    // Loading reads the recipe but makes no samples, and the length is known all the same.
    EXPECT_FALSE(clip->generated());
    EXPECT_GE(clip->length(), expected.shortest);
    EXPECT_LE(clip->length(), expected.longest);

    const auto& samples = clip->Samples();
    const auto frames = static_cast<std::size_t>(std::llround(clip->length() * kFrameRate));
    ASSERT_EQ(samples.size(), frames * AudioClip::channels);
    EXPECT_GT(Rms(samples, 0, samples.size()), 1000) << "too quiet";
    // With a projection, max returns the sample itself, sign included, which is why its magnitude
    // is taken again below.
    const auto loudest = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
    EXPECT_GT(std::abs(loudest), 16000);
    if (expected.loop) {
        for (int channel = 0; channel < AudioClip::channels; ++channel) {
            // A jump at the seam larger than any step inside the clip would be heard as a click.
            EXPECT_LE(SeamStep(samples, channel), LargestStep(samples, channel));
        }
        // Music carries on at the seam rather than starting from silence.
        EXPECT_GT(Rms(samples, 0, 2 * kFrameRate / 10), 300);
    } else {
        // A one-shot fades out instead of being cut.
        EXPECT_LT(Rms(samples, samples.size() - 200, samples.size()), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SynthShippedClipTest,
                         testing::Values(ShippedClip{"Sound/BgmStart", 20, 40, true},
                                         ShippedClip{"Sound/BgmGame", 20, 40, true},
                                         ShippedClip{"Sound/ButtonClick", 0.03, 0.2, false},
                                         ShippedClip{"Sound/SwordSwing", 0.15, 0.6, false},
                                         ShippedClip{"Sound/BowShot", 0.15, 0.6, false},
                                         ShippedClip{"Sound/StaffShot", 0.15, 0.6, false}),
                         [](const auto& info) {
                             // Drops the folder, because googletest does not allow a slash in a
                             // parameter name: "Sound/BowShot" becomes "BowShot". A path without a
                             // slash would be kept whole, as npos + 1 is 0.
                             std::string name = info.param.path;
                             return name.substr(name.find('/') + 1);
                         });

// One held note that starts half a beat before the end of a one-bar piece.
Json HeldNoteRecipe(bool loop) {
    // At 120 beats a minute the bar lasts 2 s. The note starts at 1.75 s, is held for 0.5 s and
    // fades for 0.1 s, so it reaches 0.35 s past the end.
    Json recipe = Json::parse(R"({"tempo": 120, "bars": 1, "voices": {"tone": {"attack": 0.01,
        "decay": 1, "sustain": 1, "release": 0.1}},
        "parts": [{"voice": "tone", "note": "A4", "at": 3.5, "length": 1}]})");
    recipe["loop"] = loop;
    return recipe;
}

TEST(SynthTest, ALoopCarriesANoteOverItsEndIntoItsStartAndAOneShotCutsIt) {
    const auto loop = Synth::MakeClip("loop", HeldNoteRecipe(true));
    const auto once = Synth::MakeClip("once", HeldNoteRecipe(false));
    EXPECT_DOUBLE_EQ(loop->length(), 2.0);  // four beats at 120 a minute
    const auto& looped = loop->Samples();
    const auto& cut = once->Samples();
    // Counted in values, not frames, to suit Rms: a quarter second of frames times two channels.
    const std::size_t quarterSecond = kFrameRate / 4 * 2;
    // The first quarter second lies within the 0.35 s carried over, so the loop sounds there and
    // the one-shot, which drops that tail, is exactly silent.
    EXPECT_GT(Rms(looped, 0, quarterSecond), 5000);
    EXPECT_EQ(Rms(cut, 0, quarterSecond), 0);
    // Before the note the loop is silent, since its tail ended by then.
    EXPECT_EQ(Rms(looped, quarterSecond * 3, quarterSecond * 4), 0);
    for (int channel = 0; channel < 2; ++channel) {
        // The note sounds across the seam, so its wave has to continue smoothly from the last
        // frame to the first.
        EXPECT_LE(SeamStep(looped, channel), LargestStep(looped, channel));
    }
}

// The voice is pure noise, the hardest case for repeatability: two clips made apart must still
// agree in every sample.
TEST(SynthTest, SamplesAreMadeOnFirstUseAndTheSameEveryTime) {
    const Json recipe = Json::parse(R"({"length": 0.2, "voices": {"hiss": {"noise": 1}},
        "parts": [{"voice": "hiss", "length": 0.1}]})");
    const auto first = Synth::MakeClip("hiss", recipe);
    const auto second = Synth::MakeClip("hiss", recipe);
    // Checked before Samples() is called, since that call makes the samples.
    EXPECT_FALSE(first->generated());
    EXPECT_NEAR(first->length(), 0.2, 1e-9);
    EXPECT_EQ(first->Samples(), second->Samples());
    EXPECT_TRUE(first->generated());
}

TEST(SynthTest, NoteNamesGiveEqualTemperedFrequencies) {
    EXPECT_DOUBLE_EQ(Synth::NoteFrequency("A4"), 440);
    // C4 is nine semitones below A4: 440 * 2^(-9/12) = 261.626. C#5 is four above it: 440 *
    // 2^(4/12) = 554.365.
    EXPECT_NEAR(Synth::NoteFrequency("C4"), 261.626, 0.001);
    EXPECT_NEAR(Synth::NoteFrequency("C#5"), 554.365, 0.001);
    EXPECT_DOUBLE_EQ(Synth::NoteFrequency("Bb3"), Synth::NoteFrequency("A#3"));
    EXPECT_DOUBLE_EQ(Synth::NoteFrequency("A3"), 220);
    // A name is a capital letter from A to G, perhaps a sharp or flat, and one octave digit. These
    // break that by a missing part, a wrong or small letter, a second digit or a minus sign.
    for (const char* bad : {"", "H4", "A", "a4", "A#", "A10", "C-1"}) {
        EXPECT_THROW(Synth::NoteFrequency(bad), SynthError) << bad;
    }
}

struct BadRecipe {
    const char* name;
    // Owns its text, because OneVoice builds many of the recipes at run time.
    std::string json;
    const char* named;  // a piece of the message
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadRecipe. It makes a failure show the recipe instead of raw bytes.
void PrintTo(const BadRecipe& bad, std::ostream* out) {
    *out << bad.json;
}

// A recipe with one voice "a" whose voice fields and part fields are given.
std::string OneVoice(const char* voice, const char* part, const char* top = "") {
    // The comma before the part fields is added only if there are some, whereas the top fields
    // must end with their own, as in "tempo": 1e-30, followed by a space. With both left empty the
    // result is a valid recipe frame holding just the voice fields.
    return std::string("{") + top + R"("voices": {"a": {)" + voice +
           R"(}}, "parts": [{"voice": "a")" + (*part ? ", " : "") + part + "}]}";
}

// Shared by three tables. Some limits there are reached by multiplying: 11 pattern steps repeated
// 1000 times make 11000 notes, over the 10000 allowed, and a step of 9000 beats repeated three
// times puts the third at beat 18000.
class SynthBadRecipeTest : public testing::TestWithParam<BadRecipe> {};

// Samples are not asked for here, so MakeClip itself has to check the recipe. A fault that
// surfaced only when the clip is first played would fail this test.
TEST_P(SynthBadRecipeTest, IsRefusedWithAMessageNamingTheFileAndTheProblem) {
    const BadRecipe& bad = GetParam();
    try {
        Synth::MakeClip("Sound/Bad", Json::parse(bad.json));
        FAIL() << "accepted " << bad.json;
    } catch (const SynthError& error) {
        const std::string message = error.what();
        // The message must begin with the name the clip was given, which for a loaded recipe leads
        // back to its file.
        EXPECT_EQ(message.rfind("Sound/Bad", 0), 0u) << message;
        EXPECT_NE(message.find(bad.named), std::string::npos) << message;
    }
}

// Missing, unknown and malformed parts of a recipe. "A4:inf" is in the table because number
// parsers commonly accept "inf", and such a note would have no end.
INSTANTIATE_TEST_SUITE_P(
    Table, SynthBadRecipeTest,
    testing::Values(
        BadRecipe{"NotAnObject", R"([1, 2])", "must be an object"},
        BadRecipe{"NoParts", R"({"voices": {"a": {}}})", "parts"},
        BadRecipe{"NoVoices", R"({"parts": [{"voice": "a"}]})", "voices"},
        BadRecipe{"UnknownVoice", R"({"voices": {"a": {}}, "parts": [{"voice": "b"}]})",
                  "no voice \"b\""},
        BadRecipe{"UnknownNote",
                  R"({"voices": {"a": {}}, "parts": [{"voice": "a", "note": "Q4"}]})", "Q4"},
        BadRecipe{"MelodyWithoutBeats",
                  R"({"voices": {"a": {}}, "parts": [{"voice": "a", "melody": "A4"}]})",
                  "needs :beats"},
        BadRecipe{"BeatsNotANumber",
                  R"({"voices": {"a": {}}, "parts": [{"voice": "a", "melody": "A4:x"}]})",
                  "not a number of beats"},
        BadRecipe{"EndlessBeats",
                  R"({"voices": {"a": {}}, "parts": [{"voice": "a", "melody": "A4:inf"}]})",
                  "not a number of beats"},
        BadRecipe{"UnknownPatternStep",
                  R"({"voices": {"a": {}}, "parts": [{"voice": "a", "pattern": "x?"}]})", "'?'"},
        BadRecipe{"NegativeTempo",
                  R"({"tempo": -3, "voices": {"a": {}}, "parts": [{"voice": "a"}]})", "tempo"},
        BadRecipe{"NoDecay", R"({"voices": {"a": {"decay": 0}}, "parts": [{"voice": "a"}]})",
                  "decay"},
        BadRecipe{"UnknownFilter",
                  R"({"voices": {"a": {"filter": {"type": "comb"}}}, "parts": [{"voice": "a"}]})",
                  "comb"},
        BadRecipe{"ShortPartial",
                  R"({"voices": {"a": {"partials": [[1]]}}, "parts": [{"voice": "a"}]})",
                  "partial"}),
    testsupport::CaseName());

// Values out of their range, which would read outside a table, overflow a conversion to an
// integer, take all memory or never finish.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, SynthBadRecipeTest,
    testing::Values(
        BadRecipe{"NegativeRatio", OneVoice(R"("partials": [[-1, 1]])", ""), "ratio"},
        BadRecipe{"HugeAmplitude", OneVoice(R"("partials": [[0.5, 1e30]])", ""), "amplitude"},
        BadRecipe{"HugeRepeat", OneVoice("", R"("repeat": 1e9)"), "\"repeat\""},
        BadRecipe{"EndlessRepeat", OneVoice("", R"("repeat": 1e30)"), "\"repeat\""},
        BadRecipe{"FractionalRepeat", OneVoice("", R"("repeat": 2.5)"), "whole number"},
        BadRecipe{"EndlessLength", OneVoice("", R"("length": 1e30)"), "\"length\""},
        BadRecipe{"EndlessStart", OneVoice("", R"("at": 1e30)"), "\"at\""},
        BadRecipe{"TooLong", OneVoice("", "", R"("length": 200, )"), "longer than 120"},
        BadRecipe{"EndlessTempo", OneVoice("", "", R"("tempo": 1e-30, )"), "\"tempo\""},
        BadRecipe{"EndlessRelease", OneVoice(R"("release": 1e9)", "", R"("loop": true, )"),
                  "\"release\""},
        BadRecipe{"LoopTooLong",
                  OneVoice(R"("sustain": 1, "release": 60)", R"("length": 99, "repeat": 100)",
                           R"("loop": true, "length": 100, )"),
                  "more than 1800 seconds"},
        BadRecipe{"TooManyNotes", OneVoice("", R"("pattern": "xxxxxxxxxxx", "repeat": 1000)"),
                  "more than 10000 notes"},
        BadRecipe{"PastTheLastBeat", OneVoice("", R"("pattern": "x", "step": 9000, "repeat": 3)"),
                  "past beat 10000"},
        BadRecipe{"SustainAboveOne", OneVoice(R"("sustain": 2)", ""), "\"sustain\""},
        BadRecipe{"FilterWithoutQ", OneVoice(R"("filter": {"type": "lowpass", "q": 0})", ""),
                  "\"q\""},
        BadRecipe{"EchoFeedbackAboveOne", OneVoice("", "", R"("echo": {"feedback": 1.5}, )"),
                  "echo: \"feedback\""}),
    testsupport::CaseName());

// Values of the wrong kind, named with their field rather than escaping as a JSON error.
INSTANTIATE_TEST_SUITE_P(
    WrongKind, SynthBadRecipeTest,
    testing::Values(
        BadRecipe{"LoopAsText", OneVoice("", "", R"("loop": "yes", )"), "\"loop\""},
        BadRecipe{"EchoAsNumber", OneVoice("", "", R"("echo": 5, )"), "\"echo\""},
        BadRecipe{"GainAsText", OneVoice(R"("gain": "loud")", ""), "voice a: \"gain\""},
        BadRecipe{"VelocityAsList", OneVoice("", R"("velocity": [1])"), "part 0: \"velocity\""},
        BadRecipe{"NoteAsNumber", OneVoice("", R"("note": 60)"), "\"note\""},
        BadRecipe{"MelodyAsNumber", OneVoice("", R"("melody": 3)"), "\"melody\""},
        BadRecipe{"FilterTypeAsNumber", OneVoice(R"("filter": {"type": 3})", ""), "\"type\""},
        BadRecipe{"VoiceAsNumber", R"({"voices": {"a": {}}, "parts": [{"voice": 3}]})",
                  "\"voice\""},
        BadRecipe{"VoicesAsList", R"({"voices": [], "parts": [{"voice": "a"}]})", "\"voices\""}),
    testsupport::CaseName());

// Callers can treat a null clip as a sound that does not exist. A file that is there but is no
// recipe throws instead, so a damaged recipe cannot pass for a missing one.
TEST(SynthTest, AMissingRecipeIsNoClipAndABrokenOneIsAnError) {
    EXPECT_EQ(Synth::LoadClip("Sound/NoSuchSound"), nullptr);
    EXPECT_THROW(Synth::LoadClip("DataBase/README.md"), SynthError);
}

}  // namespace
}  // namespace platform
