#pragma once

#include <functional>
#include <optional>

#include "platform/script/Script.h"
#include "platform/ui/WindowSize.h"

// Plays a script, in the window or headless, and quits through the normal quit path whether it
// passes or not.
class ScriptedPlay {
public:
    ScriptedPlay() = delete;

    // The exit status: 0 when every step passed, 1 after printing the step that failed.
    // The script opens on `firstScene`; a restart opens on the start scene, as a launch does.
    // `opening`, when given, runs once after the first frame, before the first step. The window
    // opens at `size` when given (headless: the UI is laid out for it).
    static int Run(const platform::Script& script, bool headless, int firstScene,
                   const std::function<void()>& opening = {},
                   std::optional<platform::WindowSize> size = {});
};
