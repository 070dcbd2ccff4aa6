#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the saves panel tells of a kept save without reading it: when it was saved or put
// aside, why it was put aside, and the hero's standing at the time, when known.
struct SaveAbout {
    std::string savedAt;
    // "" for an ordinary backup.
    std::string reason;
    std::optional<std::int32_t> totalLevel;
    std::optional<std::int64_t> power;

    // The preference key it is kept under beside the save under `key`.
    static std::string KeyBeside(const std::string& key);

    std::string ToText() const;
    // Nothing known for a text that is not one of ours.
    static SaveAbout FromText(const std::string& text);
};
