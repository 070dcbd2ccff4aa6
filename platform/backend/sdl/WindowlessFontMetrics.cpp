/*
 * Starts SDL_ttf before the fonts are loaded and quits it after they are gone, an order fixed by
 * `ttf_` being declared ahead of `fonts_` and `metrics_`.
 */
#include "platform/backend/sdl/WindowlessFontMetrics.h"

#include <SDL_ttf.h>

#include "platform/backend/sdl/FontLocator.h"
#include "platform/backend/sdl/SdlError.h"

namespace platform {

WindowlessFontMetrics::TtfStart::TtfStart() {
    if (TTF_Init() != 0) {
        throw SdlError::Last("SDL_ttf could not start");
    }
}

WindowlessFontMetrics::TtfStart::~TtfStart() {
    TTF_Quit();
}

WindowlessFontMetrics::WindowlessFontMetrics() : fonts_(FontLocator::FindChineseFont()) {}

WindowlessFontMetrics::~WindowlessFontMetrics() = default;

}  // namespace platform
