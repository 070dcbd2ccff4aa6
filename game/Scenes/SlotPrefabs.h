#pragma once

// The templates of the item and appearance slots that the screens fill their grids with.
class SlotPrefabs {
public:
    SlotPrefabs() = delete;

    static constexpr const char* itemSlot = "Prefabs/ItemSlot";
    static constexpr const char* appearanceSlot = "Prefabs/AppearanceSlot";

    static void Register();
};
