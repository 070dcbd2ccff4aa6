#pragma once

#include <string>

namespace platform {

// One line of a play script.
struct ScriptStep {
    enum class Action {
        Click,      // the button labelled `text`
        ClickPath,  // the button at the object path `text`
        Expect,
        ExpectNot,
        Wait,
        ExpectDrawn,  // runs `seconds`, the window drawing from `leastRate` to `mostRate` a second
        WaitFor,
        ScrollTo,  // the list holding a label that contains `text`, until it shows
        Rest,      // the pointer on the label (its line) that contains `text`, until it rests
        Clock,
        Background,
        Restart,
        Screenshot,
        Layout,  // every widget that shows, written to the file `text` as JSON
        Window,  // the window takes the size `width` x `height`
        Quit,
    };

    // The line of the script played; for a step of an included file, the line of its include.
    int line = 0;
    // For a step of an included file: "FILE line N", one such part for each include on the way.
    std::string within;
    Action action = Action::Quit;
    std::string text;
    double seconds = 0;
    int width = 0;
    int height = 0;
    double leastRate = 0;
    double mostRate = 0;

    // "line 4", or "line 4, start.txt line 2" for a step that start.txt holds.
    std::string Place() const {
        const std::string own = "line " + std::to_string(line);
        return within.empty() ? own : own + ", " + within;
    }
};

}  // namespace platform
