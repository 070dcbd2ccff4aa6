/*
 * Plays a parsed script against the running game, step by step, and throws at the first step that
 * fails. Play passes each step to Run, which calls the method for its action; these find buttons
 * and labels through VisibleUi and move time on through the host's frames. They throw plain
 * errors, often listing what is on screen, and Play adds the step's place. Most steps that change
 * something end in Settle, so that the next step looks at a UI that has had a frame to react. What
 * cannot be done without a window is written to notes_ and does not fail the script.
 */
#include "platform/script/ScriptPlayer.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TextFile.h"
#include "platform/core/Time.h"
#include "platform/script/ScriptError.h"
#include "platform/ui/LayoutSnapshot.h"
#include "platform/ui/PointerRest.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/VisibleUi.h"

namespace platform {

namespace {

using Action = ScriptStep::Action;

// Sums of 1/60 s steps fall short of whole seconds by rounding.
constexpr double kTimeTolerance = 1e-9;

// A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Joined(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "none";
    }
    std::string joined;
    for (const std::string& item : items) {
        joined += (joined.empty() ? "" : ", ") + item;
    }
    return joined;
}

// Gives the quoted labels, then the path in brackets, which tells apart buttons that read the
// same.
std::string Listing(const VisibleUi::PressableButton& button) {
    std::string shown;
    for (const std::string& label : button.labels) {
        shown += Quoted(label) + " ";
    }
    return shown + "(" + button.path + (button.refuses ? ", disabled" : "") + ")";
}

// Begins with "; " because it is appended to an error message, to show the script's writer what
// could have been pressed.
std::string PressableList() {
    std::vector<std::string> shown;
    for (const auto& button : VisibleUi().PressableButtons()) {
        shown.push_back(Listing(button));
    }
    return "; the buttons a player can press: " + Joined(shown);
}

std::string LabelList() {
    std::vector<std::string> shown;
    for (const std::string& label : VisibleUi().LabelsContaining("")) {
        shown.push_back(Quoted(label));
    }
    return "; the labels that show: " + Joined(shown);
}

// Where a press on the entry lands: the button the label names, or the label itself.
std::optional<Vector2> PressPointOf(const Text& label) {
    const Selectable* button = UiInput::SelectableAbove(label.gameObject());
    // Empty when no centre can be found; ScrollTo then treats the entry as gone.
    return CentreOf(button ? button->gameObject() : label.gameObject());
}

[[noreturn]] void ListFails(const std::string& path, const std::string& why) {
    throw std::runtime_error("the list at " + path + " " + why + LabelList());
}

}  // namespace

// The first Settle gives the scene a frame before any step looks at it. A script without a quit
// step is quit at the end; one that has it returns early, so the host is not asked twice. When a
// step throws, Quit is not called here.
void ScriptPlayer::Play(const Script& script) {
    Settle();
    for (const ScriptStep& step : script.steps()) {
        // Asked before every step, so a game that stopped during one step is reported at the place
        // of the next.
        if (const std::string why = host_.Stopped(); !why.empty()) {
            throw ScriptError(step, "the game has stopped: " + why);
        }
        try {
            // ScriptError is itself a std::exception, so it has to be caught first; the handler
            // below would otherwise put the place in front of the message a second time.
            Run(step);
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& error) {
            throw ScriptError(step, error.what());
        }
        if (step.action == Action::Quit) {
            return;
        }
    }
    host_.Quit();
}

void ScriptPlayer::Run(const ScriptStep& step) {
    switch (step.action) {
        case Action::Click:
            Click(step.text);
            break;
        case Action::ClickPath:
            ClickPath(step.text);
            break;
        case Action::Expect:
            Expect(step.text, true);
            break;
        case Action::ExpectNot:
            Expect(step.text, false);
            break;
        case Action::Wait:
            RunFor(step.seconds);
            break;
        case Action::ExpectDrawn:
            ExpectDrawn(step);
            break;
        case Action::WaitFor:
            WaitFor(step.text, step.seconds);
            break;
        case Action::ScrollTo:
            ScrollTo(step.text);
            break;
        case Action::Rest:
            Rest(step.text);
            break;
        case Action::Clock:
            // Unlike Background, this runs no frame: the game gets its next one from a later step.
            Clock::Advance(step.seconds);
            break;
        case Action::Background:
            Background(step.seconds);
            break;
        case Action::Restart:
            host_.Restart();
            Settle();
            break;
        case Action::Screenshot:
            Screenshot(step);
            break;
        case Action::Layout:
            WriteLayout(step.text);
            break;
        case Action::Window:
            host_.Resize(step.width, step.height);
            Settle();
            break;
        case Action::Quit:
            host_.Quit();
            break;
    }
}

