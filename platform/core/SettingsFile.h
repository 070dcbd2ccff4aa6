#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// The small JSON files settings are kept in: the deployment settings and their override, the
// window's place, the account store. Each is a JSON object of a few levels and well under a
// kilobyte, so anything far larger or deeper is not one of them.
class SettingsFile {
public:
    static constexpr std::uintmax_t mostBytes = 1 << 20;
    static constexpr std::size_t mostDepth = 16;

    // The object `file` holds; nothing when it cannot be read, is not a JSON object or goes past
    // the bounds, and then `reason` says why (naming a value out of range).
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file,
                                              std::string& reason);
};

}  // namespace platform
