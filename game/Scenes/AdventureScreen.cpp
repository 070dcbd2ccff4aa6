/*
 * Builds the adventure screen as a tree of UI objects and hands AdventurePanel pointers to the
 * parts it works with. Build creates the root and its panel first, since the helpers fill the
 * panel's fields and wire buttons to its methods. The header, the stage grid and the guarantee's
 * line follow, and the information window comes last. Stage tiles and enemy cards are not placed
 * here: their builders are registered as prefabs, and the grids only get parents to hold them.
 * Positions count upwards, so a negative y lies below the anchor.
 */
#include "Scenes/AdventureScreen.h"

#include <string>

#include "Adventure/AdventurePanel.h"
#include "Adventure/AdventureSlot.h"
#include "Adventure/StageEnemySlot.h"
#include "Scenes/UiParts.h"
#include "Static/CountNames.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/rig/MonsterAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteView.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectPoint;
using platform::RectTransform;
using platform::Scene;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddFrame;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

constexpr Vector2 kStageSpacing{40, 60};
constexpr int kStagesPerRow = 5;
constexpr Vector2 kStarCell{64, 64};
// From one star's centre to the next: cells 64 wide leave 16 between them, and three stars span
// 224 of the row's 240.
constexpr float kStarStep = 80;
// Also the gap between the currency cells, so it counts towards the width of the rewards column.
constexpr float kRewardSpacing = 14;
// The header's parts stand on one line this far below the screen's top.
constexpr float kHeaderLine = 60;
constexpr float kMargin = 40;
// Distance of each button's centre from the middle. The title reaches 200 to either side, so a
// button stays clear of it while less than 240 wide.
constexpr float kChapterButtonX = 320;
constexpr Vector2 kGuaJiCell{420, 72};
constexpr float kButtonsBottom = 60;
// The guarantee's line runs along the screen's foot, under the stage slots.
constexpr float kGuaranteeBottom = 24;
// With the line's offset of 24 and a gap of 16, this keeps the stage slots 88 above the screen's
// foot.
constexpr float kGuaranteeHeight = 48;
// Full alpha, so the stars behind the mask do not show through on a locked stage.
constexpr Color kLockShade{0.05f, 0.06f, 0.08f, 1};
// Holds two lines of 40: the waiting text from 10 to 50 below the mask's top and the unlock level
// from 54 to 94, which leaves 14 beneath.
constexpr float kLockHeight = 108;
constexpr Color kEmptyStar{0.25f, 0.27f, 0.34f, 1};

// Inactive while it is put together, so that its behaviours wake with their parts in place.
GameObject& CreateSlotRoot(Scene& scene, const std::string& name, GameObject* parent,
                           Vector2 size) {
    GameObject& root = UiParts::CreateUiRoot(scene, name, parent, RectTransform::Centred({}, size));
    root.SetActive(false);
    return root;
}

// The counterpart of CreateSlotRoot. A slot builder must return through it, after its last field
// is set, or the slot stays inactive.
GameObject& Finish(GameObject& root) {
    root.SetActive(true);
    return root;
}

