#pragma once

#include <filesystem>

namespace platform {

// This very program's file, whatever name or folder it was started from; empty when the system
// does not say.
std::filesystem::path ExecutableFile();

}  // namespace platform
