#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CharacterRig;
class SpriteCollection;

// A text that does not describe a look; the rig is left as it was.
class LookTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A character's look as JSON: sprite names per slot (found by name in the kind's list of the
// sprite collection), colours, switches, weapon kind and expressions.
class LookText {
public:
    static std::string Write(const CharacterRig& rig);
    // Puts the look onto `rig` and initialises it. A sprite name the collection lacks leaves its
    // slot empty and is named in the returned problems (also logged once). Throws LookTextError
    // for text that is not a look, before anything on the rig changes.
    static std::vector<std::string> Read(std::string_view text, CharacterRig& rig,
                                         const SpriteCollection& sprites);
};

}  // namespace platform
