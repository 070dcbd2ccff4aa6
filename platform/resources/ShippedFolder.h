#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Finds a folder shipped with the game ("assets", "config", on Windows "fonts"): next to the
// executable (the Windows zip), one level above it (a build folder, which links the source
// tree's), or in the installed share folder. Throws std::runtime_error naming the places it
// looked when none has it.
std::filesystem::path FindShippedFolder(const std::string& name);

}  // namespace platform
