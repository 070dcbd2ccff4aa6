#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {
class CharacterRig;
class Image;
}  // namespace platform

// A rig's head drawn with UI images: each image takes its layer's sprite and colour, hides
// where the rig hides its layer (hair under a helmet, a helmet taken off), and all of them
// are framed together in their parent's square, the proportions kept.
class HeadPortrait {
public:
    static constexpr std::size_t layerCount = 11;
    // The rig's head layers, back to front as it draws them.
    static constexpr std::array<std::string_view, layerCount> layerNames = {
        "Head",  "Ears", "Earrings", "Eyes",    "Mouth", "Eyebrows",
        "Beard", "Mask", "Hair",     "Glasses", "Helmet"};
    // A face's image handles, one per layer in the order of `layerNames`.
    using Face = std::array<platform::Ref<platform::Image>*, layerCount>;

    HeadPortrait() = delete;

    // The face of a slot that names its images after the layers.
    template <class Slot>
    static Face FaceOf(Slot& slot) {
        return {&slot.head,  &slot.ears, &slot.earrings, &slot.eyes,    &slot.mouth, &slot.eyebrows,
                &slot.beard, &slot.mask, &slot.hair,     &slot.glasses, &slot.helmet};
    }

    // Fills each handle of `face` with the image `make(layerName)` returns.
    template <class Make>
    static void Build(const Face& face, const Make& make) {
        for (std::size_t i = 0; i < layerCount; ++i) {
            *face[i] = &make(layerNames[i]);
        }
    }

    // Empty handles are skipped.
    static void Show(platform::CharacterRig& rig, const Face& face);
};
