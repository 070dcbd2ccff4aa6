/*
 * Builds the battle's display: a backdrop in the world and, on the canvas, the star conditions,
 * timer, wave bar, boss bar, buttons, party portraits and the pause, victory and defeat dialogs.
 * BattlePanel is the shared hub: the helpers write the objects it drives into its fields and wire
 * the buttons to its methods. Parts that wait for an event, such as the boss bar and the dialogs,
 * are built inactive. Siblings created later draw on top, so the dialogs come last. Build returns
 * the panel with the boss bar and the buttons that its caller needs directly.
 */
#include "Scenes/BattleScreen.h"

#include <string>
#include <string_view>

#include "Battle/BattleBackdrop.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnitSlot.h"
#include "Character/HeadPortrait.h"
#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "Static/Settings.h"
#include "UI/ButtonPanel.h"
#include "UI/DialogMotion.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectPoint;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;

// Translucent black behind texts that stand straight on the battlefield.
constexpr Color kShade{0, 0, 0, 0.35f};
constexpr Color kEmptyStar{0.25f, 0.27f, 0.34f, 1};
// Used twice: for the marker at the end of the wave bar and for the boss's hp, which ties the two
// together.
constexpr Color kBossRed{0.78f, 0.16f, 0.16f, 1};
constexpr Color kBossTrail{0.95f, 0.85f, 0.85f, 1};
// This many markers are made in advance, all hidden; the number of waves is not known while
// building.
constexpr int kWaveMarkers = 8;
constexpr float kWaveBarWidth = 560;
constexpr float kPortraitSpacing = 16;
// The portrait's bottom inset is this plus 8, so 24. The bar fills 6 to 22 from the frame's foot,
// which leaves 2 between bar and face.
constexpr float kPortraitBar = 16;
constexpr Color kFallenShade{0.16f, 0.16f, 0.18f, 0.8f};
constexpr Vector2 kStarSize{96, 108};
constexpr float kStarSpacing = 24;
// The corners of the field that the panels keep clear of.
constexpr float kEdge = 32;
// Lines are 48 high and 52 apart. With the 12 above the first, three of them take 12 + 3 * 52 =
// 168, just the height of the box; a fourth would need a taller one.
constexpr float kConditionLine = 52;
// The title fills 36 to 108. Stars in the victory dialog and lines in the defeat dialog both start
// at 124, which leaves 16 below it, so a change here must be carried over to kOutcomeStarsTop by
// hand.
constexpr float kDialogTitleTop = 36;
constexpr float kDialogTitleHeight = 72;
constexpr float kDialogButtonsBottom = 72;
constexpr float kOutcomeStarsTop = 124;
constexpr float kOutcomeLine = 52;
// Pause, speed and leave, in from the upper right corner.
constexpr float kButtonsRight = 104;
constexpr float kButtonsTop = 64;

using UiParts::AddFrame;
using UiParts::AddHpSlider;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

// Hangs from the middle of the field's upper edge, `top` below it.
RectTransform FromTop(float top, Vector2 size) {
    // Takes the distance as a positive number and negates it, since y grows upwards: FromTop(172,
    // size) is placed at {0, -172}.
    return RectTransform::Pinned(RectPoint::upperCenter, {0, -top}, size);
}

void BuildStarConditions(GameObject& root, BattlePanel& panel) {
    GameObject& box =
        CreateUi(root, "StarConditions",
                 RectTransform::Pinned(RectPoint::upperLeft, {kEdge, -kEdge}, {420, 168}));
    AddImage(box, kShade);
    for (std::size_t i = 0; i < panel.starConditions.size(); ++i) {
        // Gives -12, -64 and -116 for the first three lines, measured from the top of the box.
        const float y = -12 - kConditionLine * static_cast<float>(i);
        AddLabel(box, "Star", RectTransform::Pinned(RectPoint::upperLeft, {16, y}, {40, 48}),
                 Look::bodySize, TextAnchor::MiddleCenter, "★", Look::highlightGold);
        // The panel keeps the text, which starts empty; the star beside it never changes here and
        // is not stored.
        panel.starConditions[i] =
            &AddLabel(box, "StarCondition" + std::to_string(i),
                      RectTransform::Pinned(RectPoint::upperLeft, {64, y}, {340, 48}),
                      Look::bodySize, TextAnchor::MiddleLeft);
    }
}

