#pragma once

#include <functional>
#include <memory>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/script/ScriptHost.h"
#include "platform/ui/TextMetrics.h"

namespace platform {

// Plays a script without a window, as fast as the frames run, each a fixed step. The UI lays
// itself out for the size a `window` step gives (the reference size until then); the size the
// host met is back when it goes.
class HeadlessScriptHost : public ScriptHost {
public:
    // Opens the font the window would draw with, for a layout taken without a window.
    using MetricsMaker = std::function<std::unique_ptr<TextMetrics>()>;

    // `start` opens the app's first scene as at launch; it runs at once and on every restart.
    // The game stops when `stop` returns true (a signal to end). Without `makeMetrics` a
    // layout cannot be taken.
    HeadlessScriptHost(double step, std::function<void()> start, std::function<bool()> stop = {},
                       MetricsMaker makeMetrics = {});
    HeadlessScriptHost(const HeadlessScriptHost&) = delete;
    HeadlessScriptHost& operator=(const HeadlessScriptHost&) = delete;
    ~HeadlessScriptHost() override;

    double Frame() override;
    void Restart() override;
    void Quit() override;
    bool Screenshot(const std::filesystem::path&) override { return false; }
    std::optional<std::uint64_t> FramesDrawn() const override { return std::nullopt; }
    TextMetrics& Metrics() override;
    void Resize(int width, int height) override;
    std::string Stopped() const override;

private:
    std::function<void()> start_;
    std::function<bool()> stop_;
    MetricsMaker makeMetrics_;
    std::unique_ptr<TextMetrics> metrics_;
    HeadlessRunner runner_;
    int metWidth_;
    int metHeight_;
};

}  // namespace platform
