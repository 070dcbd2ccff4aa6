#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads that tell a file that cannot be read from an empty one, and writes that a
// crash or a power cut cannot leave half done.
class TextFile {
public:
    // The bytes of `file`, or nothing when it cannot be opened or a read fails; then `reason`,
    // when given, says why.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::string* reason = nullptr);

    // Creates or truncates `file`, writes `text` and flushes it to the disk before closing.
    // False when any step fails; then `reason`, when given, says why.
    static bool WriteDurably(const std::filesystem::path& file, std::string_view text,
                             std::string* reason = nullptr);
    // Flushes a folder's entries to the disk, so that a rename inside it outlives a power cut.
    static bool SyncFolder(const std::filesystem::path& folder, std::string* reason = nullptr);
};

}  // namespace platform