// Builds one stage tile. The texts that depend on the stage, its number and its unlock level, are
// left empty, and the slot keeps pointers to them.
GameObject& BuildStageSlot(Scene& scene, GameObject* parent) {
    GameObject& root = CreateSlotRoot(scene, "AdventureSlot", parent, Layout::stageTile);
    // The whole tile is the button, so that its number is the button's label.
    AddImage(root, Color::Clear(), true);
    auto& button = UiParts::MakeButton(root);
    // The button shows its state on the frame's fill, because a tint on the clear image that takes
    // the press would not be seen.
    button.targetGraphic = AddFrame(root, Look::raisedSlate).GetComponent<platform::Image>();
    auto& slot = root.AddComponent<AdventureSlot>();
    Wire(button, slot, &AdventureSlot::OnAdventureSoltClick);
    slot.chapterNum = &AddLabel(
        root, "ChapterNum", RectTransform::Pinned(RectPoint::upperCenter, {0, -14}, {280, 72}),
        Look::bannerSize, TextAnchor::MiddleCenter, {}, Look::highlightGold);
    GameObject& row =
        CreateUi(root, "Stars", RectTransform::Pinned(RectPoint::lowerCenter, {0, 24}, {240, 64}));
    // Sockets and stars both hang from this row, so switching it off hides them together.
    slot.starRow = &row;
    // The index becomes a float before 1 is taken off, as an unsigned 0 would wrap round. The
    // centres fall at -80, 0 and 80, which is centred for three stars only; another count needs a
    // new offset.
    for (std::size_t i = 0; i < slot.stars.size(); ++i) {
        // Each star over its empty socket.
        const RectTransform place =
            RectTransform::Centred({kStarStep * (static_cast<float>(i) - 1), 0}, kStarCell);
        AddLabel(row, "Socket" + std::to_string(i), place, Look::starSize, TextAnchor::MiddleCenter,
                 "★", kEmptyStar);
        // The slot keeps the star's object, not its text: with the star inactive, the grey socket
        // in the same place is what remains.
        slot.stars[i] = &AddLabel(row, "Star" + std::to_string(i), place, Look::starSize,
                                  TextAnchor::MiddleCenter, "★", Look::highlightGold)
                             .gameObject();
    }
    // Below the number, which stays readable; shades the stage without taking the press, so a
    // press on a locked stage reaches the slot, which tells what it waits for.
    GameObject& mask = CreateUi(root, "LockMask",
                                RectTransform::BottomRow(Look::border, kLockHeight, Look::border));
    AddImage(mask, kLockShade);
    AddLabel(mask, "Wait", RectTransform::TopRow(10, 40), Look::bodySize, TextAnchor::MiddleCenter,
             AdventureSlot::waitText, Look::notLearnedGrey);
    // Both lines of text are children of the mask, so they come and go with it.
    slot.lockMask = &mask;
    slot.unlockLevel = &AddLabel(mask, "UnlockLevel", RectTransform::BottomRow(14, 40),
                                 Look::bodySize, TextAnchor::MiddleCenter);
    return Finish(root);
}

constexpr float kCountHeight = 36;
constexpr Vector2 kRankSize{64, 34};
constexpr Color kRankShade{0, 0, 0, 0.6f};

// Builds one enemy card. It has no button of its own. The card must be taller than it is wide,
// since the picture takes a square of the full width and the name gets the height left over.
GameObject& BuildEnemySlot(Scene& scene, GameObject* parent) {
    GameObject& root = CreateSlotRoot(scene, "StageEnemySlot", parent, Layout::enemyCard);
    auto& slot = root.AddComponent<StageEnemySlot>();
    // A square picture with the name below it.
    GameObject& picture = CreateUi(root, "Picture", RectTransform::TopRow(0, Layout::enemyCard.x));
    GameObject& fill = AddFrame(picture, Look::slate);
    GameObject& view = CreateUi(fill, "View", RectTransform::Stretch());
    slot.view = &view.AddComponent<platform::SpriteView>();
    slot.monster = &view.CreateChild("Monster").AddComponent<platform::MonsterAnimation>();
    slot.count =
        &AddLabel(picture, "Count", RectTransform::BottomRow(Look::border, kCountHeight, 8),
                  Look::bodySize, TextAnchor::LowerRight);
    // Moved in by the border on both sides, so that the badge does not cover the picture's frame.
    GameObject& rank =
        CreateUi(picture, "Rank", RectTransform::TopLeft({Look::border, -Look::border}, kRankSize));
    AddImage(rank, kRankShade);
    slot.rankText = &AddLabel(rank, "Text", RectTransform::Stretch(), Look::smallSize,
                              TextAnchor::MiddleCenter);
    // The badge's object is kept besides its text, so that shade and text can be hidden as one.
    slot.rank = &rank;
    slot.enemyName = &AddLabel(
        root, "Name", RectTransform::BottomRow(0, Layout::enemyCard.y - Layout::enemyCard.x),
        Look::tileSize, TextAnchor::MiddleCenter, {}, Look::learnedYellow);
    return Finish(root);
}

