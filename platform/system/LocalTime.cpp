#include "platform/system/LocalTime.h"

namespace platform {

std::optional<std::tm> LocalTime(std::time_t seconds) {
    std::tm fields{};
#ifdef _WIN32
    if (localtime_s(&fields, &seconds) != 0) {
        return std::nullopt;
    }
#else
    if (localtime_r(&seconds, &fields) == nullptr) {
        return std::nullopt;
    }
#endif
    return fields;
}

}  // namespace platform