// The slider and the markers share one bar, so a marker's place along it can be compared with the
// fill. The slider is for display: with interactable off, the player can't drag it.
void BuildWaveBar(GameObject& top, BattlePanel& panel) {
    GameObject& bar = CreateUi(top, "StageSlider", FromTop(172, {kWaveBarWidth, 16}));
    AddImage(bar, Look::raisedSlate);
    GameObject& fill = CreateUi(bar, "Fill", RectTransform::Stretch());
    AddImage(fill, Look::highlightGold);
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = &fill;
    slider.interactable = false;
    panel.stageSlider = &slider;

    const float half = kWaveBarWidth / 2;
    // The panel spreads the wave markers between these two.
    panel.startPoint = &CreateUi(bar, "StartPoint", RectTransform::Centred({-half, 0}, {24, 24}));
    // The two points sit at x = -280 and 280, the ends of the 560 wide bar. Both are stored, so
    // the panel can measure between them without knowing the width.
    panel.endPoint = &CreateUi(bar, "EndPoint", RectTransform::Centred({half, 0}, {24, 24}));
    AddImage(*panel.endPoint, kBossRed);
    for (int k = 0; k < kWaveMarkers; ++k) {
        // All markers start in the middle of the bar and inactive; the panel has to place the ones
        // it shows. They are appended to its list, so building twice into the same panel would
        // double them.
        GameObject& marker =
            CreateUi(bar, "StagePointer" + std::to_string(k), RectTransform::Centred({}, {14, 28}));
        AddImage(marker, Look::borderGold);
        marker.SetActive(false);
        panel.stagePointers.emplace_back(&marker);
    }
}

void BuildTopCentre(GameObject& root, BattlePanel& panel) {
    // The row is 220 high and the boss bar starts at 232, so the two don't touch. The lowest part,
    // the wave bar with its taller markers, ends at 194.
    GameObject& top = CreateUi(root, "Top", RectTransform::TopRow(0, 220));
    GameObject& banner = CreateUi(top, "ChapterBanner", FromTop(20, {420, 84}));
    AddImage(banner, kShade);
    panel.chapterNums.emplace_back(&AddLabel(banner, "ChapterNum", RectTransform::Stretch(),
                                             Look::bannerSize, TextAnchor::MiddleCenter, {},
                                             Look::highlightGold));
    // The animator sits on the banner, not on the label, so that an animation moves the shade and
    // the chapter's text as one.
    panel.chapterAnim = &banner.AddComponent<platform::Animator>();
    // Shaded, so the counter reads over a bright sky.
    AddImage(CreateUi(top, "TimerShade", FromTop(112, {160, 48})), kShade);
    // Same top and height as its shade but wider, so a longer number has room without widening the
    // shade. Being created after it, the text lies on top.
    panel.timer = &AddLabel(top, "Timer", FromTop(112, {300, 48}), Look::titleSize,
                            TextAnchor::MiddleCenter, "0");
    BuildWaveBar(top, panel);
}

// The slider is returned instead of being stored in the panel, because it is the caller of Build
// that hands it on.
platform::Slider& BuildBossBar(GameObject& root) {
    GameObject& bar = CreateUi(root, "BossHpBar", FromTop(232, {1200, 36}));
    AddFrame(bar, Look::slate);
    // Keeps fill and trail 2 inside the frame's border, so they never paint over it.
    GameObject& inside = CreateUi(bar, "Inside", RectTransform::Inset(Look::border + 2));
    // Made before the red fill and therefore behind it: the pale trail shows where the fill has
    // already shrunk and the trail has not.
    GameObject& trail = CreateUi(inside, "Effect", RectTransform::Stretch());
    AddImage(trail, kBossTrail);
    GameObject& fill = CreateUi(inside, "HpFill", RectTransform::Stretch());
    AddImage(fill, kBossRed);
    platform::Slider& slider = AddHpSlider(bar, fill, trail);
    // Starts empty and last, so the name reads over the fill. No pointer to it is kept, so it has
    // to be found by the name "Name" under the bar.
    AddLabel(bar, "Name", RectTransform::Stretch(), Look::bodySize, TextAnchor::MiddleCenter);
    bar.SetActive(false);
    return slider;
}

