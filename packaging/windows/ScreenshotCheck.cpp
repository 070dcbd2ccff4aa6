// Checks a screenshot of the game's window against the same frame drawn in software:
//   quillmere-screenshot-check WINDOW.png SOFTWARE.png
// Both must have one size, the window's must hold a picture (not one flat colour), and all but a
// few of its pixels (the renderers round a line's edge differently) must match the software
// drawing's. Prints what it found; exits 1 when the window shows something else.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>

namespace {

// A channel further off than this is another colour, not a rounding.
constexpr int kChannelTolerance = 48;
// The share of pixels that may differ, in parts per thousand.
constexpr long kDifferingPerMille = 5;
// A start scene has its background, its frames and its lettering.
constexpr std::size_t kFewestColours = 16;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Load(const char* file) {
    Surface loaded(IMG_Load(file));
    if (!loaded) {
        throw std::runtime_error(std::string(file) + " cannot be read: " + IMG_GetError());
    }
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw std::runtime_error(std::string(file) + " cannot be converted: " + SDL_GetError());
    }
    return rgba;
}

const std::uint8_t* PixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
}

bool Differ(const std::uint8_t* a, const std::uint8_t* b) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(a[channel] - b[channel]) > kChannelTolerance) {
            return true;
        }
    }
    return false;
}

int Check(const char* windowFile, const char* softwareFile) {
    const Surface window = Load(windowFile);
    const Surface software = Load(softwareFile);
    if (window->w != software->w || window->h != software->h) {
        std::cerr << "the window is " << window->w << "x" << window->h << ", the software drawing "
                  << software->w << "x" << software->h << "\n";
        return 1;
    }
    long differing = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < window->h; ++y) {
        for (int x = 0; x < window->w; ++x) {
            const std::uint8_t* shown = PixelAt(*window, x, y);
            colours.insert(shown[0] << 16 | shown[1] << 8 | shown[2]);
            differing += Differ(shown, PixelAt(*software, x, y)) ? 1 : 0;
        }
    }
    const long pixels = static_cast<long>(window->w) * window->h;
    std::cout << windowFile << ": " << window->w << "x" << window->h << ", " << colours.size()
              << " colours, " << differing << " of " << pixels
              << " pixels differ from the software drawing\n";
    if (colours.size() < kFewestColours) {
        std::cerr << "the window shows no picture\n";
        return 1;
    }
    if (differing * 1000 > pixels * kDifferingPerMille) {
        std::cerr << "the window shows something else than the software drawing\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quillmere-screenshot-check WINDOW.png SOFTWARE.png\n";
        return 2;
    }
    try {
        return Check(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "quillmere-screenshot-check: " << error.what() << "\n";
        return 1;
    }
}
