#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Content names its files and pictures by paths relative to the assets folder
// ("Icon/Item/IronOre", "CompanionJSON/Ailin"). Nothing a content text says may reach outside
// that folder, whatever the files there are.
class AssetPath {
public:
    // Why `path` would leave the assets folder (an absolute path, a ".." step), or nothing
    // when it stays inside.
    static std::optional<std::string> Problem(std::string_view path);
};

}  // namespace platform
