/*
 * Shows the stages chapter by chapter and, for a chosen stage, its rewards, its enemies and the
 * buttons to fight there or make it the idle stage. Start builds one slot per stage through Init,
 * and turning a page only switches which chapter's slots are active. OpenInfoPanel fills slots
 * that InfoPanelDeInit deactivates for reuse, so the info panel must be closed between two
 * openings or the first stage's slots stay visible. Both panels are put away by moving them to
 * Settings::ui_init_pos, not by deactivating them.
 */
#include "Adventure/AdventurePanel.h"

#include <string>

#include "Adventure/AdventureManager.h"
#include "Adventure/AdventureSlot.h"
#include "Adventure/StageEnemySlot.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/Appearance/AppearanceSlot.h"
#include "Bag/BagManager.h"
#include "Bag/ItemSlot.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "DataBase/Adventure.h"
#include "DataBase/IdRange.h"
#include "DataBase/Item.h"
#include "DataBase/ItemSave.h"
#include "DataBase/ItemType.h"
#include "DataBase/TextSyntax.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Static/ContentError.h"
#include "Static/NumberText.h"
#include "Static/Settings.h"
#include "UI/ButtonPanel.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// Has to run before Start, which already moves adventureInfoPanel.
void AdventurePanel::Awake() {
    adventureInfoPanel = gameObject().Child(infoPanelName).rectTransform();
    panelPos = gameObject().rectTransform();
}

void AdventurePanel::Start() {
    adventureInfoPanel->anchoredPosition = Settings::ui_init_pos;
    currentChapter = platform::PlayerPrefs::GetInt(currentChapterKey, 1);
    if (auto manager = AdventureManager::instance) {
        // The manager's own start must have filled its list by now, or Init below finds no stages
        // to build slots for.
        adventure_List = manager->GetAdventureList();
    }
    Init();
    UpdatePanel();
}

void AdventurePanel::Init() {
    for (const auto& stage : adventure_List) {
        if (stage->adventureType->Chapter < 1) {
            // Chapters count from 1; such a stage has no page to be shown on.
            if (auto remind = RemindManager::instance) {
                remind->ErrorWarning("关卡 " + std::to_string(stage->adventureType->ID) +
                                     " 的章节 " + std::to_string(stage->adventureType->Chapter) +
                                     " 有误，章节从 1 开始");
            }
            continue;
        }
        platform::GameObject& object =
            platform::Resources::Instantiate(slotPrefab, transformParent.get());
        // Found by the number it shows.
        object.name = stage->StageNumber();
        auto* slot = object.GetComponent<AdventureSlot>();
        slot->adventurePanel = this;
        slot->SetAdventure(stage);
        const auto chapter = static_cast<std::size_t>(stage->adventureType->Chapter);
        // Grows to the highest chapter seen, so stages may come in any chapter order. With stages
        // in chapters 1 and 3 only, the list has 3 entries and chapterList[1] is an empty page.
        if (chapterList.size() < chapter) {
            chapterList.resize(chapter);
        }
        chapterList[chapter - 1].emplace_back(slot);
    }
}

void AdventurePanel::UpdatePanel() {
    for (std::size_t c = 0; c < chapterList.size(); ++c) {
        // The index counts from 0 and currentChapter from 1, so chapterList[0] is shown for
        // chapter 1.
        const bool shown = static_cast<std::int32_t>(c) + 1 == currentChapter;
        for (const auto& slot : chapterList[c]) {
            if (slot) {
                slot->gameObject().SetActive(shown);
            }
        }
    }
    title->text = "第" + std::to_string(currentChapter) + "章";
}

void AdventurePanel::PanelInit() {
    adventureInfoPanel->anchoredPosition = Settings::ui_init_pos;
    panelPos->anchoredPosition = {0, 0};
    if (auto manager = AdventureManager::instance) {
        // Start leaves this text alone, so opening the panel is what brings up the count loaded
        // from the save.
        UpdateDropGuaranteeShow(manager->dropGuarantee.DropsLeft());
    }
}

