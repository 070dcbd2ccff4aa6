#pragma once

// The templates of the item and appearance slots that the screens fill their grids with, under
// the paths the slots name (`ItemSlot::prefab`, `AppearanceSlot::prefab`).
class SlotPrefabs {
public:
    SlotPrefabs() = delete;

    static void Register();
};
