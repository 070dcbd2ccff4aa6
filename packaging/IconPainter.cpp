// Paints the game's icon from its picture definition into the PNGs a Linux desktop looks for:
//   quillmere-icon ART_FOLDER OUT_FOLDER SIZE...
// writes OUT_FOLDER/<SIZE>x<SIZE>/apps/quillmere.png for each size, the layout of an icon theme.

#include <SDL.h>
#include <SDL_image.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/art/ArtLibrary.h"

namespace {

constexpr const char* kPicture = "App/Icon";
constexpr int kGrid = 128;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

void PaintIcon(const std::filesystem::path& artFolder, const std::filesystem::path& outFolder,
               int size) {
    // The picture is 128 pixels wide: each theme size is a resolution exact in binary.
    const auto library = platform::ArtLibrary::LoadFolder(
        artFolder, static_cast<float>(size) / static_cast<float>(kGrid));
    platform::PixelImage image = library->Paint(kPicture);
    if (image.width != size || image.height != size) {
        throw std::runtime_error("the icon painted " + std::to_string(image.width) + "x" +
                                 std::to_string(image.height) + " pixels for size " +
                                 std::to_string(size));
    }

    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA8888));
    if (!surface) {
        throw std::runtime_error(std::string("no surface for the icon: ") + SDL_GetError());
    }
    const auto folder = outFolder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    const auto file = folder / "quillmere.png";
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(file.string() + " cannot be written: " + IMG_GetError());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: quillmere-icon ART_FOLDER OUT_FOLDER SIZE...\n";
        return 2;
    }
    try {
        for (int index = 3; index < argc; ++index) {
            PaintIcon(argv[1], argv[2], std::stoi(argv[index]));
        }
    } catch (const std::exception& error) {
        std::cerr << "quillmere-icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
