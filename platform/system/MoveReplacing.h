#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

// Puts `from` in the place of `to` in one step, whether or not `to` exists: a reader sees the
// old file or the new one, never neither. rename() on Linux; on Windows MoveFileExW with
// replace, written through to the disk before it returns.
void MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::error_code& error);

}  // namespace platform
