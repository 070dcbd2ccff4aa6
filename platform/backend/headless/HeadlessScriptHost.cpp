#include "platform/backend/headless/HeadlessScriptHost.h"

namespace platform {

HeadlessScriptHost::HeadlessScriptHost(double step, std::function<void()> start)
    : start_(std::move(start)), runner_(step) {
    start_();
}

double HeadlessScriptHost::Frame() {
    runner_.RunFrames(1);
    return runner_.step();
}

void HeadlessScriptHost::Restart() {
    runner_.Quit();
    runner_ = HeadlessRunner(runner_.step());
    start_();
}

void HeadlessScriptHost::Quit() {
    runner_.Quit();
}

std::string HeadlessScriptHost::Stopped() const {
    return runner_.quit() ? "the game has quit" : "";
}

}  // namespace platform
