#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Every file the game reads or writes whole goes through here. Reads take only a regular file
// no larger than the caller says that file can sensibly be, so a FIFO, a device or a huge file
// put in its place is refused at once instead of hanging the game or filling the memory.
// Writes go through a scratch file and a rename, so a crash or a power cut cannot leave one half
// done, and never through a link planted at the scratch name.
class TextFile {
public:
    // The bytes of `file`, or nothing when it is not a regular file, holds more than
    // `mostBytes`, or cannot be opened or read; then `reason`, when given, says why.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::uintmax_t mostBytes, std::string* reason = nullptr);

    // Replaces `file` with `text`: written whole to ScratchOf(file), flushed, renamed over it
    // and the folder flushed. False when any step fails (the file then keeps its old text);
    // then `reason`, when given, says why.
    static bool Replace(const std::filesystem::path& file, std::string_view text,
                        std::string* reason = nullptr);
    // Replaces each file as Replace does, in order, flushing their folder once at the end; all
    // must lie in one folder. False at the first step that fails, the files before it replaced.
    // A replacement not `flushed` may read empty after a power cut, never half written.
    struct Replacement {
        std::filesystem::path file;
        std::string_view text;
        bool flushed = true;
    };
    static bool ReplaceAll(std::initializer_list<Replacement> replacements,
                           std::string* reason = nullptr);
    // Writes `text` to a new file `scratch` and, when `flushed`, flushes it to the disk. A
    // regular file of that name, left by a crash, is removed first; anything else there (a link,
    // a folder) is refused and left as it is.
    static bool WriteScratch(const std::filesystem::path& scratch, std::string_view text,
                             std::string* reason = nullptr, bool flushed = true);
    static std::filesystem::path ScratchOf(const std::filesystem::path& file);
    // Flushes a folder's entries to the disk, so that a rename inside it outlives a power cut.
    static bool SyncFolder(const std::filesystem::path& folder, std::string* reason = nullptr);
};

}  // namespace platform
