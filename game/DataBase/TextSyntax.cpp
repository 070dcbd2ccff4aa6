#include "DataBase/TextSyntax.h"

#include <charconv>
#include <cmath>

#include "Static/ContentError.h"

namespace TextSyntax {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// from_chars takes no leading '+'; the texts may carry one.
std::string WithoutPlus(const std::string& trimmed) {
    if (trimmed.size() > 1 && trimmed[0] == '+' && trimmed[1] != '-' && trimmed[1] != '+') {
        return trimmed.substr(1);
    }
    return trimmed;
}

template <typename Number>
std::optional<Number> TryInteger(const std::string& text) {
    const std::string digits = WithoutPlus(Trim(text));
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::optional<std::int32_t> TryInt32(const std::string& text) {
    return TryInteger<std::int32_t>(text);
}

std::int32_t ParseInt32(const std::string& text) {
    if (const auto value = TryInt32(text)) {
        return *value;
    }
    throw ContentError("\"" + text + "\" is not a 32-bit integer");
}

std::int64_t ParseInt64(const std::string& text) {
    if (const auto value = TryInteger<std::int64_t>(text)) {
        return *value;
    }
    throw ContentError("\"" + text + "\" is not a 64-bit integer");
}

float ParseFloat(const std::string& text) {
    const std::string digits = WithoutPlus(Trim(text));
    float value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    if (digits.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) {
        throw ContentError("\"" + text + "\" is not a decimal number");
    }
    return value;
}

std::vector<std::int32_t> ParseIdList(const std::string& text) {
    std::vector<std::int32_t> ids;
    if (text.empty()) {
        return ids;
    }
    for (const std::string& piece : Split(text, ';')) {
        ids.push_back(ParseInt32(piece));
    }
    return ids;
}

}  // namespace TextSyntax
