#pragma once

namespace platform {
class Button;
class GameObject;
}  // namespace platform

class BagPanel;
class CharacterEquipmet;

// The bag screen: the hero's equipment slots and attribute totals, the tabbed item grid, the
// item panel and the multiple-decompose panel.
class BagScreen {
public:
    BagScreen() = delete;

    struct Parts {
        BagPanel& panel;
        // The row of the item grid's tabs and tools, whose right end is left free.
        platform::GameObject& toolBar;
        platform::Button& autoEquip;
    };

    static Parts Build(platform::GameObject& screenArea, CharacterEquipmet& hero);
};
