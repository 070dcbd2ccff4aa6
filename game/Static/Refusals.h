#pragma once

// What a press on a disabled button tells the player, where more than one screen says it.
class Refusals {
public:
    Refusals() = delete;

    static constexpr const char* maxLevel = "已达最高等级";
};
