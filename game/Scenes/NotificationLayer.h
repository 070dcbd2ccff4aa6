#pragma once

#include "platform/core/GameObject.h"

// The notification layer of a scene: the containers the RemindManager fills and the templates
// of its tips and panels.
class NotificationLayer {
public:
    NotificationLayer() = delete;

    // The layer under the canvas, above its screens: the two tip containers stack tips in the
    // upper middle, the error and confirmation containers cover the screen.
    static platform::GameObject& Build(platform::GameObject& uiCanvas);

    // The templates of plain tips, gain tips, error panels and confirmations.
    static void RegisterPrefabs();

    // Above every screen canvas of the scene.
    static constexpr int sortingOrder = 100;
};
