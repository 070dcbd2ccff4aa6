#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Keys keep their insertion order and floats print in their shortest single-precision form
// ("1.1", not "1.100000023841858"), which is how saves are written.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Every JSON text the game reads is parsed through here. Copying, comparing and destroying a
// value recurse through its nesting, so a hostile text could overflow the stack long after
// parsing.

// Whether `text` is well-formed JSON nesting at most `maxDepth` arrays and objects, checked
// without building it and without recursion; otherwise false and why in `reason` when given.
// Numbers are read as doubles: a number beyond a float is a question for the reader.
bool JsonNestsWithin(std::string_view text, std::size_t maxDepth, std::string* reason = nullptr);

// Parses `text` when JsonNestsWithin allows it; otherwise returns nothing and writes why into
// `reason` when given, naming a number out of range. For Json and nlohmann::json.
template <class Document = Json>
std::optional<Document> ParseJsonWithin(std::string_view text, std::size_t maxDepth,
                                        std::string* reason = nullptr);

}  // namespace platform
