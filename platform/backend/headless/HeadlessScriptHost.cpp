/*
 * Plays the game for a script through a HeadlessRunner, one fixed step per Frame call.
 */
#include "platform/backend/headless/HeadlessScriptHost.h"

namespace platform {

HeadlessScriptHost::HeadlessScriptHost(double step, std::function<void()> start,
                                       std::function<bool()> stop)
    : start_(std::move(start)), stop_(std::move(stop)), runner_(step) {
    start_();
}

double HeadlessScriptHost::Frame() {
    runner_.RunFrames(1);
    return runner_.step();
}

void HeadlessScriptHost::Restart() {
    runner_.Quit();
    // A runner that has quit stays quit, so a new one with the same step must be in place before
    // start_ opens the scene.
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
