#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace platform {

// Windows' own functions speak UTF-16; the game's strings are UTF-8.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace platform

#endif
