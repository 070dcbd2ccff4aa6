/*
 * Draws the inventory as a grid of pooled slots and turns clicks on the bag screen into tab
 * filters, decompositions and equipment changes. The items belong to BagManager: its change event
 * refills the slots, slot i taking item i, while the power event rewrites the attribute texts. The
 * selected tab is kept only in the focus markers, which a refill reads back. Decomposing goes
 * through a shared selection: the panel lists unworn equipment, clicks add or remove items, and a
 * confirmed question hands a copy of the selection to BagManager. Panels are shown and hidden by
 * moving them.
 */
#include "Bag/BagPanel.h"

#include <algorithm>
#include <string>

#include "Bag/Appearance/AppearancePanel.h"
#include "Bag/BagManager.h"
#include "Bag/ItemPanel.h"
#include "Bag/ItemSlot.h"
#include "Character/CharacterEquipmet.h"
#include "Managers/MusicManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Static/ItemEnum.h"
#include "Static/NumberText.h"
#include "Static/SceneTags.h"
#include "Static/Settings.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// The same threshold as in BagManager::WarnIfAlmostFull, written out in both places. Change them
// together, or the red count and the notice start at different sizes.
constexpr int kAlmostFull = Settings::maxBagItems - 4;

bool IsEquipment(const Item& item) {
    return item.itemType->Type == static_cast<std::int32_t>(ItemEnum::Equipment);
}

// `candidate` takes a place when the place is free or it is strictly stronger.
bool Beats(const std::shared_ptr<Item>& candidate, const std::shared_ptr<Item>& held) {
    return !held || candidate->power > held->power;
}

// An empty hand counts as 0, so a lone weapon is compared on its own power.
std::int64_t PowerOf(const std::shared_ptr<Item>& piece) {
    return piece ? piece->power : 0;
}

}  // namespace

// item_List returns a reference, so the list that stands in for a missing BagManager has to
// outlive the call.
const std::vector<std::shared_ptr<Item>> BagPanel::noItems_;

const std::vector<std::shared_ptr<Item>>& BagPanel::item_List() const {
    const auto bag = BagManager::instance;
    return bag ? bag->item_List : noItems_;
}

void BagPanel::Awake() {
    if (const platform::GameObject* panel =
            gameObject().scene().FindWithTag(SceneTags::itemPanel)) {
        item_Panel = panel->GetComponent<ItemPanel>();
    }
    panelPos = gameObject().rectTransform();
    FindTabParts(*tabWeapon_Btn, {iconFocus_Weapon, tabFocus_Weapon, redDot_Weapon});
    FindTabParts(*tabArmor_Btn, {iconFocus_Armor, tabFocus_Armor, redDot_Armor});
    FindTabParts(*tabItem_Btn, {iconFocus_Item, tabFocus_Item, redDot_Item});
    // The handlers hold a Ref and test it before use instead of relying on `this` still being
    // there when an event arrives.
    platform::Ref<BagPanel> self = this;
    if (const auto bag = BagManager::instance) {
        bagChanged_ = bag->OnBagManagerChanged.Subscribe([self] {
            if (self) {
                self->OnBagManagerChanged();
            }
        });
    }
    if (const auto power = PowerManager::instance) {
        powerChanged_ = power->OnPowerManagerChanged.Subscribe([self] {
            if (self) {
                self->OnPowerManagerChanged();
            }
        });
    }
}

// `parts` is passed by value and still has to fill the screen's own fields, so the members of
// TabParts must stay references.
void BagPanel::FindTabParts(const platform::Button& tab, TabParts parts) {
    const platform::GameObject& button = tab.gameObject();
    parts.iconFocus = button.Find(iconFocusName);
    parts.tabFocus = button.Find(tabFocusName);
    parts.redDot = button.Find(redDotName);
}

