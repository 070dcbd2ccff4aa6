/*
 * Numbers the four battle states; a zero-initialized state is Idle.
 */
#pragma once

#include <cstdint>

enum class BattleState : std::int32_t {
    Idle = 0,
    Run = 1,
    Attack = 2,
    Dead = 3,
};
