/*
 * Moves one file over another with a single system call and reports the outcome only through the
 * error code, which is cleared on success.
 */
#include "platform/system/MoveReplacing.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

void MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::error_code& error) {
#ifdef _WIN32
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error.clear();
    } else {
        // GetLastError is read at once, since a later system call may overwrite it.
        error.assign(static_cast<int>(GetLastError()), std::system_category());
    }
#else
    std::filesystem::rename(from, to, error);
#endif
}

}  // namespace platform
