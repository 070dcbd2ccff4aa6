#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Makes a new, empty folder of a unique name starting with `prefix` in the system's folder for
// temporary files, readable by this user only where the system has such rights. Throws
// std::runtime_error when none can be made.
std::filesystem::path CreateScratchFolder(std::string_view prefix);

}  // namespace platform