void AdventurePanel::PanelDeInit() {
    // Closing the info panel too frees its slots, so the next stage opened starts with none
    // showing.
    InfoPanelDeInit();
    panelPos->anchoredPosition = Settings::ui_init_pos;
}

void AdventurePanel::UpdateGuaJiShow(const Adventure& ad) {
    currentGuaJi->text = ad.StageNumber();
}

void AdventurePanel::UpdateDropGuaranteeShow(std::int32_t dropsLeft) {
    dropGuarantee->text =
        "装备保底：再掉落" + std::to_string(dropsLeft) + "件无提升的装备，必出一件精选装备";
}

void AdventurePanel::ShowChapter(std::int32_t chapter, bool store) {
    currentChapter = chapter;
    if (store) {
        platform::PlayerPrefs::SetInt(currentChapterKey, currentChapter);
    }
    UpdatePanel();
}

void AdventurePanel::OnChangeChapterClick(std::int32_t flag) {
    // A negative flag turns back, any other forward. At either end the page is drawn again without
    // being stored: with 5 chapters, forward from 5 shows 5.
    const auto chapters = static_cast<std::int32_t>(chapterList.size());
    if (flag < 0) {
        if (currentChapter < 2) {
            ShowChapter(1, false);
        } else {
            ShowChapter(currentChapter - 1, true);
        }
    } else if (currentChapter >= chapters) {
        ShowChapter(chapters, false);
    } else {
        ShowChapter(currentChapter + 1, true);
    }
}

platform::GameObject& AdventurePanel::TakeSlot(platform::GameObject& parent, const char* prefab) {
    // Takes the first inactive child, whatever prefab it came from, so a parent must hold slots of
    // one kind only. It is activated at once so that the next call does not hand it out again.
    // After a stage with 3 rewards, one with 5 creates just 2 more.
    for (platform::GameObject* child : parent.children()) {
        if (!child->activeSelf()) {
            child->SetActive(true);
            return *child;
        }
    }
    return platform::Resources::Instantiate(prefab, &parent);
}

void AdventurePanel::ShowReward(std::int32_t id, const std::string& rest) {
    // Ids 0 to 2 fill fixed text fields; for higher ones the id range decides between item and
    // appearance, and an id in neither range shows nothing. The text after the arrow is shown as
    // written.
    if (id == 2) {
        coin->text = rest;
    } else if (id == 1) {
        skillExp->text = rest;
    } else if (id == 0) {
        professionExp->text = rest;
    } else if (IdRange::items.Holds(id)) {
        const auto bag = BagManager::instance;
        auto item = bag ? bag->GetNewItem(id) : nullptr;
        if (!item) {
            return;
        }
        if (item->itemType->Type != 0) {
            // The same level AdventureManager::AddStageItem gives the piece when it is paid out.
            item->itemSave->Level = adventure->adventureType->EquipLevel;
        }
        TakeSlot(*infoPanelItemParent, ItemSlot::prefab)
            .GetComponent<ItemSlot>()
            ->SetItem(item, 1, rest, false);
    } else if (IdRange::appearances.Holds(id)) {
        const auto appearances = AppearanceManager::instance;
        auto part = appearances ? appearances->GetNewAppearance(id) : nullptr;
        if (part) {
            TakeSlot(*infoPanelAppearanceParent, AppearanceSlot::prefab)
                .GetComponent<AppearanceSlot>()
                ->SetSlot(part, 1, rest);
        }
    }
}

