#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/FileHandle.h"

namespace {

// What a test logs or stores without a folder of its own lands in a scratch folder, never in
// the developer's own game folder.
std::optional<std::filesystem::path> UseScratchDataFolder() {
    if (std::getenv("QUILLMERE_DATA_DIR") != nullptr) {
        return std::nullopt;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillmere-tests-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    setenv("QUILLMERE_DATA_DIR", pattern.c_str(), 1);
    return pattern;
}

}  // namespace

// The SDL tests draw and play into SDL's dummy devices, so the suite runs the same by hand, on
// a machine with no display or sound card; drivers chosen in the environment still win.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::FileHandle::ReportSizeLimitAsWriteError();
    const auto scratch = UseScratchDataFolder();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (scratch) {
        std::error_code ignored;
        std::filesystem::remove_all(*scratch, ignored);
    }
    return result;
}
