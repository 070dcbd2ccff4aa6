#include "Scenes/MainMenu.h"

#include <string>
#include <utility>

#include "Adventure/AdventureManager.h"
#include "Adventure/AdventurePanel.h"
#include "Art/CurrencyIcons.h"
#include "Bag/BagPanel.h"
#include "Battle/BattlePanel.h"
#include "Companion/CompanionPanel.h"
#include "Scenes/AdventureScreen.h"
#include "Scenes/AppearanceScreen.h"
#include "Scenes/BagScreen.h"
#include "Scenes/CompanionScreen.h"
#include "Scenes/SettingsScreen.h"
#include "Scenes/SkillScreen.h"
#include "Scenes/UiParts.h"
#include "Skill/SkillPanel.h"
#include "Static/Look.h"
#include "UI/ButtonPanel.h"
#include "UI/HomePanel.h"
#include "UI/SettingsPanel.h"
#include "UI/UpBarPanel.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddButton;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

constexpr float kTop = MainMenu::topBarHeight;
constexpr float kBottom = MainMenu::menuBarHeight;
constexpr float kCaptionSize = 24;
constexpr platform::Color kBarShade{0.08f, 0.09f, 0.13f, 0.92f};

RectTransform LeftAt(float x, float width) {
    return {{0, 0}, {0, 1}, {0, 0.5f}, {x, 0}, {width, 0}};
}

// Between the bars: what a main screen fills when it is shown.
GameObject& BuildScreenArea(GameObject& canvas) {
    return CreateUi(
        canvas, "Screens",
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kBottom - kTop) / 2}, {0, -(kTop + kBottom)}});
}

// No backdrop of its own: the screen is a window onto the world, where the hero's figure stands
// on the idle stage's field.
HomePanel& BuildHome(GameObject& area, BattlePanel& battlePanel) {
    GameObject& root = CreateUi(area, "HomePanel", RectTransform::Stretch());
    auto& home = root.AddComponent<HomePanel>();
    home.backdrop = battlePanel.backdrop;
    GameObject& card =
        CreateUi(root, "GuaJi", {{0.72f, 0.5f}, {0.72f, 0.5f}, {0.5f, 0.5f}, {}, {760, 240}});
    UiParts::AddFrame(card, Look::slate);
    home.guaJiStage = &AddLabel(card, "Stage", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-48, 64}},
                                Look::titleSize, TextAnchor::MiddleCenter, {}, Look::highlightGold);
    home.guaJiIncome =
        &AddLabel(card, "Income", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-48, -140}},
                  Look::bodySize, TextAnchor::MiddleCenter);
    return home;
}

// A currency's cell starts with its picture; the derived counters have none.
platform::Text& AddCounter(GameObject& bar, const std::string& name, const std::string& caption,
                           float x, CountType kind) {
    GameObject& cell = CreateUi(bar, name, {{0, 0}, {0, 1}, {0, 0.5f}, {x, 0}, {236, -16}});
    AddImage(cell, Look::raisedSlate);
    float captionX = 14;
    if (auto icon = CurrencyIcons::Of(kind)) {
        auto& picture = AddImage(CreateUi(cell, "Icon", LeftAt(8, 40)), platform::Color::White());
        picture.sprite = std::move(icon);
        picture.preserveAspect = true;
        captionX = 52;
    }
    // A size under the body's, so that a four-character caption leaves the value its room.
    AddLabel(cell, "Caption", LeftAt(captionX, 100), kCaptionSize, TextAnchor::MiddleLeft, caption,
             Look::highlightGold);
    return AddLabel(cell, "Value", {{0, 0}, {1, 1}, {1, 0.5f}, {-14, 0}, {-134, 0}}, Look::bodySize,
                    TextAnchor::MiddleRight);
}

