#pragma once

#include <functional>

#include "platform/script/Script.h"

// Plays a script from the game scene, in the window or headless, and quits through the
// normal quit path whether it passes or not.
class ScriptedPlay {
public:
    ScriptedPlay() = delete;

    // The exit status: 0 when every step passed, 1 after printing the step that failed.
    // `opening`, when given, runs once after the first frame, before the first step.
    static int Run(const platform::Script& script, bool headless,
                   const std::function<void()>& opening = {});
};
