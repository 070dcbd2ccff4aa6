// A sound recipe: voices, notes, chords, melodies, drum patterns and echo.
#include "FuzzInput.h"
#include "platform/audio/Synth.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The JSON as Synth::LoadClip reads it from the asset.
    const auto recipe =
        platform::ParseJsonWithin(FuzzText(data, size), platform::Resources::deepestJsonAsset);
    if (!recipe) {
        return 0;
    }
    try {
        const auto clip = platform::Synth::MakeClip("fuzz", *recipe);
        // Short clips are also played, so that values the reading lets through are rendered.
        constexpr double kLongestPlayed = 0.25;
        if (clip->length() <= kLongestPlayed) {
            clip->Samples();
        }
    } catch (const platform::SynthError&) {
    }
    return 0;
}