UpBarPanel& BuildUpBar(GameObject& canvas, SettingsPanel& settings) {
    GameObject& bar = CreateUi(canvas, "UpBarPanel", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kTop}});
    AddImage(bar, kBarShade, true);
    auto& upBar = bar.AddComponent<UpBarPanel>();
    upBar.professionExp =
        &AddCounter(bar, "ProfessionExp", "职业经验", 16, CountType::professionExp);
    upBar.skillExp = &AddCounter(bar, "SkillExp", "技能经验", 264, CountType::skillExp);
    upBar.coin = &AddCounter(bar, "Coin", "金币", 512, CountType::coin);
    upBar.gem = &AddCounter(bar, "Gem", "钻石", 760, CountType::gem);
    upBar.energy = &AddCounter(bar, "Energy", "体力", 1008, CountType::energy);
    upBar.power = &AddCounter(bar, "Power", "战力", 1256, CountType::power);
    upBar.totalLevel = &AddCounter(bar, "TotalLevel", "总等级", 1504, CountType::totalLevel);
    // The rest of the bar's right end is the settings button.
    Wire(AddButton(bar, "SettingsBtn", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {120, 66}},
                   "设置"),
         settings, &SettingsPanel::OnSettingsClick);
    return upBar;
}

void AddMenuButton(GameObject& row, const std::string& name, const std::string& caption, int place,
                   ButtonPanel& menu, void (ButtonPanel::*handler)()) {
    const float x = 24 + 232 * static_cast<float>(place);
    Wire(AddButton(row, name, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {216, 112}}, caption), menu,
         handler);
}

ButtonPanel& BuildMenuBar(GameObject& canvas) {
    GameObject& bar =
        CreateUi(canvas, "ButtonPanel", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kBottom}});
    AddImage(bar, kBarShade, true);
    auto& menu = bar.AddComponent<ButtonPanel>();
    GameObject& row = CreateUi(bar, "MiddleButtons", RectTransform::Stretch());
    menu.middle_Buttons = &row;
    AddMenuButton(row, "HomeBtn", "主页", 0, menu, &ButtonPanel::OnHomeClick);
    AddMenuButton(row, "AdventureBtn", "冒险", 1, menu, &ButtonPanel::OnAdventureClick);
    AddMenuButton(row, "SkillBtn", "职业", 2, menu, &ButtonPanel::OnSkillClick);
    AddMenuButton(row, "BagBtn", "背包", 3, menu, &ButtonPanel::OnBagClick);
    AddMenuButton(row, "CompanionBtn", "伙伴", 4, menu, &ButtonPanel::OnCompanionClick);
    const auto rightAt = [](float x) {
        return RectTransform{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {x, 0}, {180, 96}};
    };
    Wire(AddButton(bar, "SaveBtn", rightAt(-220), "保存"), menu, &ButtonPanel::OnSaveClick);
    Wire(AddButton(bar, "ExitBtn", rightAt(-24), "退出"), menu, &ButtonPanel::OnExitClick);
    return menu;
}

}  // namespace

ButtonPanel& MainMenu::Build(GameObject& uiCanvas, BattlePanel& battlePanel,
                             AdventureManager& adventures, CharacterEquipmet& hero) {
    GameObject& area = BuildScreenArea(uiCanvas);
    HomePanel& home = BuildHome(area, battlePanel);
    AdventurePanel& adventure = AdventureScreen::Build(area);
    SkillPanel& skill = SkillScreen::Build(area);
    BagPanel& bag = BagScreen::Build(area, hero);
    AppearanceScreen::AddOpenButton(bag.gameObject(),
                                    AppearanceScreen::Build(bag.gameObject(), hero));
    CompanionPanel& companion = CompanionScreen::Build(area);

    ButtonPanel& menu = BuildMenuBar(uiCanvas);
    SettingsPanel& settings = SettingsScreen::Build(uiCanvas);
    menu.upBar_Panel = &BuildUpBar(uiCanvas, settings);
    // A battle has the whole display; the settings open over everything but the notifications.
    battlePanel.gameObject().SetAsLastSibling();
    settings.gameObject().SetAsLastSibling();
    menu.home_Panel = &home;
    menu.battle_Panel = &battlePanel;
    menu.adventure_Panel = &adventure;
    menu.skill_Panel = &skill;
    menu.bag_Panel = &bag;
    menu.companion_Panel = &companion;
    battlePanel.buttonPanel = &menu;
    adventure.buttonPanel = &menu;
    adventure.battlePanel = &battlePanel;
    adventures.adventurePanel = &adventure;
    return menu;
}
