/*
 * Fills one set of widgets from the item held and carries out its use and decompose buttons. The
 * panel appears by moving to the origin and disappears by moving back to its resting position; its
 * object is not deactivated. Open stores the item before UpdateItem, which picks the equipment or
 * the material layout, and each layout must undo what the other switched off. Wearing goes through
 * CharacterEquipmet, while decomposing waits for a confirmation and then goes through BagManager.
 */
#include "Bag/ItemPanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bag/BagManager.h"
#include "Bag/ItemQuality.h"
#include "Character/CharacterEquipmet.h"
#include "Managers/RemindManager.h"
#include "Static/ItemEnum.h"
#include "Static/Settings.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

bool IsEquipment(const Item& item) {
    return item.itemType->Type == static_cast<std::int32_t>(ItemEnum::Equipment);
}

// Attribute i of a save's lists; none when a list is shorter.
std::optional<std::pair<AttributeType, float>> Held(const std::vector<AttributeType>& types,
                                                    const std::vector<float>& values,
                                                    std::size_t i) {
    // Both lists are tested because they may differ in length: three types with two values give
    // two attributes.
    if (i >= types.size() || i >= values.size()) {
        return std::nullopt;
    }
    return std::pair{types[i], values[i]};
}

// A single item shows no number: 1 gives an empty text, 12 gives "12", and 0 gives "0".
std::string CountText(std::int32_t count) {
    return count == 1 ? "" : std::to_string(count);
}

}  // namespace

ItemPanel::ItemPanel() : defaultPos(Settings::ui_init_pos) {}

// Open and both ways of closing use pos without a test, so this must run before them.
void ItemPanel::Awake() {
    pos = gameObject().rectTransform();
    pos->anchoredPosition = defaultPos;
}

// A null item leaves the panel and the item it held as they were. Otherwise the widgets are filled
// before the panel moves into view.
void ItemPanel::Open(const std::shared_ptr<Item>& shown) {
    if (!shown) {
        return;
    }
    item = shown;
    UpdateItem();
    pos->anchoredPosition = {0, 0};
}

void ItemPanel::UpdateItem() {
    if (!item) {
        return;
    }
    text_Name->text = item->itemType->Name;
    icon->sprite = item->icon;
    if (IsEquipment(*item)) {
        ShowEquipment();
    } else if (item->itemType->Type == static_cast<std::int32_t>(ItemEnum::NormalItem)) {
        ShowNormalItem();
    }
    isEquip->SetActive(item->itemSave->isEquiped);
    ShowQuality();
}

void ItemPanel::ShowEquipment() {
    const ItemSave& save = *item->itemSave;
    use_Btn->interactable = true;
    if (!item->itemType->Price.empty()) {
        // A worn piece keeps its decompose button disabled here, and OnDecomposeClick tests the
        // same flag again.
        decompose_Btn->interactable = !save.isEquiped;
        ShowDecomposeControls(true);
        ShowDecomposeYield();
    }
    // ShowNormalItem and PanelDeInit both hide these labels, so they have to be switched on again
    // for each piece of equipment.
    for (const auto& label : mainAttributes) {
        label->gameObject().SetActive(true);
    }
    ShowPower(true);
    power->text = std::to_string(item->power);
    attribute->SetActive(true);
    text_Count->text = std::to_string(save.Level) + "级";
    useButton_Text->text = save.isEquiped ? "卸下" : "装备";
    // A piece of another version may hold fewer attributes: the lines it lacks are emptied,
    // not left as the previous piece wrote them.
    for (std::size_t i = 0; i < mainAttributes.size(); ++i) {
        const auto main = Held(save.MainAttributeTypes, save.MainAttributeValues, i);
        mainAttributes[i]->text = main ? AttributeDisplayName(main->first) + "+" +
                                             AttributeValueText(main->first, main->second)
                                       : "";
    }
    for (std::size_t i = 0; i < attributeType.size(); ++i) {
        const auto rolled = Held(save.AttributeType_Arr, save.AttributeValue_Arr, i);
        attributeType[i]->text = rolled ? AttributeDisplayName(rolled->first) : "";
        attributeValue[i]->text =
            rolled ? "+" + AttributeValueText(rolled->first, rolled->second) : "";
    }
    ShowPowerDifference();
}

void ItemPanel::ShowDecomposeYield() {
    for (const auto& entry : item->decomposeItem_List) {
        decompose_Count->text = "X" + std::to_string(entry->itemSave->Count);
        decompose_Icon->sprite = entry->icon;
    }
}

