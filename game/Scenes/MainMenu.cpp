/*
 * Builds the frame of the game scene on the UI canvas and connects its parts. Build makes the area
 * between the bars and fills it with the main screens, then adds the menu bar, the settings and
 * the top bar, and last stacks battle, guide and settings in front. The helpers return references
 * or fill the Ref fields of the panel they build, and Build hands these on: the menu gets its
 * panels, panels that lead elsewhere get the menu, and the guide gets the buttons it points at.
 * The battle screen must exist beforehand, since its parts are read here.
 */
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
#include "Scenes/GuideScreen.h"
#include "Scenes/SettingsScreen.h"
#include "Scenes/SkillScreen.h"
#include "Scenes/UiParts.h"
#include "Skill/SkillPanel.h"
#include "Static/CountNames.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "Static/Settings.h"
#include "UI/ButtonPanel.h"
#include "UI/HomePanel.h"
#include "UI/NewPlayerGuide.h"
#include "UI/SettingsPanel.h"
#include "UI/UpBarPanel.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;
using platform::RectPoint;
using platform::RectTransform;
using platform::TextAnchor;
using UiParts::AddButton;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

// Both heights come from the header, so the bars, the area between them and the guide's spot move
// together when one changes.
constexpr float kTop = MainMenu::topBarHeight;
constexpr float kBottom = MainMenu::menuBarHeight;
constexpr platform::Color kBarShade{0.08f, 0.09f, 0.13f, 0.92f};
// The bars' rows start and end this far in from the window's sides.
constexpr float kBarMargin = 24;
// Seven counters and six gaps take 7 * 236 + 6 * 12 = 1724, so with the left margin of 16 the row
// ends at 1740. The settings button needs the room after that.
constexpr float kCounterWidth = 236;
constexpr float kCounterSpacing = 12;
constexpr float kCounterBarMargin = 16;
constexpr float kCounterMargin = 8;  // above and below a counter, in the bar
constexpr float kCounterInset = 14;  // a counter's texts from its sides
constexpr float kIconWidth = 40;
constexpr float kIconLeft = 8;
// The caption over the value, each on a line of its own, so that the widest value the counters
// show ("10000.9万亿") never meets the caption or wraps.
constexpr float kCaptionLine = 30;
// A cell is 90 - 2 * 8 = 74 high and its lines with their insets take 3 + 30 + 36 + 3 = 72. Only 2
// are left between caption and value, so a line that grows by more overlaps the other.
constexpr float kValueLine = 36;
constexpr float kLineInset = 3;  // from the cell's upper and lower edges
constexpr float kSettingsMargin = 12;

// Between the bars: what a main screen fills when it is shown.
GameObject& BuildScreenArea(GameObject& canvas) {
    // The upper and lower insets equal the bars' heights, so a screen that stretches over this
    // area ends where the bars begin.
    return CreateUi(canvas, "Screens", RectTransform::Inset({0, 0, kTop, kBottom}));
}

// No backdrop of its own: the screen is a window onto the world, where the hero's figure stands
// on the idle stage's field.
HomePanel& BuildHome(GameObject& area, BattlePanel& battlePanel) {
    GameObject& root = CreateUi(area, "HomePanel", RectTransform::Stretch());
    auto& home = root.AddComponent<HomePanel>();
    // Taken from the battle panel, not created here, so the battle screen has to be built first.
    home.backdrop = battlePanel.backdrop;
    // Right of the hero, who stands left of the middle.
    GameObject& card =
        CreateUi(root, "GuaJi", RectTransform::CentredOn({0.72f, 0.5f}, {}, {760, 240}));
    UiParts::AddFrame(card, Look::slate);
    // The number of hours is read from the setting, so the hint follows when the limit changes.
    UiParts::AddHint(card, "挂机收益每分钟发放，离线时最多累积" +
                               std::to_string(Settings::maxOfflineHours) + "小时");
    // The stage line runs from 30 to 94 below the card's top. The income starts at 110 and stops
    // 30 above the lower edge, which leaves it 240 - 110 - 30 = 100.
    home.guaJiStage = &AddLabel(card, "Stage", RectTransform::TopRow(30, 64, 24), Look::titleSize,
                                TextAnchor::MiddleCenter, {}, Look::highlightGold);
    home.guaJiIncome = &AddLabel(card, "Income", RectTransform::Inset({24, 24, 110, 30}),
                                 Look::bodySize, TextAnchor::MiddleCenter);
    return home;
}

