#include "UI/NewPlayerGuide.h"

#include <algorithm>
#include <optional>

#include "Adventure/AdventurePanel.h"
#include "Adventure/AdventureSlot.h"
#include "Managers/GameManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

namespace {

using Place = NewPlayerGuide::Place;
using platform::RectTransform;
using platform::UiRect;
using platform::Vector2;

// Each step's button first, then the buttons that lead back to it, nearest first: the pointer
// stands on the first of them a player can press. A lost fight leads to the fight again.
const std::array<std::vector<Place>, NewPlayerGuide::stepCount> kSteps{{
    {Place::adventureMenu},
    {Place::firstStage, Place::adventureMenu},
    {Place::enter, Place::firstStage, Place::adventureMenu},
    {Place::guaJi, Place::enter, Place::firstStage, Place::adventureMenu, Place::victoryExit,
     Place::defeatExit},
    {Place::bagMenu, Place::victoryExit, Place::defeatExit},
    {Place::autoEquip, Place::bagMenu, Place::victoryExit, Place::defeatExit},
    {Place::skillMenu, Place::victoryExit, Place::defeatExit},
}};

// Where a pointer's bubble goes: on a side of the button that its screen leaves free (above and
// to its left for the stage panel's buttons, where the enemies' column ends early), or for a
// button of the menu bar in the free middle of the bar, which no screen covers.
enum class Side { Above, AboveLeft, Below, Left, Right, MenuBar };

// A hint is two lines of four characters: the bubble holds them at the largest text size with
// the room the font's line break takes, about a character more.
struct PlaceLook {
    const char* hint;
    Side side;
};

constexpr std::array<PlaceLook, NewPlayerGuide::placeCount> kLooks{{
    {"点击冒险\n挑选关卡", Side::MenuBar},
    {"从第一关\n开始冒险", Side::Above},
    {"进入战斗\n自动作战", Side::AboveLeft},
    {"设为挂机\n离线照赚", Side::AboveLeft},
    {"打赢了！\n点击离开", Side::Below},
    {"点击离开\n再试一次", Side::Below},
    {"打开背包\n看看装备", Side::MenuBar},
    {"一键穿上\n最好装备", Side::Right},
    {"升级职业\n变得更强", Side::MenuBar},
}};

// In reference pixels: the frame stands this far out of the button, the bubble this far beyond
// the frame and this far in from the window's edges.
constexpr float kFrameGap = 6;
constexpr float kBubbleGap = 8;
constexpr float kWindowMargin = 16;

std::size_t IndexOf(Place place) {
    return static_cast<std::size_t>(place);
}

bool IsUnder(const platform::GameObject& object, const platform::GameObject& ancestor) {
    for (const platform::GameObject* up = &object; up; up = up->parent()) {
        if (up == &ancestor) {
            return true;
        }
    }
    return false;
}

// Pinned by its lower left corner at `corner` of the canvas.
void PinAt(platform::GameObject& object, Vector2 corner, Vector2 size) {
    *object.rectTransform() = RectTransform::Pinned(platform::RectPoint::lowerLeft, corner, size);
}

// The lower left corner of a bubble of `size` on `side` of the button at `target`; on one side
// only, its middle in line with the button's.
Vector2 BubbleCorner(Side side, const UiRect& target, Vector2 size, Vector2 menuBarSpot) {
    const float away = kFrameGap + kBubbleGap;
    const Vector2 middle = target.center();
    switch (side) {
        case Side::Above:
            return {middle.x - size.x / 2, target.y + target.h + away};
        case Side::AboveLeft:
            return {target.x - kFrameGap - size.x, target.y + target.h + away};
        case Side::Below:
            return {middle.x - size.x / 2, target.y - away - size.y};
        case Side::Left:
            return {target.x - away - size.x, middle.y - size.y / 2};
        case Side::Right:
            return {target.x + target.w + away, middle.y - size.y / 2};
        case Side::MenuBar:
            break;
    }
    return {menuBarSpot.x - size.x / 2, menuBarSpot.y - size.y / 2};
}

// Where a press reaches the button, when that is inside the window.
std::optional<Vector2> CentreInWindow(const platform::Button& button) {
    const auto rect = platform::RectLayout::WindowRect(button.gameObject(), platform::Screen::width,
                                                       platform::Screen::height);
    if (!rect) {
        return std::nullopt;
    }
    const Vector2 centre{rect->x + rect->w / 2, rect->y + rect->h / 2};
    const bool inside = centre.x >= 0 && centre.y >= 0 &&
                        centre.x < static_cast<float>(platform::Screen::width) &&
                        centre.y < static_cast<float>(platform::Screen::height);
    return inside ? std::optional(centre) : std::nullopt;
}

const std::vector<Place>& CurrentStep() {
    return kSteps[static_cast<std::size_t>(GameManager::guideStep)];
}

// Whether the button is part of a layer that takes the pointer over the whole window.
bool InModal(const platform::Button& button, const std::vector<platform::PlacedGraphic>& placed) {
    const platform::PixelRect window{0, 0, static_cast<float>(platform::Screen::width),
                                     static_cast<float>(platform::Screen::height)};
    return std::ranges::any_of(placed, [&](const platform::PlacedGraphic& layer) {
        return layer.graphic->raycastTarget && layer.blocksRaycasts &&
               layer.rect.Intersection(window) == window &&
               IsUnder(button.gameObject(), layer.graphic->gameObject());
    });
}

}  // namespace

