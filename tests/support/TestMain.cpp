#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/FileHandle.h"
#include "platform/system/Environment.h"
#include "platform/system/ScratchFolder.h"
#include "platform/system/Utf8Path.h"

namespace {

// What a test logs or stores without a folder of its own lands in a scratch folder, never in
// the developer's own game folder.
std::optional<std::filesystem::path> UseScratchDataFolder() {
    if (platform::Environment::Get("QUILLMERE_DATA_DIR")) {
        return std::nullopt;
    }
    const auto folder = platform::CreateScratchFolder("quillmere-tests-");
    platform::Environment::Set("QUILLMERE_DATA_DIR", platform::Utf8FromPath(folder));
    return folder;
}

void SetUnlessGiven(const char* name, const std::string& value) {
    if (!platform::Environment::Get(name)) {
        platform::Environment::Set(name, value);
    }
}

}  // namespace

// The SDL tests draw and play into SDL's dummy devices, so the suite runs the same by hand, on
// a machine with no display or sound card; drivers chosen in the environment still win.
int main(int argc, char** argv) {
    SetUnlessGiven("SDL_VIDEODRIVER", "dummy");
    SetUnlessGiven("SDL_AUDIODRIVER", "dummy");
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