void BagPanel::Start() {
    // Built beside this screen, so only there once every screen is.
    if (const platform::GameObject* wardrobe =
            gameObject().scene().FindWithTag(SceneTags::appearancePanel)) {
        appearance_Panel = wardrobe->GetComponent<AppearancePanel>();
    }
    // Children already under decomposeParent are the first slots OnMultipleDecomposeClick reuses;
    // they stay hidden until then.
    for (platform::GameObject* child : decomposeParent->children()) {
        child->SetActive(false);
    }
    // Leaves no tab in focus, so ActiveTab answers None and a refill shows the whole inventory.
    TabInit();
    redDot_Weapon->SetActive(false);
    redDot_Armor->SetActive(false);
    redDot_Item->SetActive(false);
    // Slots are added in inventory order, which gives itemSlot_List the same order as the items.
    for (const auto& item : item_List()) {
        AddSlot(*transformParent).SetItem(item);
    }
    ShowItemCount(false);
    if (characterEquipmet) {
        // Puts the saved pieces on in inventory order and computes the attributes once.
        characterEquipmet->EquipSaved(item_List());
    } else if (const auto power = PowerManager::instance) {
        power->AttributeUpdate(false);
    }
}

// A slot is handed the screen and its item panel: a search of the scene for each of thousands of
// slots would make building the grid grow with the square of the bag.
ItemSlot& BagPanel::AddSlot(platform::GameObject& parent) {
    auto& slot =
        *platform::Resources::Instantiate(ItemSlot::prefab, &parent).GetComponent<ItemSlot>();
    slot.itemPanel = item_Panel;
    slot.bagPanel = this;
    // Only the grid's slots are listed. Those of the decompose panel are reached through
    // decomposeParent's children; in this list, OnBagManagerChanged would fill them as part of the
    // grid.
    if (&parent == transformParent.get()) {
        itemSlot_List.emplace_back(&slot);
    }
    return slot;
}

// The count turns red from kAlmostFull on. Start passes false, which keeps the text's own colour
// below that; a refill passes true, because the text may have been red before and has to turn
// white again.
void BagPanel::ShowItemCount(bool whiteBelowWarning) {
    const auto count = static_cast<int>(item_List().size());
    itemCount->text = std::to_string(count) + " / " + std::to_string(Settings::maxBagItems);
    if (count >= kAlmostFull) {
        itemCount->color = platform::Color::Red();
    } else if (whiteBelowWarning) {
        itemCount->color = platform::Color::White();
    }
}

void BagPanel::OnBagManagerChanged() {
    const auto& items = item_List();
    // Slots are added but not destroyed: with 10 slots and 12 items two are made, and with 8 items
    // the last two are emptied and hidden for later use.
    while (itemSlot_List.size() < items.size()) {
        AddSlot(*transformParent);
    }
    const Tab tab = ActiveTab();
    for (std::size_t i = 0; i < itemSlot_List.size(); ++i) {
        ItemSlot& slot = *itemSlot_List[i];
        if (i < items.size()) {
            slot.gameObject().SetActive(true);
            slot.SetItem(items[i]);
            // The filter has the last word over the activation above, so a new piece of armour
            // does not show up while the weapon tab is in focus.
            slot.gameObject().SetActive(Passes(*items[i], tab));
        } else {
            slot.ClearItem();
            slot.gameObject().SetActive(false);
        }
    }
    ShowItemCount(true);
}

void BagPanel::OnPowerManagerChanged() {
    const auto power = PowerManager::instance;
    if (!power) {
        return;
    }
    // Indices 0 to 5 come in pairs, a flat amount and then a percentage under the same label; 6 to
    // 10 are single values. The texts depend on the order of attribute_List, so a reordering there
    // has to be followed here.
    const AttributeVector& a = power->attribute_List;
    attributeText[0]->text =
        "攻击力:" + NumberText::Fixed(a[0], 0) + "\n攻击力:" + NumberText::Fixed(a[1], 1) +
        "%\n防御力:" + NumberText::Fixed(a[2], 0) + "\n防御力:" + NumberText::Fixed(a[3], 1) +
        "%\n生命值:" + NumberText::Fixed(a[4], 0) + "\n生命值:" + NumberText::Fixed(a[5], 1) + "%";
    attributeText[1]->text =
        "暴击率:" + NumberText::Fixed(a[6], 1) + "%\n暴击伤害:" + NumberText::Fixed(a[7], 1) +
        "%\n命中:" + NumberText::Fixed(a[8], 0) + "\n闪避:" + NumberText::Fixed(a[9], 0) +
        "\n能量回复:" + NumberText::Fixed(a[10], 0);
}

