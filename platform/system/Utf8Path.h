#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The game's strings are UTF-8. A path meets them only through these two: Windows keeps a path
// in UTF-16, and a path's own string() there speaks the ANSI code page, which cannot hold a
// Chinese user name or folder.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace platform
