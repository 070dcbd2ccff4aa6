/*
 * Answers from a cache of earlier measures, or renders the text, keeps the surface's width and
 * height and frees it.
 */
#include "platform/backend/sdl/FontMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/backend/sdl/FontSet.h"

namespace platform {

TextExtent FontMetrics::Measure(const std::string& text, int pixelSize, int wrapWidth) {
    if (text.empty()) {
        return {};
    }
    const Key key{text, pixelSize, wrapWidth};
    if (const auto found = measured_.find(key); found != measured_.end()) {
        return found->second;
    }
    // Laid out exactly as drawn; line alignment moves lines, not the block's size.
    SDL_Surface* surface =
        fonts_->RenderWrapped(text, pixelSize, wrapWidth, TTF_WRAPPED_ALIGN_LEFT);
    const TextExtent extent{surface->w, surface->h};
    SDL_FreeSurface(surface);
    // Clearing precedes the insert, so the 4097th distinct key empties the map and then becomes
    // its only entry.
    if (measured_.size() >= kMostKept) {
        measured_.clear();
    }
    return measured_.emplace(key, extent).first->second;
}

}  // namespace platform
