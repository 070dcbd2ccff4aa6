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
        WaitFor,
        ScrollTo,  // the list holding a label that contains `text`, until it shows
        Clock,
        Background,
        Restart,
        Screenshot,
        Layout,  // every widget that shows, written to the file `text` as JSON
        Window,  // the window takes the size `width` x `height`
        Quit,
    };

    int line = 0;
    Action action = Action::Quit;
    std::string text;
    double seconds = 0;
    int width = 0;
    int height = 0;
};

}  // namespace platform
