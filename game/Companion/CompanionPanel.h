#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Character/HeadPortrait.h"
#include "platform/core/GameObject.h"

class Companion;
struct CompanionType;

namespace platform {
class Button;
class CharacterRig;
class Image;
class SpriteCollection;
class Text;
}  // namespace platform

// The companion screen: a card for every companion, the party of three with their figures,
// and an information panel with a companion's numbers, its gain per level and the cost of the
// next one. Its start puts the saved party back together and onto the battle fighters.
class CompanionPanel : public platform::Behaviour {
public:
    static constexpr const char* tag = "CompanionPanel";
    static constexpr const char* slotPrefab = "Prefabs/CompanionSlot";
    static constexpr const char* resetQuestion = "是否确认重置等级？";
    static constexpr std::size_t partySize = 3;

    platform::RectTransform* panelPos = nullptr;
    platform::Ref<platform::Button> upgradeButton;
    platform::Ref<platform::Text> upgradeExp;
    // Companions level on skill experience too; its cost line sits beside the other two.
    platform::Ref<platform::Text> upgradeSkillExp;
    platform::Ref<platform::Text> upgradeCoin;
    // [0] attack, defence and life kinds; [1] the rest.
    std::array<platform::Ref<platform::Text>, 2> upgradeText;
    // Eyes, beard, mouth, eyebrows, hair, ears, earrings, mask, glasses, helmet.
    std::array<platform::Ref<platform::Image>, 10> infoPanelSprite;
    platform::Ref<platform::Image> infoPanelHead;
    // The information panel's face, its head and sprites in the layers' order.
    HeadPortrait::Face InfoFace();
    // [0] name, professions and level; [1] level; [2] attributes.
    std::array<platform::Ref<platform::Text>, 3> infoPanelText;
    platform::RectTransform* companionInfoPanel = nullptr;
    // The party figures of places 1 to 3.
    std::array<platform::Ref<platform::CharacterRig>, partySize> character_List;
    // What shows while a place is held: the figure, its lines and its remove button.
    std::array<platform::Ref<platform::GameObject>, partySize> figure_List;
    std::array<platform::Ref<platform::Text>, partySize> level_List;
    std::array<platform::Ref<platform::Text>, partySize> name_List;
    std::array<platform::Ref<platform::GameObject>, partySize> Add_List;
    std::vector<std::shared_ptr<Companion>> companion_List;
    platform::Ref<platform::GameObject> transformParent;
    // While active a party place is being chosen.
    platform::Ref<platform::GameObject> screenDim;
    std::int32_t selectIndex = 0;
    bool isInited = false;
    std::shared_ptr<Companion> curCompanion;

    void PanelInit();
    void PanelDeInit();
    void CompanionEquip(std::int32_t index, const std::shared_ptr<Companion>& companion);
    // By value: the caller may hand in the party entry that this empties.
    void CompanionUnEquip(std::shared_ptr<Companion> companion);
    // `index` counts the figures from 0.
    void LoadFromJson(const Companion& companion, std::size_t index, bool isStaff);
    // True when the tap put the companion into the party.
    bool CompanionSlotClick(const std::shared_ptr<Companion>& companion);

    void OnCompanionAddClick(std::int32_t index);
    void OnCompanionRemoveClick(std::int32_t index);
    void OnEquipedCompanionClick(std::int32_t index);
    void OnCompanionInfoPanelCloseClick();
    void OnCompanionUpgradeClick();
    // Why the upgrade button of the open companion is disabled: the highest level reached or a
    // currency short; nothing when it is not.
    std::string UpgradeRefusal() const;
    void OnCompanionResetClick();

    // Staff wielders fight with the one-handed firearm kind, which has the staff's reach.
    static bool IsStaff(const CompanionType& type);
    static std::string LookPath(const Companion& companion);
    // The companion's look onto `rig`; a look that cannot be read is reported once a run and
    // the plain look put on instead.
    void PutLook(const Companion& companion, platform::CharacterRig& rig);
    // The first part of each kind the wardrobe has: a look that never fails to load.
    static void PutPlainLook(platform::CharacterRig& rig,
                             const platform::SpriteCollection& sprites);

protected:
    void Awake() override;
    void Start() override;

private:
    void FillInfoPanel(Companion& companion);
    // The names of the professions found, joined by "&".
    static std::string Professions(const Companion& companion);
    void ShowAttributes(const Companion& companion);
    void ShowFace(const Companion& companion);
    void ShowGains(const Companion& companion);
    void ShowCost(const Companion& companion);
    void UpdatePlaceLines(const Companion& companion);
    void SetPlaceLines(std::size_t place, const Companion& companion);

    std::set<std::int32_t> unreadLooks_;
};
