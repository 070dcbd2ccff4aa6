#include "platform/sdk/RewardVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/ServiceCanvas.h"
#include "platform/ui/Button.h"

namespace platform {

namespace {

constexpr Color kScreen{0.04f, 0.05f, 0.07f, 1};
constexpr Color kPicture{0.12f, 0.16f, 0.24f, 1};

RectTransform TopRight(Vector2 offset, Vector2 size) {
    return RectTransform::Pinned(RectPoint::upperRight, offset, size);
}

}  // namespace

RewardVideoOverlay& RewardVideoOverlay::Build(Scene& scene, double videoSeconds,
                                              Handlers handlers) {
    GameObject& root = ServiceCanvas::AddBlockingLayer(ServiceCanvas::In(scene), kName, kScreen);
    auto& overlay = root.AddComponent<RewardVideoOverlay>();
    overlay.handlers_ = std::move(handlers);
    overlay.startedAt_ = Time::realtimeSinceStartup;
    overlay.videoSeconds_ = videoSeconds;

    GameObject& picture =
        ServiceCanvas::AddBox(root, "Picture", RectTransform::Centred({}, {1280, 720}), kPicture);
    ServiceCanvas::AddLabel(picture, "Title", RectTransform::Stretch(), ServiceCanvas::kTitleSize,
                            TextAnchor::MiddleCenter, "激励视频播放中", Color::White());
    ServiceCanvas::AddLabel(root, "Hint", RectTransform::TopLeft({40, -40}, {800, 60}),
                            ServiceCanvas::kBodySize, TextAnchor::MiddleLeft,
                            "完整观看视频即可获得奖励", Color::White());
    overlay.countdown_ = ServiceCanvas::AddLabel(root, kCountdown, TopRight({-260, -40}, {200, 60}),
                                                 ServiceCanvas::kBodySize, TextAnchor::MiddleRight,
                                                 {}, Color::White());
    const Ref<RewardVideoOverlay> owner = overlay;
    ServiceCanvas::AddButton(root, kCloseButton, TopRight({-40, -40}, {180, 60}), "关闭",
                             ServiceCanvas::kQuiet, ServiceCanvas::kInk)
        .AddListener([owner] {
            if (owner) {
                owner->Close();
            }
        });
    overlay.ShowRemaining();
    return overlay;
}

void RewardVideoOverlay::Update() {
    if (watched_ || !handlers_.onClosed) {
        return;
    }
    ShowRemaining();
    if (Time::realtimeSinceStartup - startedAt_ >= videoSeconds_) {
        // Set before the handler runs, so the watched report goes out once and a later close
        // passes true.
        watched_ = true;
        countdown_->text = "播放完毕";
        if (handlers_.onWatched) {
            handlers_.onWatched();
        }
    }
}

void RewardVideoOverlay::ShowRemaining() {
    // Rounded up, so 0 shows only at the end: with 15 seconds, 14.2 elapsed still reads 1. A late
    // frame past the end is held at 0.
    const double left = videoSeconds_ - (Time::realtimeSinceStartup - startedAt_);
    countdown_->text = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0)))) + " 秒";
}

void RewardVideoOverlay::Close() {
    Destroy(gameObject());
    ReportClosed();
}

void RewardVideoOverlay::ReportClosed() {
    // Emptied before the call, so the OnDestroy that follows Close finds no handler and cannot
    // report again.
    if (const auto onClosed = std::exchange(handlers_.onClosed, nullptr)) {
        onClosed(watched_);
    }
}

void RewardVideoOverlay::Dismiss() {
    // The handlers go first, since OnDestroy would otherwise report a close.
    handlers_ = {};
    Destroy(gameObject());
}

void RewardVideoOverlay::OnDestroy() {
    ReportClosed();
}

}  // namespace platform
