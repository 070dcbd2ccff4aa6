#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Finds a folder shipped with the game ("assets", "config"): next to the executable, one level
// above it, in the installed share folder, or in the source tree of a developer build. Throws
// std::runtime_error naming the places it looked when none has it.
std::filesystem::path FindShippedFolder(const std::string& name);

}  // namespace platform
