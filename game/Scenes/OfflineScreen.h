#pragma once

namespace platform {
class GameObject;
}

class OfflinePanel;

// The offline-reward panel on the UI canvas, over everything but the notifications, with its
// own rewarded-video service.
class OfflineScreen {
public:
    OfflineScreen() = delete;

    static constexpr const char* kPanel = "OfflinePanel";
    static constexpr const char* kWindow = "Window";
    static constexpr const char* kGetButton = "GetBtn";
    static constexpr const char* kAdButton = "AdBtn";
    static constexpr const char* kAdCaption = "看视频1.5倍";

    static OfflinePanel& Build(platform::GameObject& uiCanvas);
};
