#include "Scenes/AppearanceScreen.h"

#include <array>
#include <cstdint>
#include <string>

#include "Bag/Appearance/AppearancePanel.h"
#include "Character/CharacterEquipmet.h"
#include "Character/CharacterInfo.h"
#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "Static/SceneTags.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectPoint;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddButton;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

// The toggle captions, by kind.
constexpr std::array<const char*, AppearancePanel::toggleCount> kKindNames{
    "头盔",     "套装",     "衣服", "肩甲", "手套", "腰带",    "鞋子", "盾牌",
    "单手武器", "双手武器", "法杖", "弓",   "披风", "头发",    "胡子", "眉毛",
    "眼睛",     "耳朵",     "嘴巴", "面具", "眼镜", "副手武器"};
constexpr int kTogglesPerRow = 11;
constexpr float kToggleGap = 10;
constexpr float kTogglesTop = 24;
constexpr float kMargin = 40;
constexpr float kSlotGap = 14;
// Six columns leave room beside the grid for the whole figure.
constexpr float kSlotsPerRow = 6;
constexpr float kGridWidth = kSlotsPerRow * (Layout::wardrobeSlot.x + kSlotGap) - kSlotGap;
constexpr float kSideWidth = 720;
// Where the grid and the figure begin, under the two rows of toggles.
constexpr float kBelowToggles = kTogglesTop + 2 * (Layout::kindToggle.y + kToggleGap) + 16;
constexpr float kBelowGrid = 32;
constexpr Vector2 kFigureSize{440, 606};
constexpr float kFigureUnitsHigh = 2.0f;
// The side buttons stand in a column between the grid and the figure, from the first's centre
// down.
constexpr float kSideButtonX = (Layout::button.x - kSideWidth) / 2;
constexpr float kFirstSideButtonY = -480;
constexpr float kSideButtonStep = 90;
constexpr float kPaintButtonsBottom = 40;

// Centred on `position` below the middle of the side column's top.
RectTransform InSideColumn(Vector2 position, Vector2 size) {
    return RectTransform::CentredOn(RectPoint::upperRight,
                                    {position.x - kMargin - kSideWidth / 2, position.y}, size);
}

// The `index`-th button of the side column.
RectTransform SideButton(int index) {
    return InSideColumn(
        {kSideButtonX, kFirstSideButtonY - kSideButtonStep * static_cast<float>(index)},
        Layout::button);
}

GameObject& AddToggle(GameObject& row, platform::ToggleGroup& group, AppearancePanel& panel,
                      std::size_t kind) {
    GameObject& object = CreateUi(row, std::string("Toggle_") + kKindNames[kind],
                                  RectTransform::Centred({}, Layout::kindToggle));
    UiParts::AddImage(object, Color::Clear(), true);
    auto& fill = *UiParts::AddFrame(object, Look::raisedSlate).GetComponent<platform::Image>();
    auto& mark = UiParts::AddImage(CreateUi(object, "On", RectTransform::Inset(Look::border)),
                                   Look::selectedFill);
    auto& caption = AddLabel(object, "Text", RectTransform::Stretch(), Look::buttonSize,
                             TextAnchor::MiddleCenter, kKindNames[kind]);
    auto& toggle = object.AddComponent<platform::Toggle>();
    toggle.targetGraphic = &fill;
    UiParts::GreyWhenDisabled(toggle, caption);
    UiParts::ExplainRefusal(toggle, "需先装备这类武器");
    toggle.graphic = &mark;
    toggle.SetGroup(&group);
    toggle.SetIsOnWithoutNotify(kind == 0);
    const platform::Ref<AppearancePanel> owner = &panel;
    const auto index = static_cast<std::int32_t>(kind);
    toggle.AddListener([owner, index](bool) {
        if (owner) {
            owner->OnAppearanceToggleClick(index);
        }
    });
    panel.toggles_Arr[kind] = &toggle;
    return object;
}

// The kind toggles in one group and two rows, and the paint button, third in the side column,
// as the first button beside them.
void BuildToggles(GameObject& root, AppearancePanel& panel) {
    GameObject& row = CreateUi(root, "Toggles", RectTransform::Stretch());
    auto& group = row.AddComponent<platform::ToggleGroup>();
    auto& grid = row.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::kindToggle;
    grid.spacing = {kToggleGap, kToggleGap};
    grid.constraintCount = kTogglesPerRow;
    grid.padding = {kMargin, 0, kTogglesTop, 0};
    // Opening the paint panel makes no sound.
    platform::Button& paint =
        AddButton(row, "PaintBtn", SideButton(2), "调色", UiParts::PressSound::Silent);
    Wire(paint, panel, &AppearancePanel::OnPaintClick);
    UiParts::ExplainRefusal(paint, "只有头发、胡子和眼睛可以调色");
    for (std::size_t kind = 0; kind < AppearancePanel::toggleCount; ++kind) {
        grid.members.emplace_back(&AddToggle(row, group, panel, kind));
    }
    grid.Arrange();
}

void BuildGrid(GameObject& root, AppearancePanel& panel) {
    GameObject& slots = CreateUi(
        root, "Slots", RectTransform::LeftColumn(kMargin, kGridWidth, kBelowToggles, kBelowGrid));
    auto& grid = slots.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::wardrobeSlot;
    grid.spacing = {kSlotGap, kSlotGap};
    panel.transformParent = &slots;
}