bool NewPlayerGuide::IsDone() {
    return GameManager::guideStep >= stepCount;
}

bool NewPlayerGuide::HoldsProgress(const J_Data& record) {
    const bool cleared = std::ranges::any_of(
        record.adventureSave_List, [](const auto& stage) { return stage && stage->Stars > 0; });
    const bool earned = record.coin > 0 || record.gem > 0 || record.energy > 0 ||
                        record.professionExp > 0 || record.skillExp > 0;
    return cleared || record.guaJiAdventureID != 0 || earned || !record.itemSave_List.empty();
}

void NewPlayerGuide::Start() {
    Hide();
    // Such a save keeps its step as it was: each start finds its progress again.
    const auto game = GameManager::instance;
    const bool begunElsewhere =
        GameManager::guideStep == 0 && game && HoldsProgress(game->globalData);
    if (IsDone() || begunElsewhere) {
        Finish();
        return;
    }
    FollowStep();
}

platform::Button* NewPlayerGuide::ButtonAt(Place place) {
    auto& button = buttons[IndexOf(place)];
    if (!button && place == Place::firstStage && adventurePanel &&
        !adventurePanel->chapterList.empty() && !adventurePanel->chapterList.front().empty()) {
        if (const auto slot = adventurePanel->chapterList.front().front()) {
            button = slot->gameObject().GetComponent<platform::Button>();
        }
    }
    return button.get();
}

platform::Button* NewPlayerGuide::OtherWayTo(Place place) const {
    switch (place) {
        case Place::bagMenu:
            return defeatBag.get();
        case Place::skillMenu:
            return defeatSkill.get();
        default:
            return nullptr;
    }
}

void NewPlayerGuide::FollowStep() {
    const Place place = CurrentStep().front();
    platform::Button* button = ButtonAt(place);
    if (!button || followed_.get() == button) {
        return;
    }
    followed_ = button;
    // After the button's own handlers, so the step is done once the press has done its work.
    stepDone_ = button->onClick.Subscribe([this] { Advance(); });
    if (platform::Button* otherWay = OtherWayTo(place)) {
        otherWayDone_ = otherWay->onClick.Subscribe([this] { Advance(); });
    }
}

void NewPlayerGuide::Advance() {
    ++GameManager::guideStep;
    stepDone_.Reset();
    otherWayDone_.Reset();
    followed_ = nullptr;
    Hide();
    if (IsDone()) {
        Finish();
        return;
    }
    FollowStep();
    // The next pointer shows on the next frame, once the press has changed the screens.
    sinceLook_ = lookEvery;
}

