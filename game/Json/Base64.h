#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64: A-Z a-z 0-9 + /, "=" padding, no line breaks.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::string_view bytes);
    // None for anything but canonical-alphabet text of whole quads with padding only at the end.
    static std::optional<std::string> Decode(std::string_view text);
};