// Buttons with the label are split into those a press reaches and those it does not, each with its
// reason. Exactly one must be reachable: of two "Ok" buttons with one held back, the other is
// pressed, but two reachable ones are an error and not a guess.
void ScriptPlayer::Click(const std::string& text) {
    std::vector<Selectable*> pressable;
    std::vector<std::string> refused;
    for (Selectable* widget : VisibleUi().WidgetsLabelled(text)) {
        if (const auto why = WhyNotReached(*widget)) {
            refused.push_back(widget->gameObject().Path() + ": " + *why);
        } else {
            pressable.push_back(widget);
        }
    }
    if (pressable.size() > 1) {
        std::vector<std::string> paths;
        for (const Selectable* widget : pressable) {
            paths.push_back(widget->gameObject().Path());
        }
        throw std::runtime_error(
            std::to_string(pressable.size()) + " buttons read " + Quoted(text) +
            ", which one is meant is unclear: " + Joined(paths) + PressableList());
    }
    if (pressable.empty()) {
        // Names the buttons that do carry the label and why a press fails, so the message differs
        // from that for a misspelt label.
        const std::string held = refused.empty() ? "" : " (" + Joined(refused) + ")";
        throw std::runtime_error("no button a player can press reads " + Quoted(text) + held +
                                 PressableList());
    }
    // The namespace is needed because the member function Click hides the free one.
    platform::Click(*pressable.front());
    Settle();
}

void ScriptPlayer::ClickPath(const std::string& path) {
    Scene* scene = SceneManager::ActiveScene();
    // Without an active scene the object counts as not found. The path comes without its leading
    // slash, which the messages add again.
    GameObject* object = scene ? scene->Find(path) : nullptr;
    if (!object) {
        throw std::runtime_error("there is no object at /" + path + PressableList());
    }
    Selectable* widget = object->GetComponent<Selectable>();
    if (!widget) {
        throw std::runtime_error("/" + path + " is not a button" + PressableList());
    }
    if (const auto why = WhyNotReached(*widget)) {
        throw std::runtime_error("/" + path + " cannot be pressed: " + *why + PressableList());
    }
    platform::Click(*widget);
    Settle();
}

void ScriptPlayer::Expect(const std::string& text, bool shown) {
    const auto found = VisibleUi().LabelsContaining(text);
    if (shown && found.empty()) {
        throw std::runtime_error("no label that shows contains " + Quoted(text) + LabelList());
    }
    if (!shown && !found.empty()) {
        throw std::runtime_error("a label that shows contains " + Quoted(text) + ": " +
                                 Quoted(found.front()));
    }
}

// Runs whole frames, so it may overshoot: with frames of 0.4 s, a wait of 1 s returns 1.2. Zero
// seconds run no frame. Time advances only by what Frame returns, and the sum is handed back for
// callers that need the real span.
double ScriptPlayer::RunFor(double seconds) {
    double passed = 0;
    while (passed < seconds - kTimeTolerance) {
        if (const std::string why = host_.Stopped(); !why.empty()) {
            throw std::runtime_error("the game stopped during the wait: " + why);
        }
        passed += host_.Frame();
    }
    return passed;
}

void ScriptPlayer::ExpectDrawn(const ScriptStep& step) {
    // Taken before the run, so that only frames drawn during it count.
    const auto before = host_.FramesDrawn();
    const double passed = RunFor(step.seconds);
    // Tested after RunFor, so the game time passes without a window as well and later steps find
    // the game equally far on.
    if (!before) {
        notes_ << "script line " << step.line << ": no window, so no frames drawn to count\n";
        return;
    }
    const auto drawn = static_cast<double>(*host_.FramesDrawn() - *before);
    // Divides by the time that really passed, not the time asked for, as the last frame may
    // overshoot. 50 frames in 2 s give 25, which fits 20 to 31.
    const double rate = drawn / passed;
    if (rate < step.leastRate || rate > step.mostRate) {
        std::ostringstream why;
        why << "the window drew " << drawn << " frames in " << SecondsText(passed) << ", " << rate
            << " a second, not " << step.leastRate << " to " << step.mostRate;
        throw std::runtime_error(why.str());
    }
}

void ScriptPlayer::WaitFor(const std::string& text, double seconds) {
    // The label is looked for before the first frame and once more after the last, so text that
    // already shows costs no time and a limit of 0 still checks once.
    for (double passed = 0;; passed += host_.Frame()) {
        if (!VisibleUi().LabelsContaining(text).empty()) {
            return;
        }
        if (passed >= seconds - kTimeTolerance) {
            throw std::runtime_error("no label that shows contains " + Quoted(text) + " after " +
                                     SecondsText(seconds) + LabelList());
        }
        if (const std::string why = host_.Stopped(); !why.empty()) {
            throw std::runtime_error("the game stopped while waiting for " + Quoted(text) + ": " +
                                     why);
        }
    }
}

