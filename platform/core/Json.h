#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform {

// Keys keep their insertion order and floats print in their shortest single-precision form
// ("1.1", not "1.100000023841858"), which is how saves are written.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

}  // namespace platform
