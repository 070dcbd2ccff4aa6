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

// Parses `text` when it is well-formed JSON nesting at most `maxDepth` arrays and objects.
// Copying and comparing a value recurse through its nesting, so a hostile text could overflow
// the stack long after parsing; this refuses it first, without recursion. Otherwise returns
// nothing and writes why into `reason` when given.
std::optional<Json> ParseJsonWithin(std::string_view text, std::size_t maxDepth,
                                    std::string* reason = nullptr);

}  // namespace platform
