/*
 * Reads a small JSON file and returns its top-level object, checking the size before parsing and
 * the nesting while parsing; the first check that fails words `reason`.
 */
#include "platform/core/SettingsFile.h"

#include "platform/core/Json.h"
#include "platform/core/TextFile.h"

namespace platform {

std::optional<nlohmann::json> SettingsFile::Read(const std::filesystem::path& file,
                                                 std::string& reason) {
    const auto text = TextFile::Read(file, mostBytes, &reason);
    if (!text) {
        return std::nullopt;
    }
    auto document = ParseJsonWithin<nlohmann::json>(*text, mostDepth, &reason);
    if (!document) {
        return std::nullopt;
    }
    // A file holding just `[1]` or `3` parses, but callers index the result by name, so it is
    // refused.
    if (!document->is_object()) {
        reason = "it is not a JSON object";
        return std::nullopt;
    }
    return document;
}

}  // namespace platform
