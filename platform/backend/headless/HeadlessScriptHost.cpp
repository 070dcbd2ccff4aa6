/*
 * Adapts a HeadlessRunner to the script host interface: a script's frame is one runner frame, and
 * the time reported for it is the fixed step. Screen size is global state, which is why the
 * destructor puts the met values back.
 */
#include "platform/backend/headless/HeadlessScriptHost.h"

#include <stdexcept>

#include "platform/ui/Screen.h"

namespace platform {

HeadlessScriptHost::HeadlessScriptHost(double step, std::function<void()> start,
                                       std::function<bool()> stop, MetricsMaker makeMetrics)
    : start_(std::move(start)),
      stop_(std::move(stop)),
      makeMetrics_(std::move(makeMetrics)),
      runner_(step),
      metWidth_(Screen::width),
      metHeight_(Screen::height) {
    // Runs last, so the met size is already recorded if the first scene changes Screen.
    start_();
}

HeadlessScriptHost::~HeadlessScriptHost() {
    Screen::width = metWidth_;
    Screen::height = metHeight_;
}

TextMetrics& HeadlessScriptHost::Metrics() {
    if (!metrics_) {
        if (!makeMetrics_) {
            throw std::runtime_error("this run has no font to measure texts with");
        }
        metrics_ = makeMetrics_();
        metrics_->MakeLoaded();
    }
    return *metrics_;
}

void HeadlessScriptHost::Resize(int width, int height) {
    Screen::width = width;
    Screen::height = height;
}

double HeadlessScriptHost::Frame() {
    runner_.RunFrames(1);
    return runner_.step();
}

void HeadlessScriptHost::Restart() {
    // The old runner must quit first, to tear down its scene; its replacement starts with quit_
    // false, without which later frames would do nothing.
    runner_.Quit();
    runner_ = HeadlessRunner(runner_.step());
    start_();
}

void HeadlessScriptHost::Quit() {
    runner_.Quit();
}

std::string HeadlessScriptHost::Stopped() const {
    if (runner_.quit()) {
        return "the game has quit";
    }
    return stop_ && stop_() ? "the game was told to end" : "";
}

}  // namespace platform