// The top and bottom of the window's two columns: below its title, above its buttons.
constexpr float kColumnsTop = 108;
// The buttons start 60 above the window's foot, which leaves 104 for their height and the gap over
// them. Taller buttons need a larger value here.
constexpr float kColumnsBottom = 164;
constexpr float kEnemiesWidth = 640;
// Together the columns take 640 + 808 = 1448, so the stage window must be at least that wide plus
// its padding on both sides.
constexpr float kRewardsWidth = 808;
// The caption runs from 12 to 56 below the column's top, 8 short of where the body starts.
constexpr float kCaptionHeight = 44;
// Below a column's caption.
constexpr float kColumnBody = 64;
constexpr float kRewardCaptionWidth = 150;
// Three cells and two gaps take 3 * 252 + 2 * 14 = 784 of the column's 808, leaving 24 for the
// padding at its sides. A fourth currency would not fit on the line.
constexpr float kCurrencyWidth = 252;
constexpr float kCurrencyCaptionWidth = 130;
constexpr float kPowerCellHeight = 56;

// A part of the window with its gold caption along the top.
GameObject& AddColumn(GameObject& window, const std::string& name, const std::string& caption,
                      const RectTransform& rect) {
    GameObject& column = CreateUi(window, name, rect);
    AddImage(column, Look::raisedSlate);
    AddLabel(column, "Caption", RectTransform::TopRow(12, kCaptionHeight, Layout::cellPadding),
             Look::bodySize, TextAnchor::MiddleLeft, caption, Look::highlightGold);
    return column;
}

// A captioned row of reward slots whose top edge is `top` below the column's, with room under
// them for the number of pieces.
GameObject& AddRewardRow(GameObject& column, const std::string& name, const std::string& caption,
                         float top) {
    AddLabel(column, name + "Caption",
             RectTransform::TopLeft({Layout::cellPadding, -top},
                                    {kRewardCaptionWidth, Layout::itemSlot.y}),
             Look::bodySize, TextAnchor::MiddleLeft, caption, Look::highlightGold);
    // The slots begin where the caption ends, so the caption stands beside them and not above.
    GameObject& row = CreateUi(
        column, name,
        RectTransform::TopRow(top, Layout::itemSlot.y, Layout::cellPadding + kRewardCaptionWidth,
                              Layout::cellPadding));
    auto& grid = row.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::itemSlot;
    // The vertical gap includes the height of the count, so a second line of slots would clear the
    // numbers under the first.
    grid.spacing = {kRewardSpacing, kRewardSpacing + Layout::rewardCountHeight};
    return row;
}

// Adds a captioned currency cell and returns the text that shows its amount. `place` counts from 0
// and moves the cell by 266 each time, so place 2 starts 532 after the first.
platform::Text& AddCurrency(GameObject& column, const std::string& name, CountType kind,
                            int place) {
    const float x =
        Layout::cellPadding + (kCurrencyWidth + kRewardSpacing) * static_cast<float>(place);
    platform::Text& value = UiParts::AddValueCell(
        column, name + "Cell",
        RectTransform::TopLeft({x, -kColumnBody}, {kCurrencyWidth, kPowerCellHeight}),
        CountNames::Name(kind), kCurrencyCaptionWidth, name);
    // The text's parent is the cell, which must have an image, as the pointer is used unchecked.
    // Slate sets the cell off from the column's raised slate.
    value.gameObject().parent()->GetComponent<platform::Image>()->color = Look::slate;
    // The hint belongs to the whole cell, so it covers the caption as well as the amount.
    UiParts::AddHint(*value.gameObject().parent(), CountNames::Hint(kind));
    return value;
}

