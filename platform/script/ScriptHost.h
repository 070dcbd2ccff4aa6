#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class TextMetrics;

// The backend a script plays through: a window in real time, or headless as fast as it goes.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // One frame of the active scene; the seconds it stood for.
    virtual double Frame() = 0;
    // The quit path (which saves), then the app's first scene as at launch.
    virtual void Restart() = 0;
    // The quit path.
    virtual void Quit() = 0;
    // Writes the window as it shows now; false when there is no window.
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
    // Texts measured as this backend draws them. Throws when it cannot measure (no font).
    virtual TextMetrics& Metrics() = 0;
    // The window takes this size in pixels, and the UI lays itself out for it.
    virtual void Resize(int width, int height) = 0;
    // How many frames the window has drawn so far; none without a window.
    virtual std::optional<std::uint64_t> FramesDrawn() const = 0;
    // Why the game cannot run on (the window was closed, the game quit), or empty.
    virtual std::string Stopped() const = 0;
};

}  // namespace platform
