#pragma once

#include "platform/core/GameObject.h"

class AdventurePanel;
class BagPanel;
class BattlePanel;
class CompanionPanel;
class HomePanel;
class SkillPanel;
class UpBarPanel;

// The bottom menu bar: switches between the main screens, one at a time, and offers save and
// exit. Every switch passes through Init, which also puts game time back to normal speed.
class ButtonPanel : public platform::Behaviour {
public:
    static constexpr const char* exitQuestion = "是否确定保存并退出游戏？";

    platform::Ref<UpBarPanel> upBar_Panel;
    platform::Ref<HomePanel> home_Panel;
    platform::Ref<platform::GameObject> middle_Buttons;
    platform::Ref<BattlePanel> battle_Panel;
    platform::Ref<AdventurePanel> adventure_Panel;
    platform::Ref<SkillPanel> skill_Panel;
    platform::Ref<BagPanel> bag_Panel;
    platform::Ref<CompanionPanel> companion_Panel;
    // The mark on each screen's menu button, shown while that screen is open.
    platform::Ref<platform::GameObject> homeOpen;
    platform::Ref<platform::GameObject> adventureOpen;
    platform::Ref<platform::GameObject> skillOpen;
    platform::Ref<platform::GameObject> bagOpen;
    platform::Ref<platform::GameObject> companionOpen;

    void Init();
    // Brings the menu and top bars back and opens the home screen.
    void PanelInit();
    // Hides the menu and top bars and the adventure screen, leaving the display to a battle.
    void PanelDeInit();

    void OnHomeClick();
    void OnAdventureClick();
    void OnSkillClick();
    void OnBagClick();
    void OnCompanionClick();
    void OnSaveClick();
    // Saves first and quits only once the save is written, so a failed save loses nothing.
    void OnExitClick();

protected:
    void Start() override;

private:
    void ShowBars(platform::Vector2 position);
    void ShowOpen(const platform::Ref<platform::GameObject>& mark);
};
