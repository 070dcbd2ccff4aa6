#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The small building blocks of the database's text syntaxes. Separators are single characters
// without escaping; blanks are allowed only around numbers and names. Every parse failure is a
// ContentError, never undefined behaviour.
namespace TextSyntax {

// Every piece between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator);
std::string Trim(const std::string& text);

// Decimal, with an optional sign and surrounding blanks.
std::optional<std::int32_t> TryInt32(const std::string& text);
std::int32_t ParseInt32(const std::string& text);
std::int64_t ParseInt64(const std::string& text);
// A decimal number with optional fraction; no exponent, never infinite or NaN.
float ParseFloat(const std::string& text);

// "a;b;c" of integers; an empty text is an empty list.
std::vector<std::int32_t> ParseIdList(const std::string& text);

}  // namespace TextSyntax