void AdventurePanel::ShowForces(const AdventureType& stage) {
    const auto battle = BattleManager::instance;
    const auto power = PowerManager::instance;
    if (!battle || !power) {
        return;
    }
    // These neutral values come before ForcesOf so that a stage it refuses shows a dash and white
    // text, not the figures of the stage opened before.
    ownPower->text = NumberText::NumToNumAndChinese(power->power);
    ownPower->color = platform::Color::White();
    recommendedPower->text = "—";
    BattleManager::StageForces forces;
    try {
        forces = battle->ForcesOf(stage);
    } catch (const ContentError&) {
        // Entering the battle reports the stage; until then it shows no enemies.
        return;
    }
    for (const auto& foe : forces.foes) {
        TakeSlot(*infoPanelEnemyParent, StageEnemySlot::prefab)
            .GetComponent<StageEnemySlot>()
            ->SetEnemy(foe);
    }
    recommendedPower->text = NumberText::NumToNumAndChinese(forces.recommendedPower);
    // Equal power already counts as enough and shows green.
    ownPower->color =
        power->power >= forces.recommendedPower ? platform::Color::Green() : platform::Color::Red();
}

void AdventurePanel::OpenInfoPanel(const std::shared_ptr<Adventure>& shown) {
    const AdventureType& type = *shown->adventureType;
    try {
        // Called only for its checks, with the result dropped. A refused text is reported before
        // any field changes and before std::stoi below, which throws on text that is no number.
        TextSyntax::ParseRewards(type.Value);
    } catch (const ContentError& error) {
        if (auto remind = RemindManager::instance) {
            remind->ErrorWarning(error.At("AdventureDB", std::to_string(type.ID), "Value").what());
        }
        return;
    }
    // Set before the rewards are shown, because ShowReward takes the equipment level from it.
    adventure = shown;
    // Entering needs an unlocked stage, idling a won one: a stage opened by its predecessor's star
    // but not yet beaten can be entered but not made idle.
    enter_Btn->interactable = adventure->isUnlock;
    guaji_Btn->interactable = adventure->adventureSave->Stars > 0;
    adventureName->text = adventure->StageNumber() + " " + type.Name;
    for (const std::string& entry : TextSyntax::Split(type.Value, ';')) {
        const auto arrow = entry.find('>');
        if (arrow == std::string::npos) {
            continue;
        }
        // For "2>500" the id is 2 and the rest "500", which ShowReward puts into the coin text.
        ShowReward(std::stoi(entry.substr(0, arrow)), entry.substr(arrow + 1));
    }
    ShowForces(type);
    adventureInfoPanel->anchoredPosition = {0, 0};
}

void AdventurePanel::InfoPanelDeInit() {
    enter_Btn->interactable = false;
    guaji_Btn->interactable = false;
    for (const auto& parent :
         {infoPanelItemParent, infoPanelAppearanceParent, infoPanelEnemyParent}) {
        for (platform::GameObject* child : parent->children()) {
            // Deactivated, not destroyed: TakeSlot hands these slots out again for the next stage.
            child->SetActive(false);
        }
    }
    adventureInfoPanel->anchoredPosition = Settings::ui_init_pos;
}

void AdventurePanel::OnInfoPanelCloseClick() {
    InfoPanelDeInit();
}

void AdventurePanel::OnEnterClick() {
    // The click checks the stage itself and does not rely on the button's state; a missing panel
    // also makes it do nothing.
    if (!adventure || !adventure->isUnlock || !battlePanel || !buttonPanel) {
        return;
    }
    // Started first: hiding the menu before a start that fails would strand the player.
    if (battlePanel->PanelInit(adventure)) {
        buttonPanel->PanelDeInit();
    }
}

std::string AdventurePanel::GuajiRefusal() const {
    // An empty text means there is no refusal to show, which is also the answer while no stage has
    // been opened.
    return adventure && adventure->adventureSave->Stars == 0 ? "通关后才能设为挂机关卡" : "";
}

void AdventurePanel::OnGuajiClick() {
    if (!adventure || !adventure->isUnlock || adventure->adventureSave->Stars <= 0) {
        return;
    }
    if (auto manager = AdventureManager::instance) {
        // The manager calls back into UpdateGuaJiShow of the panel it knows, so the idle stage's
        // label is not set here.
        manager->SetGuaJiAdventure(adventure);
    }
    InfoPanelDeInit();
}
