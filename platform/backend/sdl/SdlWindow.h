#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/WindowState.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

struct WindowOptions {
    std::string title = "Quillmere";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    // Opens where the last run left the window (WindowState::File) and keeps it there on quit.
    bool remember = false;
    // The title bar's and the task bar's picture; none when empty.
    PixelImage icon = {};
};

// The game's resizable window and its renderer: accelerated where the driver offers it, else
// software (always software on SDL's dummy driver, which has nothing else).
class SdlWindow {
public:
    // Opens at `place` when given, else in the middle of the screen at the options' size.
    explicit SdlWindow(const WindowOptions& options, const std::optional<WindowState>& place = {});
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window& window() const { return *window_; }
    SDL_Renderer& renderer() const { return *renderer_; }
    bool software() const { return software_; }
    std::uint32_t id() const;

    // Drawable size in pixels, the size draw lists are built for.
    int width() const;
    int height() const;
    // Out of fullscreen, at this size in screen coordinates.
    void Resize(int width, int height);
    // Between a window and a borderless one filling its display (F11). The window is asked for the
    // display's size, not told it is fullscreen: a window manager that keeps it smaller says so,
    // and the UI is laid out for the size the window really has.
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // Where the window is and its size out of fullscreen, in screen coordinates.
    WindowState state() const;

    // The usable areas of the connected displays, the main one first.
    static std::vector<ScreenArea> Displays();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool fullscreen_ = false;
    // The window's place before it went fullscreen, to keep while it fills the screen.
    WindowState windowed_;

    void FillDisplay();
    void BackToWindow();
};

}  // namespace platform
