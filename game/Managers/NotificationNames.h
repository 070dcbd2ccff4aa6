#pragma once

#include <cstddef>

// The notification layer as the scene builder makes it and RemindManager finds it: a child of
// the canvas tagged "UI_Canvas" holding the four containers, and the templates put into them.
class NotificationNames {
public:
    NotificationNames() = delete;

    static constexpr const char* remindPanel = "RemindPanel";
    static constexpr const char* tipPanel = "TipPanel";
    static constexpr const char* getItemPanel = "GetItemPanel";
    static constexpr const char* errorPanel = "ErrorPanel";
    static constexpr const char* determinePanel = "DeterminePanel";
    // What the pointer rests on, told above everything.
    static constexpr const char* hintView = "HintView";

    static constexpr const char* tipPrefab = "Prefabs/Tip";
    static constexpr const char* getItemTipPrefab = "Prefabs/GetItemTip";
    static constexpr const char* errorPanelPrefab = "Prefabs/ErrorPanel";
    static constexpr const char* determinePanelPrefab = "Prefabs/DeterminePanel";

    // How many tips of each kind stand side by side in their row of the band along the top;
    // beyond that the oldest one shows the newest notice.
    static constexpr std::size_t tipsAbreast = 3;
    static constexpr std::size_t getItemTipsAbreast = 7;

    // The confirmation's answers inside "Prefabs/DeterminePanel".
    static constexpr const char* confirmButton = "ConfirmBtn";
    static constexpr const char* cancelButton = "CancelBtn";
};