void ItemPanel::ShowPowerDifference() {
    // Cleared first, so that the early returns leave an empty text instead of the previous item's
    // difference.
    powerDifference->text.clear();
    if (item->itemSave->isEquiped || !characterEquipmet) {
        return;
    }
    const auto off = characterEquipmet->WouldTakeOff(*item);
    if (off.empty()) {
        return;
    }
    // All pieces that would come off count together: 500 against 200 and 250 gives "+50", and 500
    // against 600 gives "-100", where to_string supplies the minus sign. No change reads "+0" in
    // green. The worn pieces' power is used as last calculated; nothing is recalculated here.
    std::int64_t difference = item->power;
    for (const auto& worn : off) {
        difference -= worn->power;
    }
    powerDifference->text = (difference >= 0 ? "+" : "") + std::to_string(difference);
    powerDifference->color = difference >= 0 ? platform::Color::Green() : platform::Color::Red();
}

// Counterpart of ShowEquipment: whatever that layout switches on has to be switched off here, or a
// material would show the previous piece's power and attributes.
void ItemPanel::ShowNormalItem() {
    use_Btn->interactable = false;
    decompose_Btn->interactable = false;
    ShowDecomposeControls(false);
    for (const auto& label : mainAttributes) {
        label->gameObject().SetActive(false);
    }
    ShowPower(false);
    powerDifference->text.clear();
    attribute->SetActive(false);
    text_Count->text = CountText(item->itemSave->Count);
    useButton_Text->text = "使用";
}

void ItemPanel::ShowQuality() {
    if (const auto shown = ItemQuality::Of(item->itemType->Status)) {
        quality->text = shown->text;
        frame->sprite = platform::Resources::LoadSprite(shown->frame);
        back->color = shown->back;
    }
}

void ItemPanel::ShowDecomposeControls(bool shown) {
    decompose_Icon->gameObject().SetActive(shown);
    decompose_Count->gameObject().SetActive(shown);
    // The captions are optional, unlike the icon and the count above, which are used without a
    // test.
    if (decomposeCaption) {
        decomposeCaption->SetActive(shown);
    }
}

void ItemPanel::ShowPower(bool shown) {
    power->gameObject().SetActive(shown);
    if (powerCaption) {
        powerCaption->SetActive(shown);
    }
}

void ItemPanel::OnUseClick() {
    if (!item || !IsEquipment(*item) || !characterEquipmet) {
        return;
    }
    if (item->itemSave->isEquiped) {
        characterEquipmet->UnEquip(item, true);
        useButton_Text->text = "装备";
    } else {
        characterEquipmet->Equip(item, true);
        useButton_Text->text = "卸下";
    }
    // Read after the call above, so the mark follows the flag as it stands now, not the one the
    // branch was chosen by.
    isEquip->SetActive(item->itemSave->isEquiped);
    PanelDeInit();
}

// An empty text means there is nothing to explain, which covers both equipment and a panel without
// an item.
std::string ItemPanel::UseRefusal() const {
    return item && !IsEquipment(*item) ? "材料不能直接使用" : "";
}

// The order decides which reason is given: a worn piece without a Price is reported as worn, not
// as impossible to decompose.
std::string ItemPanel::DecomposeRefusal() const {
    if (!item) {
        return {};
    }
    if (!IsEquipment(*item)) {
        return "材料不能分解";
    }
    if (item->itemSave->isEquiped) {
        return "穿戴中的装备不能分解，请先卸下";
    }
    return item->itemType->Price.empty() ? "这件装备不能分解" : "";
}

// Only asks the question; the piece is decomposed in the callback, if the answer is yes.
void ItemPanel::OnDecomposeClick() {
    if (!item || !IsEquipment(*item) || item->itemSave->isEquiped) {
        return;
    }
    const auto remind = RemindManager::instance;
    if (!remind) {
        return;
    }
    // The answer comes later; it belongs to the piece shown now, whatever is opened meanwhile.
    remind->PanelDetermineShow(decomposeQuestion, [chosen = item](bool confirmed) {
        // The bag is looked up when the answer arrives, and the worn flag is read again, since the
        // piece may have been put on in the meantime.
        const auto bag = BagManager::instance;
        if (!confirmed || !bag || chosen->itemSave->isEquiped) {
            return;
        }
        const auto& inventory = bag->item_List;
        // The search compares pointers, so a piece that has left the bag is not found, even if
        // another with the same values is there.
        if (std::find(inventory.begin(), inventory.end(), chosen) == inventory.end()) {
            return;
        }
        // The whole stack goes, with the count it has at the time of the answer.
        bag->DecomposeItem(*chosen, chosen->itemSave->Count, true);
    });
    PanelDeInit();
}

// Only moves the panel; the buttons and labels keep their state, unlike in PanelDeInit.
void ItemPanel::OnItemPanelCloseClick() {
    pos->anchoredPosition = Settings::ui_init_pos;
}

// The item stays held after closing, so the buttons are disabled as well as moved out of view.
void ItemPanel::PanelDeInit() {
    use_Btn->interactable = false;
    decompose_Btn->interactable = false;
    ShowDecomposeControls(false);
    for (const auto& label : mainAttributes) {
        label->gameObject().SetActive(false);
    }
    pos->anchoredPosition = defaultPos;
}
