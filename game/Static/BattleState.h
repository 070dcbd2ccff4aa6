/*
 * The four states of a battle, held in one byte.
 */
#pragma once

#include <cstdint>

enum class BattleState : std::uint8_t {
    Idle = 0,
    Run = 1,
    Attack = 2,
    Dead = 3,
};