// A notch a frame, as a player turns the wheel over the list and watches for the entry, until
// its label shows and a press on it lands inside the list.
void ScriptPlayer::ScrollTo(const std::string& text) {
    const auto entry = VisibleUi().ListEntryContaining(text);
    if (!entry) {
        // Text outside any scrollable list needs no scrolling; it is enough that it shows.
        if (!VisibleUi().LabelsContaining(text).empty()) {
            return;
        }
        throw std::runtime_error("no list a player can scroll holds a label containing " +
                                 Quoted(text) + LabelList());
    }
    const auto& [label, view] = *entry;
    // Kept from the start, because the list may be gone by the time a message has to name it.
    const std::string path = view->gameObject().Path();
    // Each turn of the loop gives one notch and then a frame. `towards` is the direction of the
    // last notch, 0 before the first.
    for (float towards = 0;; Settle()) {
        // The frame run by Settle may have destroyed either object, so both are tested again on
        // each turn.
        if (!view || !label) {
            ListFails(path, "went away while scrolling to " + Quoted(text));
        }
        const PixelRect window =
            RectLayout::WindowRect(view->gameObject(), Screen::width, Screen::height)
                .value_or(PixelRect{});
        const auto target = PressPointOf(*label);
        if (window.IsEmpty() || !target) {
            ListFails(path, "went away while scrolling to " + Quoted(text));
        }
        // Both are needed: a label can show at the list's edge while the middle of its button,
        // where a press lands, is still outside.
        if (window.Contains(*target) && VisibleUi().Shows(*label)) {
            return;
        }
        // The wheel turns at the list's middle, which also decides the direction. In a list from y
        // 100 to 300 the middle is 200: an entry at 350 gives -1, one at 120 gives 1.
        const Vector2 at{window.x + window.w / 2, window.y + window.h / 2};
        // Window y grows downwards: an entry below needs the wheel turned towards the player.
        const float notches = target->y >= at.y ? -1.0f : 1.0f;
        // A change of direction means the entry crossed the middle without showing. Turning back
        // could swing to and fro without end, so the step fails here.
        if (towards != 0 && notches != towards) {
            ListFails(path,
                      "brought " + Quoted(label->text) + " past its middle and it did not show");
        }
        towards = notches;
        const float before = view->offset();
        if (!UiInput::Wheel(at, notches)) {
            ListFails(path, "is covered, the wheel at its middle reaches no list");
        }
        // An offset that did not change means the notch moved nothing, and further ones would
        // repeat that forever.
        if (view->offset() == before) {
            ListFails(path, "is scrolled as far as it goes and " + Quoted(label->text) +
                                " is not in sight");
        }
    }
}

// Held still over the label's line for as long as a rest takes, as a mouse or a finger would.
void ScriptPlayer::Rest(const std::string& text) {
    const VisibleUi visible;
    const PlacedGraphic* placed = visible.LabelPlacedContaining(text);
    if (!placed) {
        throw std::runtime_error("no label that shows contains " + Quoted(text) + LabelList());
    }
    // Measured as the window draws it, as the game then measures what it tells.
    TextMetrics& metrics = host_.Metrics();
    const auto& label = *placed->graphic->As<Text>();
    Vector2 point{placed->rect.x + placed->rect.w / 2, placed->rect.y + placed->rect.h / 2};
    // The middle of a label with several lines may lie on another line than the text, so the
    // height is taken from the text's own line.
    if (label.text.find('\n') != std::string::npos) {
        const auto line = static_cast<std::size_t>(
            std::ranges::count(label.text.substr(0, label.text.find(text)), '\n'));
        point.y = TextBlock::Of(label, *placed, metrics).LineMiddle(line);
    }
    // The pointer is moved once and then left alone, so it lies still for the whole rest time;
    // Settle adds a frame for the game to respond.
    UiInput::PointerMove(point);
    RunFor(PointerRest::restSeconds);
    Settle();
}

// The app sleeps: no frame runs while the clock and real time move on.
void ScriptPlayer::Background(double seconds) {
    // The pause is sent before time jumps and the resume after it, so the game's resume handling
    // sees the whole absence. The clock and real time must move by the same amount.
    SceneManager::SendApplicationPause(true);
    Clock::Advance(seconds);
    Time::SkipRealtime(seconds);
    SceneManager::SendApplicationPause(false);
    Settle();
}

void ScriptPlayer::Screenshot(const ScriptStep& step) {
    // A host without a window returns false. That is only noted, so the same script can also run
    // headless.
    if (!host_.Screenshot(step.text)) {
        notes_ << "script " << step.Place() << ": no window, so no screenshot " << step.text
               << "\n";
    }
}

void ScriptPlayer::WriteLayout(const std::string& file) {
    // Metrics throws when the host cannot measure text, which fails the step before the file is
    // touched.
    const std::string json = LayoutSnapshot::Take(host_.Metrics()).ToJson().dump(1);
    std::string reason;
    if (!TextFile::Replace(file, json + "\n", &reason)) {
        throw std::runtime_error("the layout cannot be written to " + Quoted(file) + ": " + reason);
    }
}

// Runs one frame so that a change takes effect. A step may have stopped the game, as a click on
// its quit button would, and then no frame may run; Play reports the stop if another step follows.
void ScriptPlayer::Settle() {
    if (host_.Stopped().empty()) {
        host_.Frame();
    }
}

}  // namespace platform
