#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace platform {

// A rewarded video "playing": a full-screen overlay on the services' canvas with a countdown
// of real time and "关闭". The countdown reaching 0 is the video watched to the end; "关闭"
// (or the overlay destroyed with its scene) closes it, watched or not.
class RewardVideoOverlay : public Behaviour {
public:
    static constexpr const char* kName = "RewardVideoOverlay";
    static constexpr const char* kCloseButton = "CloseBtn";
    static constexpr const char* kCountdown = "Countdown";

    struct Handlers {
        std::function<void()> onWatched;
        std::function<void(bool watched)> onClosed;
    };

    static RewardVideoOverlay& Build(Scene& scene, double videoSeconds, Handlers handlers);

    // Takes the overlay away without a word to the handlers.
    void Dismiss();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    // Once; the countdown stops with it.
    void ReportClosed();
    void ShowRemaining();

    Handlers handlers_;
    double startedAt_ = 0;
    double videoSeconds_ = 0;
    bool watched_ = false;
    Ref<Text> countdown_;
};

}  // namespace platform
