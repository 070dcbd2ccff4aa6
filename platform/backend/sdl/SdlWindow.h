#pragma once

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

struct WindowOptions {
    std::string title = "Quillmere";
    int width = 1280;
    int height = 720;
    bool hidden = false;
};

// The game's resizable window and its renderer: accelerated where the driver offers it, else
// software (always software on SDL's dummy driver, which has nothing else).
class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options);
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
    bool minimized() const;
    // Between a window and the desktop filling the screen (F11).
    void ToggleFullscreen();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
};

}  // namespace platform