// A currency's cell starts with its picture; the derived counters have none.
GameObject& AddCounter(GameObject& bar, const std::string& name, const std::string& caption,
                       CountType kind, platform::Ref<platform::Text>& value) {
    // The 0 is only a starting place: the bar's layout row sets the cell's position once it is a
    // member.
    GameObject& cell =
        CreateUi(bar, name, RectTransform::LeftColumn(0, kCounterWidth, kCounterMargin));
    AddImage(cell, Look::raisedSlate);
    float textLeft = kCounterInset;
    if (auto icon = CurrencyIcons::Of(kind)) {
        auto& picture =
            AddImage(CreateUi(cell, "Icon", RectTransform::LeftColumn(kIconLeft, kIconWidth)),
                     platform::Color::White());
        picture.sprite = std::move(icon);
        picture.preserveAspect = true;
        // The text starts half a gap after the picture, at 8 + 40 + 4 = 52, which leaves 236 - 52
        // - 14 = 170 for the value. Without a picture it starts at 14 and has 208.
        textLeft = kIconLeft + kIconWidth + kIconLeft / 2;
    }
    AddLabel(cell, "Caption",
             RectTransform::TopRow(kLineInset, kCaptionLine, textLeft, kCounterInset),
             Look::captionSize, TextAnchor::MiddleLeft, caption, Look::highlightGold);
    // The parameter refers to a field of UpBarPanel, so this assignment is what gives the panel
    // its text.
    value = &AddLabel(cell, "Value",
                      RectTransform::BottomRow(kLineInset, kValueLine, textLeft, kCounterInset),
                      Look::bodySize, TextAnchor::MiddleLeft);
    UiParts::AddHint(cell, CountNames::Hint(kind));
    return cell;
}

UpBarPanel& BuildUpBar(GameObject& canvas, SettingsPanel& settings) {
    GameObject& bar = CreateUi(canvas, "UpBarPanel", RectTransform::TopRow(0, kTop));
    AddImage(bar, kBarShade, true);
    auto& upBar = bar.AddComponent<UpBarPanel>();
    // Each entry binds a field of upBar by reference, so the component must be added before the
    // table is made.
    struct Counter {
        const char* name;
        const char* caption;
        CountType kind;
        platform::Ref<platform::Text>& value;
    };
    const Counter counters[] = {
        {"ProfessionExp", "职业经验", CountType::professionExp, upBar.professionExp},
        {"SkillExp", "技能经验", CountType::skillExp, upBar.skillExp},
        {"Coin", "金币", CountType::coin, upBar.coin},
        {"Gem", "钻石", CountType::gem, upBar.gem},
        {"Energy", "体力", CountType::energy, upBar.energy},
        {"Power", "战力", CountType::power, upBar.power},
        {"TotalLevel", "总等级", CountType::totalLevel, upBar.totalLevel},
    };
    auto& row = bar.AddComponent<platform::HorizontalLayoutGroup>();
    row.spacing = kCounterSpacing;
    row.childAlignment = TextAnchor::MiddleLeft;
    row.padding.left = kCounterBarMargin;
    for (const Counter& counter : counters) {
        row.members.emplace_back(
            &AddCounter(bar, counter.name, counter.caption, counter.kind, counter.value));
    }
    // Only members are arranged. The settings button is a child of the bar but not a member, so it
    // stays pinned at the right.
    row.Arrange();
    // The rest of the bar's right end is the settings button.
    Wire(AddButton(bar, "SettingsBtn",
                   RectTransform::Pinned(RectPoint::middleRight, {-kSettingsMargin, 0},
                                         Layout::settingsButton),
                   "设置"),
         settings, &SettingsPanel::OnSettingsClick);
    return upBar;
}

