#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <string_view>

#include "platform/backend/sdl/SdlError.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

bool OnlySoftwareDrawing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "dummy";
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_ == nullptr) {
        throw SdlError::Last("The game window cannot be opened");
    }
    if (!OnlySoftwareDrawing()) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ == nullptr) {
            Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                         "); drawing in software");
        }
    }
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (renderer_ == nullptr) {
        const SdlError error = SdlError::Last("The game window has no renderer");
        SDL_DestroyWindow(window_);
        throw error;
    }
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::uint32_t SdlWindow::id() const {
    return SDL_GetWindowID(window_);
}

int SdlWindow::width() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int SdlWindow::height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

bool SdlWindow::minimized() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("Fullscreen cannot be changed: ") + SDL_GetError());
    }
}

}  // namespace platform
