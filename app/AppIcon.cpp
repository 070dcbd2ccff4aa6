/*
 * Paints one picture from an art folder as a square image, picking the resolution from the size
 * asked for and refusing a result of any other size.
 */
#include "AppIcon.h"

#include <stdexcept>
#include <string>

#include "platform/art/ArtLibrary.h"

namespace {

constexpr const char* kPicture = "App/Icon";
constexpr int kGrid = 128;

}  // namespace

platform::PixelImage PaintAppIcon(const std::filesystem::path& artFolder, int size) {
    // The picture is 128 pixels wide: each theme size is a resolution exact in binary.
    const auto library = platform::ArtLibrary::LoadFolder(
        artFolder, static_cast<float>(size) / static_cast<float>(kGrid));
    platform::PixelImage image = library->Paint(kPicture);
    // Size 64 loads the art at 64 / 128 = 0.5; a picture whose extent is not 128 by 128 fails
    // here.
    if (image.width != size || image.height != size) {
        throw std::runtime_error("the icon painted " + std::to_string(image.width) + "x" +
                                 std::to_string(image.height) + " pixels for size " +
                                 std::to_string(size));
    }
    return image;
}
