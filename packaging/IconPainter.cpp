// Paints the game's icon from its picture definition into the PNGs a Linux desktop looks for:
//   quillmere-icon ART_FOLDER OUT_FOLDER SIZE...
// writes OUT_FOLDER/<SIZE>x<SIZE>/apps/quillmere.png for each size, the layout of an icon theme;
//   quillmere-icon ART_FOLDER FILE.ico SIZE...
// writes one Windows icon holding every size, for the program's resources.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "platform/system/Utf8Path.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

void PaintIcon(const std::filesystem::path& artFolder, const std::filesystem::path& outFolder,
               int size) {
    platform::PixelImage image = PaintAppIcon(artFolder, size);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA8888));
    if (!surface) {
        throw std::runtime_error(std::string("no surface for the icon: ") + SDL_GetError());
    }
    const auto folder = outFolder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    const auto file = folder / "quillmere.png";
    if (IMG_SavePNG(surface.get(), platform::Utf8FromPath(file).c_str()) != 0) {
        throw std::runtime_error(platform::Utf8FromPath(file) +
                                 " cannot be written: " + IMG_GetError());
    }
}

// Little-endian fields of the icon format.
void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        bytes.push_back(static_cast<char>(value >> (8 * byte) & 0xFF));
    }
}

// One image of an icon file: a 32-bit BGRA bitmap, bottom row first, then its (empty) mask.
std::string IconImage(const platform::PixelImage& image) {
    const int maskRow = (image.width + 31) / 32 * 4;
    std::string bytes;
    Put(bytes, 40, 4);  // the header's size
    Put(bytes, static_cast<std::uint32_t>(image.width), 4);
    Put(bytes, static_cast<std::uint32_t>(image.height * 2), 4);  // the bitmap and its mask
    Put(bytes, 1, 2);                                             // planes
    Put(bytes, 32, 2);                                            // bits a pixel
    Put(bytes, 0, 4);                                             // uncompressed
    Put(bytes, static_cast<std::uint32_t>(image.width * image.height * 4 + maskRow * image.height),
        4);
    Put(bytes, 0, 16);  // resolution and palette
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgba = image.rgba[static_cast<std::size_t>(y * image.width + x)];
            Put(bytes,
                (rgba >> 8 & 0xFF) | (rgba >> 16 & 0xFF) << 8 | (rgba >> 24) << 16 |
                    (rgba & 0xFF) << 24,
                4);
        }
    }
    bytes.append(static_cast<std::size_t>(maskRow * image.height), '\0');
    return bytes;
}

void WriteIco(const std::filesystem::path& artFolder, const std::filesystem::path& file,
              const std::vector<int>& sizes) {
    std::string directory;
    Put(directory, 0, 2);
    Put(directory, 1, 2);  // an icon, not a cursor
    Put(directory, static_cast<std::uint32_t>(sizes.size()), 2);
    std::string images;
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
    for (const int size : sizes) {
        const std::string image = IconImage(PaintAppIcon(artFolder, size));
        Put(directory, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1);  // 0 means 256
        Put(directory, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1);
        Put(directory, 0, 2);  // no palette, reserved
        Put(directory, 1, 2);
        Put(directory, 32, 2);
        Put(directory, static_cast<std::uint32_t>(image.size()), 4);
        Put(directory, offset, 4);
        offset += static_cast<std::uint32_t>(image.size());
        images += image;
    }
    std::ofstream out(file, std::ios::binary);
    out << directory << images;
    if (!out.flush()) {
        throw std::runtime_error(platform::Utf8FromPath(file) + " cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: quillmere-icon ART_FOLDER OUT_FOLDER SIZE...\n";
        return 2;
    }
    try {
        std::vector<int> sizes;
        for (int index = 3; index < argc; ++index) {
            sizes.push_back(std::stoi(argv[index]));
        }
        if (std::filesystem::path(argv[2]).extension() == ".ico") {
            WriteIco(argv[1], argv[2], sizes);
            return 0;
        }
        for (const int size : sizes) {
            PaintIcon(argv[1], argv[2], size);
        }
    } catch (const std::exception& error) {
        std::cerr << "quillmere-icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
