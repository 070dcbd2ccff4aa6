/*
 * Opens the game's window, gives it an SDL renderer, accelerated where possible, and owns both.
 * Fullscreen is a borderless window laid over its display, not an SDL fullscreen mode, so the
 * class keeps the flag and the place to return to itself. That place is recorded before the
 * display is filled, and state() reports it for as long as fullscreen lasts.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <string_view>

#include "platform/backend/sdl/SdlError.h"
#include "platform/core/Log.h"
#include "platform/ui/WindowSize.h"

namespace platform {

namespace {

// Each pixel is one 32-bit value, so a row takes width * 4 bytes. A failure costs only the icon:
// it is logged and the window opens without it.
void SetIcon(SDL_Window* window, const PixelImage& icon) {
    if (icon.rgba.empty()) {
        return;
    }
    // SDL copies the pixels; the surface only lends them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) {
        Log::Warning(std::string("The window's icon cannot be set: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool OnlySoftwareDrawing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The null test comes first because a string_view must not be built from a null pointer.
    return driver != nullptr && std::string_view(driver) == "dummy";
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options, const std::optional<WindowState>& place) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    if (place) {
        window_ = SDL_CreateWindow(options.title.c_str(), place->x, place->y, place->width,
                                   place->height, flags);
    } else {
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    }
    if (window_ == nullptr) {
        throw SdlError::Last("The game window cannot be opened");
    }
    // Smaller, the UI would shrink past legible.
    SDL_SetWindowMinimumSize(window_, WindowSize::kLeastWidth, WindowSize::kLeastHeight);
    SetIcon(window_, options.icon);
    // windowed_ is the place to go back to, so its own fullscreen flag stays false. The window is
    // created at that place before it fills the display, which lets FillDisplay find the display
    // it was on.
    windowed_ = place ? *place : state();
    windowed_.fullscreen = false;
    if (place && place->fullscreen) {
        FillDisplay();
    }
    // Software drawing is the fallback when the accelerated renderer fails and the first choice on
    // the dummy driver; software_ records either case.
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
        // The error is taken before the window is destroyed, as that call could replace SDL's last
        // error. The destructor does not run when a constructor throws, so the window has to be
        // freed here.
        const SdlError error = SdlError::Last("The game window has no renderer");
        SDL_DestroyWindow(window_);
        throw error;
    }
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::uint32_t SdlWindow::id() const {
    return SDL_GetWindowID(window_);
}

// Measured in the renderer's output pixels, the units that drawing uses.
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

void SdlWindow::ToggleFullscreen() {
    if (fullscreen_) {
        BackToWindow();
    } else {
        // Must come before FillDisplay; afterwards the window's position and size are those of the
        // display.
        windowed_ = state();
        FillDisplay();
    }
}

// On failure fullscreen_ stays false and the window is untouched, so the next toggle tries again.
// The display's origin matters with several screens: one to the right of a screen 1920 wide may
// start at x 1920.
void SdlWindow::FillDisplay() {
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) {
        Log::Warning(std::string("Fullscreen cannot be changed: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    fullscreen_ = true;
}

void SdlWindow::BackToWindow() {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    fullscreen_ = false;
}

// Leaves fullscreen first; otherwise the flag would stay set and state() would go on reporting the
// old windowed_ size instead of the new one.
void SdlWindow::Resize(int width, int height) {
    if (fullscreen()) {
        ToggleFullscreen();
    }
    SDL_SetWindowSize(window_, width, height);
}

// In fullscreen SDL would report the display's bounds, so the remembered place is returned
// instead: a 1280 by 720 window filling a 1920 by 1080 display still gives 1280 by 720, with
// fullscreen true. The constructor can take that back as `place`.
WindowState SdlWindow::state() const {
    if (fullscreen_) {
        WindowState kept = windowed_;
        kept.fullscreen = true;
        return kept;
    }
    WindowState now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

// Lists the areas free of taskbars and docks. A display whose bounds cannot be read is left out,
// so positions in the result may differ from SDL's display indices; when the count fails it is
// negative and the list stays empty.
std::vector<ScreenArea> SdlWindow::Displays() {
    std::vector<ScreenArea> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int index = 0; index < count; ++index) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(index, &area) == 0) {
            displays.push_back({area.x, area.y, area.w, area.h});
        }
    }
    return displays;
}

}  // namespace platform