void BuildTopRight(GameObject& root, BattlePanel& panel) {
    // The padding runs left, right, top, bottom, so the row keeps 104 from the right edge and 64
    // from the top.
    UiParts::ButtonRow buttons(root, Layout::battleButtons, TextAnchor::UpperRight,
                               {0, kButtonsRight, kButtonsTop, 0});
    Wire(buttons.Add("PauseBtn", "暂停"), panel, &BattlePanel::OnPauseClick);
    // The button's own caption is empty, because two labels take its place, one for each speed.
    // Both are built active on the same spot, so the panel must keep one of them hidden.
    auto& speed = buttons.Add("AccelerateBtn", "");
    Wire(speed, panel, &BattlePanel::OnAccelerateClick);
    panel.oneSpeed = &AddLabel(speed.gameObject(), "OneSpeed", RectTransform::Stretch(),
                               Look::buttonSize, TextAnchor::MiddleCenter, "1倍速")
                          .gameObject();
    panel.accelerateSpeed =
        &AddLabel(speed.gameObject(), "AccelerateSpeed", RectTransform::Stretch(), Look::buttonSize,
                  TextAnchor::MiddleCenter, "2倍速", Look::highlightGold)
             .gameObject();
    Wire(buttons.Add("ExitBtn", "离开"), panel, &BattlePanel::OnExitClick);
}

// A framed head of fighter `id` (0 the hero), the look its rig wears.
BattleUnitSlot& BuildPortrait(GameObject& parent, const std::string& name, std::int32_t id,
                              const RectTransform& rect) {
    GameObject& object = CreateUi(parent, name, rect);
    GameObject& face = AddFrame(object, Look::raisedSlate);
    auto& slot = object.AddComponent<BattleUnitSlot>();
    // Set before the slot is handed to HeadPortrait, which takes the slot itself and not the id.
    slot.id = id;
    // The rig's head sprites are 1 unit wide: a face fills the frame at 100 px per unit.
    // Above the hp bar along the frame's foot.
    GameObject& head =
        CreateUi(face, "Portrait", RectTransform::Inset({6, 6, 6, kPortraitBar + 8}));
    // HeadPortrait asks for its images by layer name, and this callback creates one at each
    // request, so the order of the requests is the stacking order. They start clear, so that
    // nothing shows as a blank square before a sprite is set.
    HeadPortrait::Build(
        HeadPortrait::FaceOf(slot), [&](std::string_view layer) -> platform::Image& {
            auto& image = AddImage(CreateUi(head, std::string(layer), RectTransform::Stretch()),
                                   Color::Clear());
            image.preserveAspect = true;
            return image;
        });
    slot.hpBar = &UiParts::AddHpBar(face, "HpBar", RectTransform::BottomRow(6, kPortraitBar, 6),
                                    Look::partyHp);
    // Created after the face and the hp bar, so it shades both. The slot gets the pointer to
    // switch it on when its fighter falls.
    GameObject& fallen = CreateUi(face, "Fallen", RectTransform::Stretch());
    AddImage(fallen, kFallenShade);
    AddLabel(fallen, "Text", RectTransform::Stretch(), Look::bodySize, TextAnchor::MiddleCenter,
             "倒下", Look::notLearnedGrey);
    fallen.SetActive(false);
    slot.fallen = &fallen;
    return slot;
}

void AddPortrait(GameObject& row, BattlePanel& panel, std::int32_t id) {
    // Each in its own place, so that a companion missing before another leaves a gap.
    const RectTransform rect = RectTransform::Pinned(
        RectPoint::lowerLeft, {(Layout::portrait.x + kPortraitSpacing) * static_cast<float>(id), 0},
        Layout::portrait);
    // The id serves as place, name and array index in one, so it must not be negative or reach the
    // array's size.
    panel.battleUnitSlotArr[static_cast<std::size_t>(id)] =
        &BuildPortrait(row, "BattleUnitSlot" + std::to_string(id), id, rect);
}

// Returns the window for the caller to fill, while the layer around it is what gets shown and
// hidden. As the layer is inactive from here on, everything added to the window stays unseen until
// the panel activates it.
GameObject& BuildDialog(GameObject& root, const std::string& name, const std::string& title,
                        Vector2 size) {
    GameObject& layer = CreateUi(root, name, RectTransform::Stretch());
    GameObject& window = UiParts::AddModalWindow(layer, size);
    // Lets the whole dialog fade as one; AddMotion looks this component up.
    layer.AddComponent<platform::CanvasGroup>();
    UiParts::AddWindowTitle(window, title, kDialogTitleTop, kDialogTitleHeight, Look::bannerSize);
    layer.SetActive(false);
    return window;
}

// The layer has to come from BuildDialog, or have a CanvasGroup of its own; otherwise the fade
// pointer is null.
DialogMotion& AddMotion(GameObject& layer, GameObject& window) {
    auto& motion = layer.AddComponent<DialogMotion>();
    motion.fade = layer.GetComponent<platform::CanvasGroup>();
    motion.window = &window;
    return motion;
}

UiParts::ButtonRow DialogButtons(GameObject& window) {
    return UiParts::ButtonRow::AlongBottom(window, Layout::dialogButtons, kDialogButtonsBottom);
}

