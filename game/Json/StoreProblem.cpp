/*
 * Builds the player's text for a refused write from three parts: a Chinese sentence picked by the
 * kind of problem, the caller's consequence, and the store's own message on a second line.
 */
#include "Json/StoreProblem.h"

namespace {

std::string WhatHappened(platform::PrefsError::Problem problem) {
    using Problem = platform::PrefsError::Problem;
    switch (problem) {
        case Problem::locked:
            return "存档文件正被另一个程序占用";
        case Problem::readOnly:
            return "存档文件是只读的";
        case Problem::diskFull:
            return "磁盘已满，或存档文件已到大小上限";
        case Problem::notOurs:
            return "存档文件不是本游戏的，或已经损坏（游戏没有改动它）";
        case Problem::other:
            break;
    }
    // Reached for problems with no sentence of their own.
    return "存档文件无法写入";
}

}  // namespace

std::string StoreProblemText(const platform::PrefsError& error, const std::string& consequence) {
    return WhatHappened(error.problem()) + "。" + consequence + "\n" + error.what();
}
