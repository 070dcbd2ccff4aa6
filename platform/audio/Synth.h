#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Json.h"

namespace platform {

// A sound recipe that cannot be read; the message names the field.
class SynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes clips from sound recipes (JSON): named voices (sine partials, noise, a swept filter,
// pitch glide, envelope) play notes given as a note list, chords, a melody line or a drum
// pattern, optionally through an echo. A recipe with "loop" true is a piece of music in
// beats whose note tails and echoes wrap round to its start, so it repeats without a seam;
// "fadeIn" gives the seconds over which it enters when played from its start. The recipe is
// read at once, every value checked against its kind and range (errors surface when the clip
// is made, naming the recipe and the field); the samples are made on the clip's first use.
class Synth {
public:
    static std::shared_ptr<AudioClip> MakeClip(std::string name, const Json& recipe);
    // The recipe at the asset path ("Sound/ButtonClick"); null when there is no such asset, a
    // ResourceError when it cannot be read.
    static std::shared_ptr<AudioClip> LoadClip(std::string_view path);
    // Frequency in Hz of a note name such as "A4", "C#5" or "Bb2".
    static double NoteFrequency(std::string_view note);
};

}  // namespace platform
