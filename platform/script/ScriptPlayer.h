#pragma once

#include <ostream>
#include <string>

#include "platform/script/Script.h"
#include "platform/script/ScriptHost.h"

namespace platform {

// Plays a script through a host on the active scene, looking at the UI as a player does (see
// VisibleUi). A step that acts (click, background, restart) is followed by one frame, so that
// the next step sees what it did. The game is quit at the end. Throws ScriptError naming the
// line of the first step that fails and why.
class ScriptPlayer {
public:
    // Notes on steps that could not do all they say (a screenshot without a window) go to
    // `notes`.
    ScriptPlayer(ScriptHost& host, std::ostream& notes) : host_(host), notes_(notes) {}

    void Play(const Script& script);

private:
    void Run(const ScriptStep& step);
    void Click(const std::string& text);
    void ClickPath(const std::string& path);
    void Expect(const std::string& text, bool shown);
    // The seconds the frames stood for.
    double RunFor(double seconds);
    void ExpectDrawn(const ScriptStep& step);
    void WaitFor(const std::string& text, double seconds);
    void ScrollTo(const std::string& text);
    void Rest(const std::string& text);
    void Background(double seconds);
    void Screenshot(const ScriptStep& step);
    void WriteLayout(const std::string& file);
    // A frame after a step that acted.
    void Settle();

    ScriptHost& host_;
    std::ostream& notes_;
};

}  // namespace platform
