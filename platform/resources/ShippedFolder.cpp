/*
 * Locates a data folder by trying fixed places around the running executable, then the source
 * tree, and returning the first that is a directory.
 */
#include "platform/resources/ShippedFolder.h"

#include <stdexcept>
#include <system_error>
#include <vector>

namespace platform {

namespace {

std::filesystem::path ExecutableFolder() {
    // Without a readable link the working directory stands in for the executable's folder.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

std::filesystem::path FindShippedFolder(const std::string& name) {
    const auto exeFolder = ExecutableFolder();
    const std::vector<std::filesystem::path> candidates = {
        exeFolder / name,
        exeFolder.parent_path() / name,
        exeFolder.parent_path() / "share" / "quillmere" / name,
        std::filesystem::path(QUILLMERE_SOURCE_DIR) / name,
    };
    std::string looked;
    for (const auto& candidate : candidates) {
        // The error code overload makes a candidate that can't be examined count as absent, so the
        // search goes on instead of throwing.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
        looked += "\n  " + candidate.string();
    }
    throw std::runtime_error("The game's \"" + name +
                             "\" folder was not found. Looked in:" + looked);
}

}  // namespace platform
