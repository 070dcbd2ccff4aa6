#pragma once

#include <array>
#include <memory>
#include <vector>

#include "DataBase/Item.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

class AppearancePanel;
class CharacterEquipmet;
class ItemPanel;
class ItemSlot;

namespace platform {
class Button;
class Text;
}  // namespace platform

// The inventory screen: one slot per item under three tabs, the count against the capacity,
// the hero's attribute totals, automatic equipping and the multiple-decompose panel.
class BagPanel : public platform::Behaviour {
public:
    static constexpr const char* decomposeQuestion = "是否确认分解所选物品？";
    static constexpr const char* decomposedTip = "物品已全部分解";
    // The children of every tab button.
    static constexpr const char* iconFocusName = "IconFocus";
    static constexpr const char* tabFocusName = "TabFocus";
    static constexpr const char* redDotName = "Nofify";

    std::array<platform::Ref<platform::Text>, 2> attributeText;
    platform::Ref<platform::GameObject> transformParent;
    platform::Ref<platform::Button> tabWeapon_Btn;
    platform::Ref<platform::Button> tabArmor_Btn;
    platform::Ref<platform::Button> tabItem_Btn;
    platform::Ref<platform::Text> itemCount;
    platform::RectTransform* decomposePanel = nullptr;
    platform::Ref<platform::GameObject> decomposeParent;
    platform::Ref<platform::GameObject> iconFocus_Weapon, tabFocus_Weapon, redDot_Weapon;
    platform::Ref<platform::GameObject> iconFocus_Armor, tabFocus_Armor, redDot_Armor;
    platform::Ref<platform::GameObject> iconFocus_Item, tabFocus_Item, redDot_Item;
    std::vector<platform::Ref<ItemSlot>> itemSlot_List;
    std::vector<std::shared_ptr<Item>> decomposeItem_List;
    // The wardrobe, a sub-panel found by its tag; empty while the scene has none.
    platform::Ref<AppearancePanel> appearance_Panel;
    platform::Ref<ItemPanel> item_Panel;
    // Handed over by the builder: the hero's fighter is hidden between battles.
    platform::Ref<CharacterEquipmet> characterEquipmet;
    platform::RectTransform* panelPos = nullptr;

    // The inventory list of the bag manager itself.
    const std::vector<std::shared_ptr<Item>>& item_List() const;

    void OnBagManagerChanged();
    void OnPowerManagerChanged();
    void PanelInit();
    void PanelDeInit();
    void TabInit();

    void OnTabWeaponClick(bool needSound);
    void OnTabArmorClick(bool needSound);
    void OnTabItemClick(bool needSound);
    void OnMultipleDecomposeClick();
    void OnMultipleDecomposeCloseClick();
    void OnDecomposeButtonClick();
    void OnAllSelectButtonClick();
    void OnAutoEquipClick();
    void ItemSlotDecomposeClick(const std::shared_ptr<Item>& item);
    void ItemSlotDecomposeCancelClick(const std::shared_ptr<Item>& item);

protected:
    void Awake() override;
    void Start() override;

private:
    enum class Tab { None, Weapon, Armor, Item };

    struct TabParts {
        platform::Ref<platform::GameObject>& iconFocus;
        platform::Ref<platform::GameObject>& tabFocus;
        platform::Ref<platform::GameObject>& redDot;
    };

    void FindTabParts(const platform::Button& tab, TabParts parts);
    Tab ActiveTab() const;
    static bool Passes(const Item& item, Tab tab);
    void ShowTab(Tab tab, bool needSound);
    ItemSlot& AddSlot(platform::GameObject& parent);
    void ShowItemCount(bool whiteBelowWarning);
    void DecomposeSelected(const std::vector<std::shared_ptr<Item>>& selected);
    void HidePanel(platform::RectTransform* panel);

    static const std::vector<std::shared_ptr<Item>> noItems_;
    platform::Subscription bagChanged_;
    platform::Subscription powerChanged_;
};
