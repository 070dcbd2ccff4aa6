/*
 * Fills in the window options that the windowed modes start from; an exception while the icon is
 * found or painted ends here as a warning, so it cannot stop the launch.
 */
#include "GameWindow.h"

#include <exception>
#include <string>

#include "AppIcon.h"
#include "platform/core/Log.h"
#include "platform/resources/ShippedFolder.h"

namespace {

constexpr int kIconSize = 64;

}  // namespace

platform::WindowOptions GameWindow() {
    platform::WindowOptions options;
    try {
        options.icon =
            PaintAppIcon(platform::FindShippedFolder("assets") / "Art" / "App", kIconSize);
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("The window has no icon: ") + error.what());
    }
    return options;
}
