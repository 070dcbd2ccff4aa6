/*
 * Tries three places derived from the path of the executable, in a fixed order, and returns the
 * first that is a directory.
 */
#include "platform/resources/ShippedFolder.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/system/ExecutableFile.h"
#include "platform/system/Utf8Path.h"

namespace platform {

std::filesystem::path FindShippedFolder(const std::string& name) {
    const auto exeFolder = ExecutableFile().parent_path();
    const std::vector<std::filesystem::path> candidates = {
        exeFolder / name,
        exeFolder.parent_path() / name,
        exeFolder.parent_path() / "share" / "quillmere" / name,
    };
    std::string looked;
    for (const auto& candidate : candidates) {
        // With an error code, a place that cannot be examined counts as not found and the search
        // goes on, where the other overload would throw.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
        looked += "\n  " + Utf8FromPath(candidate);
    }
    throw std::runtime_error("The game's \"" + name +
                             "\" folder was not found. Looked in:" + looked);
}

}  // namespace platform