// Returns the exit.
platform::Button& AddOutcomeButtons(GameObject& window, BattlePanel& panel) {
    // Both outcomes offer the same two buttons with the same handlers. The exit alone is returned,
    // as the caller needs nothing of the replay button.
    UiParts::ButtonRow buttons = DialogButtons(window);
    Wire(buttons.Add("ReBattleBtn", "再次挑战"), panel, &BattlePanel::OnReBattleClick);
    platform::Button& exit = buttons.Add("ExitBtn", "离开");
    Wire(exit, panel, &BattlePanel::OnExitClick);
    return exit;
}

// A line of what the outcome tells, its upper edge `top` below the window's.
platform::Text& AddOutcomeLine(GameObject& window, const std::string& name, float top,
                               platform::Color color = Color::White()) {
    // The line spans the window less its padding on both sides and is centred, so texts of
    // differing length need no placing.
    return AddLabel(window, name, RectTransform::TopRow(top, kOutcomeLine, Layout::windowPadding),
                    Look::bodySize, TextAnchor::MiddleCenter, {}, color);
}

// Returns its exit.
platform::Button& BuildVictory(GameObject& root, BattlePanel& panel) {
    GameObject& success = BuildDialog(root, "SuccessPanel", "胜利", Layout::outcomeWindow);
    GameObject& starRow =
        CreateUi(success, "Stars",
                 RectTransform::TopRow(kOutcomeStarsTop, kStarSize.y, Layout::windowPadding));
    // Stars are 96 + 24 = 120 apart, and taking 1 from the index centres three of them: -120, 0
    // and 120. The index becomes a float first, because 0 - 1 in size_t would wrap to a huge
    // number. Another count of stars needs another offset.
    for (std::size_t i = 0; i < panel.stars.size(); ++i) {
        // Placed by hand: the pop scales their places with the window.
        const float x = (kStarSize.x + kStarSpacing) * (static_cast<float>(i) - 1);
        GameObject& socket = CreateUi(starRow, "Socket" + std::to_string(i),
                                      RectTransform::Centred({x, 0}, kStarSize));
        // The grey star stays in place under the gold one, so a star not earned still shows its
        // socket.
        AddLabel(socket, "Empty", RectTransform::Stretch(), Look::bigStarSize,
                 TextAnchor::MiddleCenter, "★", kEmptyStar);
        GameObject& star =
            AddLabel(socket, "Star" + std::to_string(i), RectTransform::Stretch(),
                     Look::bigStarSize, TextAnchor::MiddleCenter, "★", Look::highlightGold)
                .gameObject();
        // A group of its own lets a star fade apart from the window and from the other stars.
        star.AddComponent<platform::CanvasGroup>();
        panel.stars[i] = &star;
    }
    // 124 + 108 + 20 = 252, so the three lines start at 252, 304 and 356.
    const float linesTop = kOutcomeStarsTop + kStarSize.y + 20;
    panel.clearTime = &AddOutcomeLine(success, "ClearTime", linesTop);
    panel.openedStage =
        &AddOutcomeLine(success, "OpenedStage", linesTop + kOutcomeLine, Look::highlightGold);
    panel.newGuaJi =
        &AddOutcomeLine(success, "NewGuaJi", linesTop + 2 * kOutcomeLine, Look::highlightGold);
    platform::Button& victoryExit = AddOutcomeButtons(success, panel);
    panel.successPanel = success.parent();
    auto& pop = AddMotion(*panel.successPanel, success);
    pop.pop = true;
    // Copies the pointers, so it must come after the loop that fills panel.stars. The defeat
    // dialog has no stars and leaves these settings alone.
    pop.stars.assign(panel.stars.begin(), panel.stars.end());
    return victoryExit;
}

// Holds references to buttons that belong to the dialog's tree; they are good for as long as that
// tree exists.
struct DefeatButtons {
    platform::Button& exit;
    platform::Button& bag;
    platform::Button& skill;
};

