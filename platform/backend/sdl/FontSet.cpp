/*
 * Opens fonts on demand and renders text with them. Sizes and outlines are clamped before they
 * become the cache key, so out-of-range requests share an entry with the nearest allowed one. The
 * fonts stay owned by the map until the FontSet goes.
 */
#include "platform/backend/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/backend/sdl/SdlError.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

constexpr int kBodySize = 28;
constexpr int kLargestSize = 512;

}  // namespace

void FontSet::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontSet::FontSet(FontFile file) : file_(std::move(file)) {
    // This entry stays in the map and serves later requests for 28 pixels without an outline.
    AtSize(kBodySize);
}

FontSet::~FontSet() = default;

TTF_Font* FontSet::Open(int pixels) const {
    TTF_Font* font = TTF_OpenFontIndex(Utf8FromPath(file_.path).c_str(), pixels, file_.faceIndex);
    if (font == nullptr) {
        throw FontError("The font \"" + Utf8FromPath(file_.path) + "\" cannot be opened (" +
                        TTF_GetError() + "). Install fonts-wqy-microhei or set QUILLMERE_FONT.");
    }
    return font;
}

TTF_Font& FontSet::AtSize(int pixels, int outline) {
    pixels = std::clamp(pixels, 1, kLargestSize);
    // Bounded by the already clamped size: a request for 600 pixels with outline 600 becomes {512,
    // 512}.
    outline = std::clamp(outline, 0, pixels);
    auto& slot = fonts_[{pixels, outline}];
    // If Open() throws, the slot stays null and the next request tries again.
    if (!slot) {
        slot.reset(Open(pixels));
        TTF_SetFontOutline(slot.get(), outline);
    }
    return *slot;
}

SDL_Surface* FontSet::RenderWrapped(const std::string& text, int pixels, int wrapWidth,
                                    int ttfAlign, int outline) {
    TTF_Font& font = AtSize(pixels, outline);
    // The font is shared between calls and keeps its last alignment, so it is set for every
    // render.
    TTF_SetFontWrappedAlign(&font, ttfAlign);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(&font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (surface == nullptr) {
        throw SdlError::Last("The text \"" + text + "\" cannot be rendered");
    }
    return surface;
}

}  // namespace platform