void BagPanel::PanelInit() {
    if (appearance_Panel) {
        // The type does not change; the call makes the wardrobe apply it again whenever the bag
        // opens.
        appearance_Panel->SetWeaponType(appearance_Panel->weaponType);
    }
    panelPos->anchoredPosition = {0, 0};
}

// Closes the bag together with the panels that may be open beside it. The decompose selection is
// left alone, since OnMultipleDecomposeClick empties it at the next opening.
void BagPanel::PanelDeInit() {
    HidePanel(decomposePanel);
    HidePanel(panelPos);
    if (appearance_Panel) {
        appearance_Panel->PanelDeInit();
    }
    if (item_Panel) {
        item_Panel->PanelDeInit();
    }
}

// The object stays active at its parked position, so the screen goes on following the events while
// closed. A null panel is ignored.
void BagPanel::HidePanel(platform::RectTransform* panel) {
    if (panel) {
        panel->anchoredPosition = Settings::ui_init_pos;
    }
}

void BagPanel::TabInit() {
    for (const auto* marker : {&iconFocus_Weapon, &tabFocus_Weapon, &iconFocus_Armor,
                               &tabFocus_Armor, &iconFocus_Item, &tabFocus_Item}) {
        (*marker)->SetActive(false);
    }
}

// Relies on ShowTab lighting one tab at a time; if two were lit, the first in this order would
// win.
BagPanel::Tab BagPanel::ActiveTab() const {
    if (tabFocus_Weapon->activeSelf()) {
        return Tab::Weapon;
    }
    if (tabFocus_Armor->activeSelf()) {
        return Tab::Armor;
    }
    if (tabFocus_Item->activeSelf()) {
        return Tab::Item;
    }
    return Tab::None;
}

bool BagPanel::Passes(const Item& item, Tab tab) {
    const auto kind = static_cast<std::int32_t>(item.appearanceEnum);
    switch (tab) {
        case Tab::Weapon:
            // A range test, which holds only while the weapon kinds lie between Shield and Bow in
            // AppearanceEnum. A kind added outside that range would not appear under this tab.
            return IsEquipment(item) && kind >= static_cast<std::int32_t>(AppearanceEnum::Shield) &&
                   kind <= static_cast<std::int32_t>(AppearanceEnum::Bow);
        case Tab::Armor:
            return IsEquipment(item) && (item.appearanceEnum == AppearanceEnum::Helmet ||
                                         item.appearanceEnum == AppearanceEnum::Armor ||
                                         item.appearanceEnum == AppearanceEnum::Gloves ||
                                         item.appearanceEnum == AppearanceEnum::Boots);
        case Tab::Item:
            return item.itemType->Type == static_cast<std::int32_t>(ItemEnum::NormalItem);
        case Tab::None:
            return true;
    }
    return true;
}

void BagPanel::ShowTab(Tab tab, bool needSound) {
    if (needSound) {
        MusicManager::PlayClick();
    }
    // The old markers go out first; otherwise ActiveTab could still find the previous tab.
    TabInit();
    switch (tab) {
        case Tab::Weapon:
            iconFocus_Weapon->SetActive(true);
            tabFocus_Weapon->SetActive(true);
            break;
        case Tab::Armor:
            iconFocus_Armor->SetActive(true);
            tabFocus_Armor->SetActive(true);
            break;
        case Tab::Item:
            iconFocus_Item->SetActive(true);
            tabFocus_Item->SetActive(true);
            break;
        case Tab::None:
            break;
    }
    for (const auto& slot : itemSlot_List) {
        const auto item = slot->GetItem();
        // A slot without an item stays hidden whatever the tab.
        slot->gameObject().SetActive(item && Passes(*item, tab));
    }
}