// Like AddCurrency, but the cell spans the column's width and is placed by its top edge alone.
platform::Text& AddPowerCell(GameObject& column, const std::string& name,
                             const std::string& caption, float top) {
    platform::Text& value = UiParts::AddValueCell(
        column, name + "Cell", RectTransform::TopRow(top, kPowerCellHeight, Layout::cellPadding),
        caption, 200, name);
    value.gameObject().parent()->GetComponent<platform::Image>()->color = Look::slate;
    return value;
}

void BuildEnemies(GameObject& window, AdventurePanel& panel) {
    GameObject& column = AddColumn(window, "Enemies", "敌人",
                                   RectTransform::LeftColumn(Layout::windowPadding, kEnemiesWidth,
                                                             kColumnsTop, kColumnsBottom));
    GameObject& row =
        CreateUi(column, "Foes",
                 RectTransform::TopRow(kColumnBody, Layout::enemyCard.y, Layout::cellPadding));
    auto& grid = row.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::enemyCard;
    grid.spacing = {Layout::slotSpacing, Layout::slotSpacing};
    panel.infoPanelEnemyParent = &row;
    // The power cells stand 24 below the single line of enemy cards, so they follow when the
    // card's height changes.
    const float powerTop = kColumnBody + Layout::enemyCard.y + 24;
    panel.recommendedPower = &AddPowerCell(column, "RecommendedPower", "推荐战力", powerTop);
    panel.ownPower =
        &AddPowerCell(column, "OwnPower", "我的战力", powerTop + kPowerCellHeight + 14);
}

void BuildRewards(GameObject& window, AdventurePanel& panel) {
    GameObject& column = AddColumn(window, "Rewards", "每分钟收益",
                                   RectTransform::RightColumn(Layout::windowPadding, kRewardsWidth,
                                                              kColumnsTop, kColumnsBottom));
    panel.professionExp = &AddCurrency(column, "ProfessionExp", CountType::professionExp, 0);
    panel.skillExp = &AddCurrency(column, "SkillExp", CountType::skillExp, 1);
    panel.coin = &AddCurrency(column, "Coin", CountType::coin, 2);
    const float itemsTop = kColumnBody + kPowerCellHeight + 20;
    panel.infoPanelItemParent = &AddRewardRow(column, "Items", "物品掉落", itemsTop);
    // Starts one slot, one count and 12 further down than the items, which leaves room for a
    // single line of items above it.
    panel.infoPanelAppearanceParent =
        &AddRewardRow(column, "Appearances", "外观掉落",
                      itemsTop + Layout::itemSlot.y + Layout::rewardCountHeight + 12);
}

void BuildInfoPanel(GameObject& root, AdventurePanel& panel) {
    // The panel is given no pointer to this layer, only the name they share, so the name must stay
    // the panel's own constant.
    GameObject& layer = CreateUi(root, AdventurePanel::infoPanelName, RectTransform::Stretch());
    GameObject& window = UiParts::AddModalWindow(layer, Layout::stageWindow);
    panel.adventureName =
        &AddLabel(window, "AdventureName", RectTransform::TopRow(24, 64, Layout::windowPadding),
                  Look::titleSize, TextAnchor::MiddleCenter, {}, Look::highlightGold);
    BuildEnemies(window, panel);
    BuildRewards(window, panel);

    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::infoButtons, kButtonsBottom);
    panel.enter_Btn = &buttons.Add("EnterBtn", "进入战斗");
    Wire(*panel.enter_Btn, panel, &AdventurePanel::OnEnterClick);
    panel.guaji_Btn = &buttons.Add("GuaJiBtn", "设为挂机");
    Wire(*panel.guaji_Btn, panel, &AdventurePanel::OnGuajiClick);
    // The reason comes from a method of the panel and not from a fixed text, so it can change with
    // the panel's state.
    UiParts::ExplainRefusal(*panel.guaji_Btn, panel, &AdventurePanel::GuajiRefusal);
    Wire(buttons.Add("CloseBtn", "关闭"), panel, &AdventurePanel::OnInfoPanelCloseClick);
}

