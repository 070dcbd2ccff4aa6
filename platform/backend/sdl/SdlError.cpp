/*
 * Joins the caller's description and SDL's last error into one exception.
 */
#include "platform/backend/sdl/SdlError.h"

#include <SDL.h>

namespace platform {

SdlError SdlError::Last(const std::string& what) {
    return SdlError(what + ": " + SDL_GetError());
}

}  // namespace platform