void NewPlayerGuide::OnSkipClick() {
    GameManager::guideStep = stepCount;
    Finish();
}

void NewPlayerGuide::Finish() {
    stepDone_.Reset();
    otherWayDone_.Reset();
    gameObject().SetActive(false);
}

void NewPlayerGuide::Update() {
    sinceLook_ += platform::Time::unscaledDeltaTime;
    if (sinceLook_ >= lookEvery || releasesSeen_ != platform::UiInput::releases()) {
        sinceLook_ = 0;
        releasesSeen_ = platform::UiInput::releases();
        Look();
    } else {
        Keep();
    }
}

void NewPlayerGuide::Keep() {
    platform::Button* button = pointedAt_.get();
    if (!button) {
        return;
    }
    if (!button->IsInteractable() || !CentreInWindow(*button)) {
        Hide();
        sinceLook_ = lookEvery;
        return;
    }
    PointAt(*button, pointedPlace_, pointedInModal_);
}

void NewPlayerGuide::Look() {
    FollowStep();
    // In a fight, say, no button of the step shows: the walk over the UI is spared.
    const auto& step = CurrentStep();
    if (std::ranges::none_of(step, [this](Place place) {
            const platform::Button* button = ButtonAt(place);
            return button && button->IsInteractable() && CentreInWindow(*button);
        })) {
        Hide();
        return;
    }
    std::vector<platform::PlacedGraphic> placed =
        platform::UiInput::PlaceGraphics(&gameObject().scene());
    // The pointer's own skip button is no part of what the player can reach.
    std::erase_if(placed, [this](const platform::PlacedGraphic& graphic) {
        return IsUnder(graphic.graphic->gameObject(), gameObject());
    });
    for (const Place place : step) {
        platform::Button* button = ButtonAt(place);
        if (button && Pressable(*button, placed)) {
            PointAt(*button, place, InModal(*button, placed));
            return;
        }
    }
    Hide();
}

bool NewPlayerGuide::Pressable(const platform::Button& button,
                               const std::vector<platform::PlacedGraphic>& placed) const {
    const auto centre = CentreInWindow(button);
    if (!button.IsInteractable() || !centre) {
        return false;
    }
    const platform::PlacedGraphic* top = platform::UiInput::TopAt(placed, *centre);
    // A panel fading in is pointed into once it shows whole.
    return top && top->alpha >= 1 &&
           platform::UiInput::SelectableAbove(top->graphic->gameObject()) == &button;
}

void NewPlayerGuide::PointAt(platform::Button& button, Place place, bool inModal) {
    const auto target = platform::RectLayout::CanvasSpaceRect(button.gameObject());
    if (!target) {
        Hide();
        return;
    }
    PinAt(*frame, {target->x - kFrameGap, target->y - kFrameGap},
          {target->w + 2 * kFrameGap, target->h + 2 * kFrameGap});
    const PlaceLook& look = kLooks[IndexOf(place)];
    const Vector2 size = bubble->rectTransform()->sizeDelta;
    const Vector2 corner = BubbleCorner(look.side, *target, size, menuBarSpot);
    PinAt(*bubble,
          {std::clamp(corner.x, kWindowMargin,
                      platform::Canvas::referenceWidth - kWindowMargin - size.x),
           std::clamp(corner.y, kWindowMargin,
                      platform::Canvas::referenceHeight - kWindowMargin - size.y)},
          size);
    hint->text = look.hint;
    if (skip->activeSelf() == inModal) {
        skip->SetActive(!inModal);
    }
    pointedAt_ = &button;
    pointedPlace_ = place;
    pointedInModal_ = inModal;
    if (!pointer->activeSelf()) {
        pointer->SetActive(true);
    }
}

void NewPlayerGuide::Hide() {
    pointedAt_ = nullptr;
    if (pointer && pointer->activeSelf()) {
        pointer->SetActive(false);
    }
}
