#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Whole-file reads that tell a file that cannot be read from an empty one.
class TextFile {
public:
    // The bytes of `file`, or nothing when it cannot be opened or a read fails; then `reason`,
    // when given, says why.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::string* reason = nullptr);
};

}  // namespace platform
