/*
 * Switches the screens: a click on a screen's button closes all six through Init, then opens one
 * and lights its mark. Start activates the screens and ends on home. PanelDeInit moves the bars
 * away, and PanelInit brings them back with home open. Saving goes through GameManager, and
 * leaving also through a question put by RemindManager.
 */
#include "UI/ButtonPanel.h"

#include "Adventure/AdventurePanel.h"
#include "Bag/BagPanel.h"
#include "Battle/BattlePanel.h"
#include "Companion/CompanionPanel.h"
#include "Managers/GameManager.h"
#include "Managers/RemindManager.h"
#include "Skill/SkillPanel.h"
#include "Static/Settings.h"
#include "UI/HomePanel.h"
#include "UI/UpBarPanel.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {

template <class Screen>
void Activate(const platform::Ref<Screen>& screen) {
    screen->gameObject().SetActive(true);
}

}  // namespace

// The screens are activated before PanelInit because it closes all six first, and HomePanel, for
// one, then uses the panelPos that its Awake sets.
void ButtonPanel::Start() {
    Activate(battle_Panel);
    Activate(adventure_Panel);
    Activate(skill_Panel);
    Activate(bag_Panel);
    Activate(companion_Panel);
    Activate(home_Panel);
    middle_Buttons->SetActive(true);
    PanelInit();
}

// The bars are moved, not deactivated: {0, 0} shows them and Settings::ui_init_pos parks them.
void ButtonPanel::ShowBars(platform::Vector2 position) {
    middle_Buttons->rectTransform()->anchoredPosition = position;
    gameObject().rectTransform()->anchoredPosition = position;
    upBar_Panel->gameObject().rectTransform()->anchoredPosition = position;
}

// A mark may be unset, but the six screens are used unchecked and must be set.
void ButtonPanel::Init() {
    platform::Time::timeScale = 1;
    for (const auto& mark : {homeOpen, adventureOpen, skillOpen, bagOpen, companionOpen}) {
        if (mark) {
            mark->SetActive(false);
        }
    }
    battle_Panel->PanelDeInit();
    adventure_Panel->PanelDeInit();
    skill_Panel->PanelDeInit();
    bag_Panel->PanelDeInit();
    companion_Panel->PanelDeInit();
    home_Panel->PanelDeInit();
    ShowBars({0, 0});
}

void ButtonPanel::PanelInit() {
    Init();
    home_Panel->PanelInit();
    ShowOpen(homeOpen);
}

void ButtonPanel::ShowOpen(const platform::Ref<platform::GameObject>& mark) {
    if (mark) {
        mark->SetActive(true);
    }
}

void ButtonPanel::PanelDeInit() {
    ShowBars(Settings::ui_init_pos);
    adventure_Panel->PanelDeInit();
}

void ButtonPanel::OnHomeClick() {
    // Init comes first: after PanelInit it would close the screen just opened.
    Init();
    home_Panel->PanelInit();
    ShowOpen(homeOpen);
}

void ButtonPanel::OnAdventureClick() {
    Init();
    adventure_Panel->PanelInit();
    ShowOpen(adventureOpen);
}

void ButtonPanel::OnSkillClick() {
    Init();
    skill_Panel->PanelInit();
    ShowOpen(skillOpen);
}

void ButtonPanel::OnBagClick() {
    Init();
    battle_Panel->PanelDeInit();
    bag_Panel->PanelInit();
    ShowOpen(bagOpen);
}

void ButtonPanel::OnCompanionClick() {
    Init();
    companion_Panel->PanelInit();
    ShowOpen(companionOpen);
}

void ButtonPanel::OnSaveClick() {
    if (auto manager = GameManager::instance) {
        manager->PlayerSave();
    }
}

void ButtonPanel::OnExitClick() {
    auto remind = RemindManager::instance;
    if (!remind) {
        return;
    }
    remind->PanelDetermineShow(exitQuestion, [](bool confirmed) {
        // A failed save shows its error and the game goes on, so the player can retry.
        auto manager = GameManager::instance;
        // Tested left to right, so a refusal never reaches PlayerSave.
        if (confirmed && manager && manager->PlayerSave()) {
            platform::SceneManager::RequestQuit();
        }
    });
}
