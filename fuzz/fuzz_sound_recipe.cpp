// A sound recipe: voices, notes, chords, melodies, drum patterns and echo.
#include "FuzzInput.h"
#include "platform/audio/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The JSON as Synth::LoadClip reads it from the asset.
    const auto recipe = platform::Json::parse(FuzzText(data, size), nullptr, false);
    if (recipe.is_discarded()) {
        return 0;
    }
    try {
        platform::Synth::MakeClip("fuzz", recipe);
    } catch (const platform::SynthError&) {
    }
    return 0;
}
