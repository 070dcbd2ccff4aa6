#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/script/ScriptStep.h"

namespace platform {

// A play script: one step a line, as a player would act.
//   click TEXT          presses the one pressable button with a label reading exactly TEXT
//   click /PATH         presses the button at that object path
//   expect TEXT         some visible label contains TEXT
//   expect-not TEXT     no visible label contains TEXT
//   wait SECONDS        runs the game that long
//   expect-drawn LEAST MOST SECONDS  runs the game that long, the window drawing from LEAST to
//                       MOST frames a second (headless: a note)
//   waitfor TEXT [SECONDS]  runs until a visible label contains TEXT (10 s at most by default)
//   scrollto TEXT       turns the wheel over the list holding a label that contains TEXT until
//                       that label shows and a press on its button lands inside the list
//   clock +SECONDS      moves the local clock forward
//   background SECONDS  the app sleeps that long in the background
//   restart             quits (which saves) and starts again from the first scene
//   screenshot FILE     writes the window as a PNG
//   quit                quits; nothing may follow
//   include FILE        the steps of FILE, a path from the script's folder that stays inside it
// A "#" at the start of a line or after white space begins a comment. A waitfor text that ends
// in a number needs its SECONDS written out.
class Script {
public:
    static constexpr double kDefaultWaitFor = 10;

    // Throws ScriptError for the first line that cannot be read; the files that include steps
    // name are read from `folder` (the working folder when none is given).
    static Script Parse(std::string_view text, const std::filesystem::path& folder = {});
    // Throws std::runtime_error when the file cannot be read, ScriptError for a bad line or an
    // included file that cannot be read.
    static Script Load(const std::filesystem::path& file);

    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

}  // namespace platform
