/*
 * Opens one font file through SDL_ttf at the sizes asked for and keeps the handles until the set
 * is destroyed, so a returned reference stays valid that long.
 */
#include "platform/backend/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {

constexpr int kBodySize = 28;
constexpr int kLargestSize = 512;

}  // namespace

void FontSet::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontSet::FontSet(FontFile file) : file_(std::move(file)) {
    AtSize(kBodySize);
}

FontSet::~FontSet() = default;

TTF_Font* FontSet::Open(int pixels) const {
    TTF_Font* font = TTF_OpenFontIndex(file_.path.c_str(), pixels, file_.faceIndex);
    if (font == nullptr) {
        throw FontError("The font \"" + file_.path.string() + "\" cannot be opened (" +
                        TTF_GetError() + "). Install fonts-wqy-microhei or set QUILLMERE_FONT.");
    }
    return font;
}

TTF_Font& FontSet::AtSize(int pixels) {
    // The clamp comes before the lookup, so 0 shares the entry of 1 and 900 that of 512. If Open
    // throws, the slot stays empty and a later call tries again.
    pixels = std::clamp(pixels, 1, kLargestSize);
    auto& slot = fonts_[pixels];
    if (!slot) {
        slot.reset(Open(pixels));
    }
    return *slot;
}

}  // namespace platform
