#pragma once

#include <array>
#include <memory>

#include "DataBase/Item.h"
#include "platform/core/GameObject.h"

class CharacterEquipmet;

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// The detail panel of one item: its quality, level or count, power, attributes and
// decomposition yield, with the buttons to put it on, take it off or decompose it.
class ItemPanel : public platform::Behaviour {
public:
    static constexpr const char* decomposeQuestion = "是否确认分解该物品？";

    std::shared_ptr<Item> item;
    platform::Ref<platform::Text> power;
    // What wearing this piece instead would change in power; empty when its slot is free.
    platform::Ref<platform::Text> powerDifference;
    platform::Ref<platform::Text> quality;
    std::array<platform::Ref<platform::Text>, 2> mainAttributes;
    std::array<platform::Ref<platform::Text>, 4> attributeType;
    std::array<platform::Ref<platform::Text>, 4> attributeValue;
    platform::Ref<platform::GameObject> attribute;
    platform::Ref<platform::Button> use_Btn;
    platform::Ref<platform::Button> decompose_Btn;
    platform::Ref<platform::Image> decompose_Icon;
    platform::Ref<platform::Text> decompose_Count;
    platform::Ref<platform::Text> text_Count;
    platform::Ref<platform::Text> text_Name;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> frame;
    platform::Ref<platform::Image> back;
    platform::Ref<platform::GameObject> isEquip;
    platform::Ref<platform::Text> useButton_Text;
    // The captions of the power and of the decomposition yield, shown with what they name.
    platform::Ref<platform::GameObject> powerCaption;
    platform::Ref<platform::GameObject> decomposeCaption;
    // Handed over by the builder: the hero's fighter is hidden between battles.
    platform::Ref<CharacterEquipmet> characterEquipmet;
    platform::RectTransform* pos = nullptr;
    platform::Vector2 defaultPos;

    ItemPanel();

    void Open(const std::shared_ptr<Item>& shown);
    void UpdateItem();
    void PanelDeInit();

    void OnUseClick();
    void OnDecomposeClick();
    // Why the use or the decompose button of the piece shown is disabled.
    std::string UseRefusal() const;
    std::string DecomposeRefusal() const;
    void OnItemPanelCloseClick();

protected:
    void Awake() override;

private:
    void ShowEquipment();
    void ShowNormalItem();
    void ShowDecomposeYield();
    void ShowPowerDifference();
    void ShowQuality();
    void ShowDecomposeControls(bool shown);
    void ShowPower(bool shown);
};
