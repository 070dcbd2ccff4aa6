#include "UI/HomePanel.h"

#include <string>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleBackdrop.h"
#include "DataBase/TextSyntax.h"
#include "Managers/PowerManager.h"
#include "Static/ContentError.h"
#include "Static/Settings.h"
#include "platform/ui/Text.h"

namespace {

using Entry = TextSyntax::RewardEntry;

// Any id other than 0 and 1 is named as coin, so a new currency needs its own case here.
std::string CurrencyName(std::int32_t id) {
    switch (id) {
        case 0:
            return "职业经验";
        case 1:
            return "技能经验";
        default:
            return "金币";
    }
}

// The currencies of a stage's rewards; items and parts drop by chance and are listed on the
// adventure screen. A currency and its figure have no space between them, so that a line too
// long for the card breaks between two currencies, never inside one.
std::string Income(const AdventureType& stage) {
    std::string text;
    for (const Entry& entry : TextSyntax::ParseRewards(stage.Value)) {
        if (entry.kind == Entry::Kind::Currency) {
            text += (text.empty() ? "" : "    ") + CurrencyName(entry.id) + "+" +
                    PowerManager::NumToNumAndChinese(entry.amount);
        }
    }
    return "每分钟收益：" + (text.empty() ? std::string("无") : text);
}

}  // namespace

void HomePanel::Awake() {
    panelPos = gameObject().rectTransform();
}

void HomePanel::PanelInit() {
    gameObject().SetActive(true);
    panelPos->anchoredPosition = {0, 0};
    if (heroFigure) {
        heroFigure->SetActive(true);
    }
    ShowGuaJi();
}

void HomePanel::PanelDeInit() {
    panelPos->anchoredPosition = Settings::ui_init_pos;
    gameObject().SetActive(false);
    if (heroFigure) {
        heroFigure->SetActive(false);
    }
    if (backdrop) {
        backdrop->Hide();
    }
}

void HomePanel::ShowGuaJi() {
    const auto adventures = AdventureManager::instance;
    // Stays null both without an AdventureManager and when no stage is found for the id; one
    // branch below serves both.
    const auto stage =
        adventures ? adventures->GetGuaJiAdventure(adventures->guaJiAdventureID) : nullptr;
    if (backdrop) {
        // Without an idle stage the backdrop falls back to chapter 1.
        backdrop->Show(stage ? stage->adventureType->Chapter : 1);
    }
    if (!stage) {
        guaJiStage->text = "挂机关卡：尚未设置";
        guaJiIncome->text = "通关一个关卡后，它会成为挂机关卡";
        return;
    }
    const AdventureType& type = *stage->adventureType;
    guaJiStage->text = "挂机关卡：" + stage->StageNumber() + " " + type.Name;
    // The stage name is already set, so a malformed reward text costs only the income line.
    try {
        guaJiIncome->text = Income(type);
    } catch (const ContentError&) {
        // The idle routine reports a malformed reward text; the home screen just leaves it out.
        guaJiIncome->text = "每分钟收益：无法读取";
    }
}
