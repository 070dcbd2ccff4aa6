#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// No installed font can show Simplified Chinese; the message says which package to install.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
};

// Finds a font for the game's Chinese texts: through fontconfig on Linux, beside the program on
// Windows.
class FontLocator {
public:
    // WenQuanYi Micro Hei, else Noto Sans CJK, else any sans font that covers zh-cn; on Windows
    // fonts/wqy-microhei.ttc in the game's folder. The environment variable QUILLMERE_FONT names
    // a font file to use instead. Throws FontError.
    static FontFile FindChineseFont();
#ifndef _WIN32
    // The first of `patterns` (fontconfig names) whose best match covers `language`.
    static FontFile FindFont(const std::vector<std::string>& patterns, const std::string& language);
#endif
};

}  // namespace platform