DefeatButtons BuildDefeat(GameObject& root, BattlePanel& panel) {
    GameObject& fail = BuildDialog(root, "FailPanel", "失败", Layout::outcomeWindow);
    const float linesTop = kDialogTitleTop + kDialogTitleHeight + 16;
    // This text is fixed, so the panel gets no pointer to it, unlike the two lines below, which
    // depend on the battle.
    AddOutcomeLine(fail, "Hint", linesTop).text = "队伍全部倒下了，提升实力后再来吧";
    panel.failPower = &AddOutcomeLine(fail, "Power", linesTop + kOutcomeLine);
    panel.powerGap = &AddOutcomeLine(fail, "PowerGap", linesTop + 2 * kOutcomeLine);
    // Where the party grows, a row above the outcome's own buttons.
    GameObject& grow = CreateUi(
        fail, "Grow",
        RectTransform::BottomRow(kDialogButtonsBottom + Layout::dialogButtons.button.y + 28,
                                 Layout::growButtons.button.y));
    // The row starts above the outcome buttons: their distance of 72 from the bottom, plus their
    // height, plus a gap of 28. It follows by itself when the layout's button height changes.
    UiParts::ButtonRow screens(grow, Layout::growButtons, TextAnchor::MiddleCenter, {});
    platform::Button& skill = screens.Add("SkillBtn", "职业");
    // One handler serves all three ways out: the method of ButtonPanel bound here tells it which
    // screen to open. Another destination needs a button and a ButtonPanel method, but no new
    // handler.
    Wire(skill, panel, &BattlePanel::OnGrowClick, &ButtonPanel::OnSkillClick);
    platform::Button& bag = screens.Add("BagBtn", "背包");
    Wire(bag, panel, &BattlePanel::OnGrowClick, &ButtonPanel::OnBagClick);
    Wire(screens.Add("CompanionBtn", "伙伴"), panel, &BattlePanel::OnGrowClick,
         &ButtonPanel::OnCompanionClick);
    platform::Button& defeatExit = AddOutcomeButtons(fail, panel);
    panel.failPanel = fail.parent();
    AddMotion(*panel.failPanel, fail);
    // The order is that of the struct's fields, not that of creation. Bag and skill have the same
    // type, so swapping them would still compile.
    return {defeatExit, bag, skill};
}

struct OutcomeButtons {
    platform::Button& victoryExit;
    DefeatButtons defeat;
};

OutcomeButtons BuildDialogs(GameObject& root, BattlePanel& panel) {
    GameObject& pause = BuildDialog(root, "PausePanel", "暂停中", Layout::battleWindow);
    // The row is a temporary that merely places the button; the button belongs to the window and
    // outlives it.
    Wire(DialogButtons(pause).Add("ContinueBtn", "继续"), panel,
         &BattlePanel::OnPausePanelCloseClick);
    panel.pausePanel = pause.parent();
    platform::Button& victoryExit = BuildVictory(root, panel);
    return {victoryExit, BuildDefeat(root, panel)};
}

// Behind every unit, hidden until a battle starts.
BattleBackdrop& BuildBackdrop(platform::Scene& scene) {
    // Made in the scene and not under the canvas, since a sprite renderer draws in the world,
    // where the units are.
    GameObject& object = scene.CreateObject("BattleBackdrop");
    auto& backdrop = object.AddComponent<BattleBackdrop>();
    auto& view = object.AddComponent<platform::SpriteRenderer>();
    view.sortingOrder = BattleBackdrop::sortingOrder;
    backdrop.view = &view;
    object.SetActive(false);
    return backdrop;
}

}  // namespace

// Creates the panel first, because the helpers write into its fields, and the dialogs last, so
// that they cover the portraits and buttons. The panel is complete only once all of them have run.
BattleScreen::Parts BattleScreen::Build(GameObject& uiCanvas) {
    GameObject& root = CreateUi(uiCanvas, "BattlePanel", RectTransform::Stretch());
    // Applied to the root after it was stretched, so the whole screen shifts together and the
    // places of its children stay relative to it.
    root.rectTransform()->anchoredPosition = Settings::ui_init_pos;
    auto& panel = root.AddComponent<BattlePanel>();
    panel.backdrop = &BuildBackdrop(uiCanvas.scene());

    BuildStarConditions(root, panel);
    BuildTopCentre(root, panel);
    platform::Slider& bossBar = BuildBossBar(root);
    BuildTopRight(root, panel);
    // The row is 560 wide. Four portraits with three gaps of 16 fit as long as a portrait is at
    // most 128 wide.
    GameObject& party = CreateUi(
        root, "UnitSlots", RectTransform::Pinned(RectPoint::lowerLeft, {kEdge, kEdge}, {560, 120}));
    for (std::int32_t id = 0; id < 4; ++id) {
        AddPortrait(party, panel, id);
    }
    const OutcomeButtons outcome = BuildDialogs(root, panel);
    // Filled by position: four of these are buttons of one type, so an exchange of two would
    // compile and go unnoticed.
    return {panel,
            bossBar,
            outcome.victoryExit,
            outcome.defeat.exit,
            outcome.defeat.bag,
            outcome.defeat.skill};
}
