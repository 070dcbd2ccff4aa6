/*
 * Claims a fresh folder under the temporary directory, by trying random names on Windows and by
 * mkdtemp elsewhere. Creating the folder is itself the test for a free name, so no gap is left
 * between check and use.
 */
#include "platform/system/ScratchFolder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <random>
#else
#include <stdlib.h>
#endif

#include "platform/system/Utf8Path.h"

namespace platform {

std::filesystem::path CreateScratchFolder(std::string_view prefix) {
    const auto temporary = std::filesystem::temp_directory_path();
#ifdef _WIN32
    // create_directory refuses a name taken since, so the name is tried again.
    std::random_device seed;
    std::mt19937_64 names(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto folder = temporary / (std::string(prefix) + std::to_string(names()));
        std::error_code error;
        // The result is false for a taken name and for a real failure alike; both lead to another
        // name, a hundred at most.
        if (std::filesystem::create_directory(folder, error)) {
            return folder;
        }
    }
#else
    // mkdtemp writes the chosen name over the six X's, so the pattern must be a mutable string and
    // becomes the result.
    std::string pattern = (temporary / (std::string(prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        return pattern;
    }
#endif
    throw std::runtime_error("No scratch folder can be made in " + Utf8FromPath(temporary));
}

}  // namespace platform