// The menu bar's two rows: the main screens from its left end, save and exit at its right.
constexpr int kScreenButtons = 5;
// Must match the number of Add calls on the game row, since it decides where that row is taken to
// begin.
constexpr int kGameButtons = 2;

// There is one gap fewer than there are buttons: five buttons of width 100 with a spacing of 10
// take 500 + 40 = 540.
constexpr float RowLength(const Layout::ButtonRow& row, int buttons) {
    return row.button.x * static_cast<float>(buttons) +
           row.spacing * static_cast<float>(buttons - 1);
}

// The middle of the free part of the menu bar, between its rows: it holds the guide's bubble.
constexpr float kScreensEnd = kBarMargin + RowLength(Layout::menuButtons, kScreenButtons);
// Measured from the left like kScreensEnd, so that the two can be subtracted and averaged.
constexpr float kGameStart =
    platform::Canvas::referenceWidth - kBarMargin - RowLength(Layout::gameButtons, kGameButtons);
// Wider buttons or one more screen eat into the free width, and the build then stops before the
// bubble can cover a button.
static_assert(kGameStart - kScreensEnd >= Layout::guideBubble.x && kBottom >= Layout::guideBubble.y,
              "the guide's bubble fits between the menu bar's rows");
// Halfway between the rows' inner ends, and 140 / 2 = 70 above the window's lower edge. The rows
// differ in length, so x need not be the window's middle.
constexpr platform::Vector2 kMenuBarMiddle{(kScreensEnd + kGameStart) / 2, kBottom / 2};

// Carries the menu and the buttons the guide needs out of BuildMenuBar; as references they must
// all be bound when it is made.
struct MenuBar {
    ButtonPanel& menu;
    platform::Button& adventure;
    platform::Button& skill;
    platform::Button& bag;
};

MenuBar BuildMenuBar(GameObject& canvas) {
    GameObject& bar = CreateUi(canvas, "ButtonPanel", RectTransform::BottomRow(0, kBottom));
    AddImage(bar, kBarShade, true);
    auto& menu = bar.AddComponent<ButtonPanel>();
    // Only the screen buttons go under this object. Save and exit hang on the bar itself, so
    // hiding the middle leaves them in place.
    GameObject& middle = CreateUi(bar, "MiddleButtons", RectTransform::Stretch());
    menu.middle_Buttons = &middle;
    UiParts::ButtonRow screens(middle, Layout::menuButtons, TextAnchor::MiddleLeft,
                               {kBarMargin, 0, 0, 0});
    // The guide points at three of them.
    platform::Button* adventure = nullptr;
    platform::Button* skill = nullptr;
    platform::Button* bag = nullptr;
    // One entry per screen button: its handler, the panel field for its chosen mark, and where to
    // keep the button for the guide, or null if the guide has no use for it.
    const struct {
        const char* name;
        const char* caption;
        void (ButtonPanel::*handler)();
        platform::Ref<GameObject>& open;
        platform::Button** kept;
    } screenButtons[] = {
        {"HomeBtn", "主页", &ButtonPanel::OnHomeClick, menu.homeOpen, nullptr},
        {"AdventureBtn", "冒险", &ButtonPanel::OnAdventureClick, menu.adventureOpen, &adventure},
        {"SkillBtn", "职业", &ButtonPanel::OnSkillClick, menu.skillOpen, &skill},
        {"BagBtn", "背包", &ButtonPanel::OnBagClick, menu.bagOpen, &bag},
        {"CompanionBtn", "伙伴", &ButtonPanel::OnCompanionClick, menu.companionOpen, nullptr},
    };
    // The count also fixes kScreensEnd, so a button added to the table alone would shift the row
    // without moving the bubble.
    static_assert(sizeof(screenButtons) / sizeof(screenButtons[0]) == kScreenButtons);
    for (const auto& screen : screenButtons) {
        platform::Button& button = screens.Add(screen.name, screen.caption);
        Wire(button, menu, screen.handler);
        GameObject& open = UiParts::AddChosenFill(button, "Open");
        // A child of the fill, so with the bar itself active, switching the fill is enough to show
        // or hide both.
        UiParts::AddChosenBar(open, "Bar").SetActive(true);
        screen.open = &open;
        if (screen.kept) {
            *screen.kept = &button;
        }
    }
    UiParts::ButtonRow game(bar, Layout::gameButtons, TextAnchor::MiddleRight,
                            {0, kBarMargin, 0, 0});
    Wire(game.Add("SaveBtn", "保存"), menu, &ButtonPanel::OnSaveClick);
    Wire(game.Add("ExitBtn", "退出"), menu, &ButtonPanel::OnExitClick);
    // These pointers are set only through the table's last column; an entry that lost its address
    // there would leave a null pointer to be dereferenced here.
    return {menu, *adventure, *skill, *bag};
}

