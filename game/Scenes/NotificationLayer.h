#pragma once

#include "platform/core/GameObject.h"

// The notification layer of a scene: the containers the RemindManager fills and the templates
// of its tips and panels.
class NotificationLayer {
public:
    NotificationLayer() = delete;

    // "RemindPanel" under the canvas, above its screens, with "TipPanel" and "GetItemPanel"
    // stacking tips in the upper middle and the full-screen "ErrorPanel" and "DeterminePanel".
    static platform::GameObject& Build(platform::GameObject& uiCanvas);

    // "Prefabs/Tip", "Prefabs/GetItemTip", "Prefabs/ErrorPanel" and "Prefabs/DeterminePanel".
    static void RegisterPrefabs();

    // Above every screen canvas of the scene.
    static constexpr int sortingOrder = 100;
};
