#pragma once

#include <ctime>
#include <optional>

namespace platform {

// The local calendar time of `seconds`, or nothing when the system cannot tell it (a moment
// outside its calendar).
std::optional<std::tm> LocalTime(std::time_t seconds);

}  // namespace platform