// The buttons the guide points at, by its places.
void GuideTo(NewPlayerGuide& guide, const MenuBar& bar, AdventurePanel& adventure,
             const BattleScreen::Parts& battle, platform::Button& autoEquip) {
    using Place = NewPlayerGuide::Place;
    // The place's number is its index in the guide's array, so the order of the calls below does
    // not matter.
    const auto set = [&guide](Place place, platform::Button* button) {
        guide.buttons[static_cast<std::size_t>(place)] = button;
    };
    set(Place::adventureMenu, &bar.adventure);
    set(Place::enter, adventure.enter_Btn.get());
    set(Place::guaJi, adventure.guaji_Btn.get());
    set(Place::victoryExit, &battle.victoryExit);
    set(Place::defeatExit, &battle.defeatExit);
    set(Place::bagMenu, &bar.bag);
    set(Place::autoEquip, &autoEquip);
    set(Place::skillMenu, &bar.skill);
    guide.defeatBag = &battle.defeatBag;
    guide.defeatSkill = &battle.defeatSkill;
    guide.adventurePanel = &adventure;
    guide.menuBarSpot = kMenuBarMiddle;
}

}  // namespace

// The screens come first because the later steps take buttons and panels from them; GuideTo, for
// one, reads the adventure panel's enter and idle buttons.
ButtonPanel& MainMenu::Build(GameObject& uiCanvas, const BattleScreen::Parts& battle,
                             AdventureManager& adventures, CharacterEquipmet& hero) {
    BattlePanel& battlePanel = battle.panel;
    GameObject& area = BuildScreenArea(uiCanvas);
    HomePanel& home = BuildHome(area, battlePanel);
    AdventurePanel& adventure = AdventureScreen::Build(area);
    SkillPanel& skill = SkillScreen::Build(area);
    const BagScreen::Parts bagScreen = BagScreen::Build(area, hero);
    BagPanel& bag = bagScreen.panel;
    // The appearance screen is made first, as the argument, under the bag panel's object; the
    // button that opens it goes on the bag's tool bar.
    AppearanceScreen::AddOpenButton(bagScreen.toolBar,
                                    AppearanceScreen::Build(bag.gameObject(), hero));
    CompanionPanel& companion = CompanionScreen::Build(area);

    const MenuBar bar = BuildMenuBar(uiCanvas);
    ButtonPanel& menu = bar.menu;
    // Made before the top bar, whose button is wired to it, and so moved to the front again
    // further down.
    SettingsPanel& settings = SettingsScreen::Build(uiCanvas);
    menu.upBar_Panel = &BuildUpBar(uiCanvas, settings);
    // A battle has the whole display; the guide points over everything it may point at; the
    // settings open over everything but the notifications.
    battlePanel.gameObject().SetAsLastSibling();
    // Built after the battle panel has moved to the end, so the guide, as the newer child, lies
    // over it.
    GuideTo(GuideScreen::Build(uiCanvas), bar, adventure, battle, bagScreen.autoEquip);
    settings.gameObject().SetAsLastSibling();
    // The links are set last, when every panel exists. They run both ways: the menu reaches its
    // panels, while the battle and adventure panels reach the menu.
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
