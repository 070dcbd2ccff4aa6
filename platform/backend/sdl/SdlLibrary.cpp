/*
 * Starts SDL, SDL_ttf and SDL_image in that order and stops them in reverse. A throwing
 * constructor gets no destructor call, so the failure branches stop what had already started.
 */
#include "platform/backend/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/backend/sdl/SdlError.h"

namespace platform {

SdlLibrary::SdlLibrary() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw SdlError::Last("SDL video could not start");
    }
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw SdlError::Last("SDL_ttf could not start");
    }
    // IMG_Init returns the formats it has ready, hence the bit test.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        throw SdlError::Last("SDL_image could not start");
    }
}

SdlLibrary::~SdlLibrary() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace platform
