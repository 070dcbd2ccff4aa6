#pragma once

#include <cstdint>

// A span of content ids, ends included. Items and appearance parts keep their rows in spans of
// their own, so that a reward or a price text names either by its id alone.
struct IdRange {
    std::int32_t first = 0;
    std::int32_t last = 0;

    constexpr bool Holds(std::int32_t id) const { return id >= first && id <= last; }

    static const IdRange items;
    static const IdRange appearances;
};

inline constexpr IdRange IdRange::items{101000001, 101999999};
inline constexpr IdRange IdRange::appearances{102000001, 102999999};