// The whole hero, dressed as on the home screen and in battle, so that a piece of armour or a
// weapon shows as plainly as a hair style.
void BuildFigure(GameObject& root, CharacterEquipmet& hero) {
    GameObject& frame = CreateUi(
        root, "Hero",
        InSideColumn({(kSideWidth - kFigureSize.x) / 2, -kBelowToggles - kFigureSize.y / 2},
                     kFigureSize));
    UiParts::AddFrame(frame, Look::raisedSlate);
    GameObject& view = CreateUi(frame, "View", RectTransform::Inset(Look::border));
    auto& sprites = view.AddComponent<platform::SpriteView>();
    sprites.unitsHigh = kFigureUnitsHigh;
    // Left of the middle: a drawn bow and its arrow reach out to the right.
    sprites.origin = {0.44f, 0.06f};
    auto& rig = view.CreateChild("Character").AddComponent<platform::CharacterRig>();
    // A head is no wardrobe part: the figure has the hero's own. Read from the tree, since the
    // hero's Awake has not run yet.
    const auto* heroRig = hero.gameObject().GetComponentInChildren<platform::CharacterRig>(true);
    rig.head = heroRig ? heroRig->head : nullptr;
    hero.characterInfos.push_back(&view.AddComponent<CharacterInfo>());
}

void BuildSide(GameObject& root, AppearancePanel& panel, CharacterEquipmet& hero) {
    BuildFigure(root, hero);
    Wire(AddButton(root, "FullHairBtn", SideButton(0), "全发"), panel,
         &AppearancePanel::OnFullHairClick);
    Wire(AddButton(root, "ShowHelmetBtn", SideButton(1), "头盔显隐"), panel,
         &AppearancePanel::OnShowHelmetClick);
    Wire(AddButton(root, "CloseBtn", SideButton(3), "关闭"), panel,
         &AppearancePanel::OnAppearancePanelCloseClick);
}

// A channel's caption, its slider and, inside the slider, the value it shows.
platform::Slider& AddChannel(GameObject& window, AppearancePanel& panel, const char* channel,
                             float y) {
    GameObject& row = CreateUi(window, std::string("Row") + channel,
                               RectTransform::Centred({-120, y}, Layout::settingRow));
    AddLabel(row, "Caption", RectTransform::LeftColumn(0, 80), Look::buttonSize,
             TextAnchor::MiddleLeft, channel, Look::highlightGold);
    platform::Slider& slider = UiParts::AddSlider(row, std::string(channel) + "_Slider",
                                                  RectTransform::Centred({}, {520, 24}), 0, 255);
    // Right of the slider's end.
    AddLabel(slider.gameObject(), "Value",
             RectTransform::CentredOn(RectPoint::middleRight, {90, 0}, {100, 56}), Look::buttonSize,
             TextAnchor::MiddleRight, "0");
    const platform::Ref<AppearancePanel> owner = &panel;
    const std::string type = channel;
    slider.AddListener([owner, type](float) {
        if (owner) {
            owner->OnSliderChanged(type);
        }
    });
    return slider;
}

void BuildPaintPanel(GameObject& root, AppearancePanel& panel) {
    GameObject& layer = CreateUi(root, "PaintPanel", RectTransform::Stretch());
    // Left of centre, so that the hero stays in sight.
    GameObject& window = UiParts::AddModalWindow(layer, Layout::paintWindow, {-150, 0});
    UiParts::AddWindowTitle(window, "调色", 36, 64, Look::titleSize);
    panel.r_Slider = &AddChannel(window, panel, "R", 120);
    panel.g_Slider = &AddChannel(window, panel, "G", 20);
    panel.b_Slider = &AddChannel(window, panel, "B", -80);
    GameObject& swatch = CreateUi(window, "Preview", RectTransform::Centred({400, 20}, {160, 160}));
    panel.colourPreview = UiParts::AddFrame(swatch, Color::White()).GetComponent<platform::Image>();
    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::paintButtons, kPaintButtonsBottom);
    Wire(buttons.Add("DetermineBtn", "确定"), panel, &AppearancePanel::OnPaintDetermineClick);
    Wire(buttons.Add("CancelBtn", "取消"), panel, &AppearancePanel::OnPaintCancelClick);
    Wire(AddButton(window, "CloseBtn",
                   RectTransform::Pinned(RectPoint::upperRight, {-16, -16}, Layout::cornerButton),
                   "×"),
         panel, &AppearancePanel::OnPaintPanelCloseClick);
    panel.paintPanel = &layer;
}

}  // namespace

AppearancePanel& AppearanceScreen::Build(GameObject& bagScreen, CharacterEquipmet& hero) {
    GameObject& root = CreateUi(bagScreen, "AppearancePanel", RectTransform::Stretch());
    root.tag = SceneTags::appearancePanel;
    UiParts::AddImage(root, Look::slate, true);
    auto& panel = root.AddComponent<AppearancePanel>();
    BuildToggles(root, panel);
    BuildGrid(root, panel);
    BuildSide(root, panel, hero);
    BuildPaintPanel(root, panel);
    hero.appearancePanel = panel;
    return panel;
}

void AppearanceScreen::AddOpenButton(GameObject& toolBar, AppearancePanel& panel) {
    Wire(AddButton(toolBar, "AppearanceBtn",
                   RectTransform::Pinned(RectPoint::middleRight, {}, Layout::button), "外观"),
         panel, &AppearancePanel::OnAppearancePanelClick);
}
