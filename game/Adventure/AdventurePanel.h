#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

class Adventure;
struct AdventureType;
class AdventureSlot;
class BattlePanel;
class ButtonPanel;

namespace platform {
class Button;
class Text;
}  // namespace platform

// The screen on which the player picks a stage: one chapter of stage slots at a time, the idle
// stage, and an information panel with a stage's rewards per minute, to fight it or idle on it.
class AdventurePanel : public platform::Behaviour {
public:
    static constexpr const char* currentChapterKey = "currentChapter";
    static constexpr const char* infoPanelName = "AdventureInfoPanel";
    static constexpr const char* slotPrefab = "Prefabs/AdventureSlot";

    platform::Ref<platform::Text> currentGuaJi;
    // How close the next guaranteed piece is.
    platform::Ref<platform::Text> dropGuarantee;
    platform::Ref<platform::Text> adventureName;
    platform::Ref<platform::Text> professionExp;
    platform::Ref<platform::Text> skillExp;
    platform::Ref<platform::Text> coin;
    platform::Ref<platform::GameObject> infoPanelItemParent;
    platform::Ref<platform::GameObject> infoPanelAppearanceParent;
    // Information panel: the enemies the stage fields, the power it is recommended for and the
    // party's own.
    platform::Ref<platform::GameObject> infoPanelEnemyParent;
    platform::Ref<platform::Text> recommendedPower;
    platform::Ref<platform::Text> ownPower;
    platform::Ref<ButtonPanel> buttonPanel;
    platform::Ref<BattlePanel> battlePanel;
    platform::Ref<platform::GameObject> transformParent;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Button> enter_Btn;
    platform::Ref<platform::Button> guaji_Btn;
    platform::RectTransform* adventureInfoPanel = nullptr;
    std::shared_ptr<Adventure> adventure;
    std::int32_t currentChapter = 1;
    platform::RectTransform* panelPos = nullptr;
    // Element c holds the slots of chapter c + 1.
    std::vector<std::vector<platform::Ref<AdventureSlot>>> chapterList;
    std::vector<std::shared_ptr<Adventure>> adventure_List;

    void PanelInit();
    void PanelDeInit();
    void UpdateGuaJiShow(const Adventure& ad);
    void UpdateDropGuaranteeShow(std::int32_t dropsLeft);
    void OpenInfoPanel(const std::shared_ptr<Adventure>& shown);
    void InfoPanelDeInit();

    void OnInfoPanelCloseClick();
    // A battle that cannot start leaves the menu and this screen as they were.
    void OnEnterClick();
    void OnGuajiClick();
    // Why the idle button of the stage shown is disabled: it has not been cleared.
    std::string GuajiRefusal() const;
    // Below 0 the previous chapter, otherwise the next.
    void OnChangeChapterClick(std::int32_t flag);

protected:
    void Awake() override;
    void Start() override;

private:
    void Init();
    void UpdatePanel();
    void ShowChapter(std::int32_t chapter, bool store);
    void ShowReward(std::int32_t id, const std::string& rest);
    void ShowForces(const AdventureType& stage);
    static platform::GameObject& TakeSlot(platform::GameObject& parent, const char* prefab);
};
