#pragma once

#include <span>
#include <string_view>

namespace platform {
class CharacterRig;
class Image;
}  // namespace platform

// A rig's head drawn with UI images: each image takes its layer's sprite and colour, hides
// where the rig hides its layer (hair under a helmet, a helmet taken off), and all of them
// are framed together in their parent's square, the proportions kept.
class HeadPortrait {
public:
    struct Layer {
        std::string_view name;  // the rig's layer name ("Hair", "Helmet" ...)
        platform::Image* image;
    };

    HeadPortrait() = delete;

    // `layers` back to front, as the rig draws its head; null images are skipped.
    static void Show(platform::CharacterRig& rig, std::span<const Layer> layers);
};