void BagPanel::OnTabWeaponClick(bool needSound) {
    ShowTab(Tab::Weapon, needSound);
}

void BagPanel::OnTabArmorClick(bool needSound) {
    ShowTab(Tab::Armor, needSound);
}

void BagPanel::OnTabItemClick(bool needSound) {
    ShowTab(Tab::Item, needSound);
}

void BagPanel::OnMultipleDecomposeClick() {
    decomposeItem_List.clear();
    std::vector<std::shared_ptr<Item>> candidates;
    for (const auto& item : item_List()) {
        // Worn pieces are not offered, and DecomposeItem would refuse them as well.
        if (IsEquipment(*item) && !item->itemSave->isEquiped) {
            candidates.push_back(item);
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    const auto children = decomposeParent->children();
    // Slots are reused by position. With 3 children and 5 candidates, three are refilled and two
    // are added; with 2 candidates, the loop below hides the third child.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ItemSlot* slot = i < children.size() ? children[i]->GetComponent<ItemSlot>()
                                             : &AddSlot(*decomposeParent);
        slot->gameObject().SetActive(true);
        slot->SetItem(candidates[i], ItemSlot::Decompose);
    }
    for (std::size_t i = candidates.size(); i < children.size(); ++i) {
        children[i]->SetActive(false);
    }
    decomposePanel->anchoredPosition = {0, 0};
}

void BagPanel::ItemSlotDecomposeClick(const std::shared_ptr<Item>& item) {
    // Compared by pointer: two equal pieces can both be selected, while the same piece goes in
    // only once.
    if (std::find(decomposeItem_List.begin(), decomposeItem_List.end(), item) ==
        decomposeItem_List.end()) {
        decomposeItem_List.push_back(item);
    }
}

void BagPanel::ItemSlotDecomposeCancelClick(const std::shared_ptr<Item>& item) {
    std::erase(decomposeItem_List, item);
}

void BagPanel::OnAllSelectButtonClick() {
    for (platform::GameObject* child : decomposeParent->children()) {
        // A hidden child can still hold a piece from an earlier, longer listing; selecting it
        // would decompose something the player does not see.
        if (!child->activeSelf()) {
            continue;
        }
        if (auto* slot = child->GetComponent<ItemSlot>();
            slot && slot->num == ItemSlot::Decompose) {
            slot->ItemDecomposeSelect();
        }
    }
}

void BagPanel::OnDecomposeButtonClick() {
    const auto remind = RemindManager::instance;
    if (decomposeItem_List.empty() || !remind) {
        return;
    }
    // The answer decomposes what was selected when the question was asked.
    platform::Ref<BagPanel> self = this;
    remind->PanelDetermineShow(decomposeQuestion,
                               [self, selected = decomposeItem_List](bool confirmed) {
                                   if (confirmed && self) {
                                       self->DecomposeSelected(selected);
                                   }
                               });
}

void BagPanel::DecomposeSelected(const std::vector<std::shared_ptr<Item>>& selected) {
    const auto bag = BagManager::instance;
    if (!bag) {
        return;
    }
    // `selected` keeps the items alive while they leave the inventory. An item used up since the
    // question was asked has a Count of 0, which DecomposeItem ignores.
    for (const auto& item : selected) {
        // Passing false silences the tips for the item and its materials; one tip for the whole
        // batch follows below.
        bag->DecomposeItem(*item, item->itemSave->Count, false);
        if (item->decomposeSlot) {
            item->decomposeSlot->gameObject().SetActive(false);
        }
    }
    decomposeItem_List.clear();
    bag->ItemSort();
    if (const auto remind = RemindManager::instance) {
        remind->TipShow(decomposedTip, false, true);
    }
}

void BagPanel::OnMultipleDecomposeCloseClick() {
    decomposeItem_List.clear();
    HidePanel(decomposePanel);
}

// The whole inventory is scanned before anything is put on, so equipping cannot disturb the
// choice. Worn pieces compete too, and because Beats is strict, a later piece of equal power does
// not displace one already picked.
void BagPanel::OnAutoEquipClick() {
    if (!characterEquipmet) {
        return;
    }
    std::array<std::shared_ptr<Item>, CharacterEquipmet::slotCount> current{};
    // Taken before the first Equip, so later comparisons are with what was worn at the click.
    for (int i = 0; i < CharacterEquipmet::slotCount; ++i) {
        current[static_cast<std::size_t>(i)] = characterEquipmet->GetEquip(i);
    }
    std::array<std::shared_ptr<Item>, CharacterEquipmet::slotCount> best{};
    // Kept apart from `best`, because it competes with both hands together and not with one place.
    std::shared_ptr<Item> twoHanded;
    const auto consider = [&](std::size_t place, const std::shared_ptr<Item>& piece) {
        if (Beats(piece, best[place])) {
            best[place] = piece;
        }
    };
    for (const auto& piece : item_List()) {
        if (!IsEquipment(*piece)) {
            continue;
        }
        switch (piece->appearanceEnum) {
            case AppearanceEnum::Helmet:
                consider(CharacterEquipmet::HelmetSlot, piece);
                break;
            case AppearanceEnum::Armor:
                consider(CharacterEquipmet::ArmorSlot, piece);
                break;
            case AppearanceEnum::Gloves:
                consider(CharacterEquipmet::GlovesSlot, piece);
                break;
            case AppearanceEnum::Boots:
                consider(CharacterEquipmet::BootsSlot, piece);
                break;
            case AppearanceEnum::Shield:
                consider(CharacterEquipmet::OffHand, piece);
                break;
            case AppearanceEnum::Melee1H:
                if (!best[0]) {
                    best[0] = piece;
                } else if (!best[1]) {
                    best[1] = piece;
                } else if (Beats(piece, best[0])) {
                    best[0] = piece;
                } else if (Beats(piece, best[1])) {
                    best[1] = piece;
                }
                break;
            case AppearanceEnum::Melee2H:
            case AppearanceEnum::Staff:
            case AppearanceEnum::Bow:
                if (Beats(piece, twoHanded)) {
                    twoHanded = piece;
                }
                break;
            default:
                break;
        }
    }
    // A place without a candidate keeps what it holds, and a piece already worn there is not put
    // on again.
    const auto equipUnlessWorn = [&](std::size_t place) {
        if (best[place] && best[place] != current[place]) {
            characterEquipmet->Equip(best[place], false);
        }
    };
    // The two-handed weapon has to match both hands together: 120 against 70 + 50 wins on the tie,
    // against 80 + 50 it loses. With no one-handed weapon in the bag it is taken even when a
    // shield was found.
    if (twoHanded && (!best[0] || twoHanded->power >= PowerOf(best[0]) + PowerOf(best[1]))) {
        if (twoHanded != current[0]) {
            characterEquipmet->Equip(twoHanded, false);
        }
    } else {
        equipUnlessWorn(CharacterEquipmet::MainHand);
        equipUnlessWorn(CharacterEquipmet::OffHand);
    }
    // Covers the places outside the hands, relying on them being numbered from HelmetSlot to the
    // end of the array.
    for (std::size_t place = CharacterEquipmet::HelmetSlot; place < best.size(); ++place) {
        equipUnlessWorn(place);
    }
    // Asked for once, after the last Equip, so the attributes are computed from the finished set.
    if (const auto power = PowerManager::instance) {
        power->AttributeUpdate(true);
    }
}