// Places a part by its centre, `x` from the screen's middle, so that parts of different heights
// share one line. The title, 72 high, runs from 24 to 96 below the top.
RectTransform OnHeaderLine(float x, Vector2 size) {
    return RectTransform::CentredOn(RectPoint::upperCenter, {x, -kHeaderLine}, size);
}

void BuildHeader(GameObject& root, AdventurePanel& panel) {
    panel.title = &AddLabel(root, "Title", OnHeaderLine(0, {400, 72}), Look::bannerSize,
                            TextAnchor::MiddleCenter, {}, Look::highlightGold);
    // Both chapter buttons share one handler and differ only in the step they pass, -1 back and 1
    // forward.
    Wire(UiParts::AddButton(root, "PrevBtn", OnHeaderLine(-kChapterButtonX, Layout::chapterButton),
                            "上一章"),
         panel, &AdventurePanel::OnChangeChapterClick, -1);
    Wire(UiParts::AddButton(root, "NextBtn", OnHeaderLine(kChapterButtonX, Layout::chapterButton),
                            "下一章"),
         panel, &AdventurePanel::OnChangeChapterClick, 1);
    // Anchored to the left corner, unlike the rest of the header. Its centre lies at 40 + 420 / 2
    // = 250, which puts its left edge on the margin.
    panel.currentGuaJi = &UiParts::AddValueCell(
        root, "GuaJi",
        RectTransform::CentredOn(RectPoint::upperLeft, {kMargin + kGuaJiCell.x / 2, -kHeaderLine},
                                 kGuaJiCell),
        "当前挂机关卡", 200, "CurrentGuaJi", 16);
    panel.currentGuaJi->fontSize = Look::titleSize;
    // Shown until the panel writes a stage here.
    panel.currentGuaJi->text = "无";
}

}  // namespace

AdventurePanel& AdventureScreen::Build(GameObject& screenArea) {
    GameObject& root = CreateUi(screenArea, "AdventurePanel", RectTransform::Stretch());
    AddImage(root, Look::slate, true);
    auto& panel = root.AddComponent<AdventurePanel>();
    BuildHeader(root, panel);
    // Below the header, clear of the screen's sides.
    GameObject& slots =
        CreateUi(root, "Slots",
                 RectTransform::Inset({80, 80, 140, kGuaranteeBottom + kGuaranteeHeight + 16}));
    auto& grid = slots.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::stageTile;
    grid.spacing = kStageSpacing;
    // Five tiles to a row, with four gaps of 40 between them, so the slots' area must be at least
    // five tiles and 160 wide.
    grid.constraintCount = kStagesPerRow;
    grid.childAlignment = TextAnchor::MiddleCenter;
    panel.transformParent = &slots;
    panel.dropGuarantee =
        &AddLabel(root, "DropGuarantee",
                  RectTransform::BottomRow(kGuaranteeBottom, kGuaranteeHeight, kMargin),
                  Look::bodySize, TextAnchor::MiddleCenter, {}, Look::highlightGold);
    // Added after the other parts, so that the modal layer lies over the header and the stage
    // slots.
    BuildInfoPanel(root, panel);
    return panel;
}

// Registers the builder functions, not finished objects, under the names the classes themselves
// define. It must run before either prefab is asked for.
void AdventureScreen::RegisterPrefabs() {
    platform::Resources::RegisterPrefab(AdventurePanel::slotPrefab, BuildStageSlot);
    platform::Resources::RegisterPrefab(StageEnemySlot::prefab, BuildEnemySlot);
}
