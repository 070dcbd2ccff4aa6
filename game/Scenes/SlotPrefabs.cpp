#include "Scenes/SlotPrefabs.h"

#include "Bag/Appearance/AppearanceSlot.h"
#include "Bag/ItemSlot.h"
#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using platform::RectPoint;
using platform::RectTransform;
using platform::TextAnchor;

constexpr float kIconInset = 12;
constexpr float kEdgeInset = 4;  // marks and lines from the tile's edges
// An item tile's texts and marks stay inside the ring of its quality frame.
constexpr float kRingInset = 8;
constexpr float kTextSide = 10;
// A stack's count of seven digits takes nearly the whole width between the ring's coloured
// band, also at the smallest scale, where texts no longer shrink with the tile.
constexpr float kCountSide = 8;
constexpr float kCountBottom = 8;
// A line of the tile: the name along its top, the count or level along its bottom. A text's
// line is about 1.2 times its size high.
constexpr float kNameHeight = 30;
constexpr float kCountHeight = 40;
// The worn mark and the new dot sit in the corners under the name, clear of both lines.
constexpr float kMarkTop = kRingInset + kNameHeight + 2;
constexpr platform::Vector2 kMarkSize{48, 30};
constexpr platform::Vector2 kRedDotSize{16, 16};
// "解锁" on a reward, "使用中" on the part worn.
constexpr platform::Vector2 kBadgeSize{84, kCountHeight};
constexpr platform::Vector2 kFocusMark{96, 40};
constexpr platform::Color kLockShade{0, 0, 0, 0.55f};
constexpr platform::Color kEquipMark{0.18f, 0.45f, 0.25f, 0.9f};
constexpr platform::Color kFocusShade{0.95f, 0.8f, 0.3f, 0.35f};

// A slot's own size; a grid gives it the size of its cells.
RectTransform Centred() {
    return RectTransform::Centred({}, Layout::itemSlot);
}

// The framed square with its icon, shared by both slots.
GameObject& BuildShell(platform::Scene& scene, GameObject* parent, const char* name,
                       platform::Image*& icon) {
    GameObject& root = UiParts::CreateUiRoot(scene, name, parent, Centred());
    GameObject& fill = UiParts::AddFrame(root, Look::raisedSlate);
    GameObject& picture = UiParts::CreateUi(fill, "Icon", RectTransform::Inset(kIconInset));
    icon = &UiParts::AddImage(picture, platform::Color::White());
    icon->preserveAspect = true;
    return root;
}

// Along the lower edge, over the icon.
platform::Text& AddCount(GameObject& root, const char* name, TextAnchor alignment) {
    return UiParts::AddLabel(root, name,
                             RectTransform::BottomRow(kCountBottom, kCountHeight, kCountSide),
                             Look::bodySize, alignment);
}

// A mark in the upper left corner, under the name.
GameObject& AddMark(GameObject& root, const char* name, platform::Color color,
                    const char* caption) {
    GameObject& mark =
        UiParts::CreateUi(root, name, RectTransform::TopLeft({kTextSide, -kMarkTop}, kMarkSize));
    UiParts::AddImage(mark, color);
    UiParts::AddLabel(mark, "Text", RectTransform::Stretch(), Look::smallSize,
                      TextAnchor::MiddleCenter, caption);
    return mark;
}

// Inactive while it is put together, so that the slot wakes with its parts in place.
GameObject& BuildItemSlot(platform::Scene& scene, GameObject* parent) {
    GameObject& root = UiParts::CreateUiRoot(scene, "ItemSlot", parent, Centred());
    root.SetActive(false);
    UiParts::AddImage(root, platform::Color::Clear(), true);
    auto& button = UiParts::MakeButton(root);
    auto& slot = root.AddComponent<ItemSlot>();
    GameObject& back = UiParts::CreateUi(root, "Back", RectTransform::Inset(kEdgeInset));
    slot.back = &UiParts::AddImage(back, Look::raisedSlate);
    button.targetGraphic = slot.back.get();
    GameObject& picture = UiParts::CreateUi(root, "Icon", RectTransform::Inset(kIconInset));
    slot.icon = &UiParts::AddImage(picture, platform::Color::White());
    slot.icon->preserveAspect = true;
    slot.frame = &UiParts::AddImage(UiParts::CreateUi(root, "Frame", RectTransform::Stretch()),
                                    platform::Color::White());
    slot.text_Name = &UiParts::AddLabel(root, "Text_Name",
                                        RectTransform::TopRow(kRingInset, kNameHeight, kTextSide),
                                        Look::tileSize, TextAnchor::MiddleCenter);
    slot.text_Count = &AddCount(root, "Text_Count", TextAnchor::LowerRight);
    // Under the tile, so that a count of hundreds and a level of three digits both have room.
    slot.reward_Count = &UiParts::AddLabel(
        root, "Reward_Count",
        RectTransform::BottomRow(-Layout::rewardCountHeight, Layout::rewardCountHeight),
        Look::bodySize, TextAnchor::UpperCenter);
    slot.isEquip = &AddMark(root, "IsEquip", kEquipMark, "已装");
    slot.redDot =
        &UiParts::AddImage(
             UiParts::CreateUi(root, "RedDot",
                               RectTransform::Pinned(RectPoint::upperRight, {-kTextSide, -kMarkTop},
                                                     kRedDotSize)),
             platform::Color::Red())
             .gameObject();
    GameObject& focus = UiParts::CreateUi(root, "Focus", RectTransform::Stretch());
    UiParts::AddImage(focus, kFocusShade);
    // Between the name and the level, which stay readable.
    GameObject& chosen = UiParts::CreateUi(focus, "Mark", RectTransform::Centred({}, kFocusMark));
    UiParts::AddImage(chosen, kLockShade);
    UiParts::AddLabel(chosen, "Text", RectTransform::Stretch(), Look::bodySize,
                      TextAnchor::MiddleCenter, "已选", Look::highlightGold);
    slot.focus = &focus;
    focus.SetActive(false);
    slot.isEquip->SetActive(false);
    slot.redDot->SetActive(false);
    UiParts::Wire(button, slot, &ItemSlot::OnItemSlotClick);
    root.SetActive(true);
    return root;
}

// Dims a part the player does not own yet; the press still reaches the slot, to try it on.
GameObject& AddLock(GameObject& root) {
    GameObject& lock = UiParts::CreateUi(root, "Locked", RectTransform::Inset(Look::border));
    UiParts::AddImage(lock, kLockShade);
    UiParts::AddLabel(lock, "Text", RectTransform::TopRow(6, kCountHeight), Look::tileSize,
                      TextAnchor::MiddleCenter, "未拥有", Look::notLearnedGrey);
    return lock;
}

GameObject& AddNameplate(GameObject& root) {
    // Inside the frame's edges.
    GameObject& plate = UiParts::CreateUi(root, "Nameplate",
                                          RectTransform::BottomRow(Look::border, 40, Look::border));
    UiParts::AddImage(plate, kLockShade);
    UiParts::AddLabel(plate, "Name", RectTransform::Stretch(), Look::tileSize,
                      TextAnchor::MiddleCenter);
    return plate;
}

GameObject& AddOwnedBadge(GameObject& root) {
    GameObject& badge = UiParts::CreateUi(
        root, "Equiped",
        RectTransform::Pinned(RectPoint::upperRight, {-kEdgeInset, -kEdgeInset}, kBadgeSize));
    UiParts::AddImage(badge, Look::borderGold);
    UiParts::AddLabel(badge, "Text", RectTransform::Stretch(), Look::tileSize,
                      TextAnchor::MiddleCenter, {}, Look::slate);
    return badge;
}

GameObject& BuildAppearanceSlot(platform::Scene& scene, GameObject* parent) {
    platform::Image* icon = nullptr;
    GameObject& root = BuildShell(scene, parent, "AppearanceSlot", icon);
    // Woken once its parts are in place.
    root.SetActive(false);
    // The whole square takes the press.
    UiParts::AddImage(root, platform::Color::Clear(), true);
    auto& button = UiParts::MakeButton(root);
    button.targetGraphic = root.Child("Fill").GetComponent<platform::Image>();
    auto& slot = root.AddComponent<AppearanceSlot>();
    UiParts::Wire(button, slot, &AppearanceSlot::OnAppearanceSlotClick);
    slot.icon = icon;
    slot.locked = &AddLock(root);
    slot.nameplate = &AddNameplate(root);
    slot.equiped = &AddOwnedBadge(root);
    slot.text_Count = &AddCount(root, "Text_Count", TextAnchor::LowerRight);
    root.SetActive(true);
    return root;
}

}  // namespace

void SlotPrefabs::Register() {
    platform::Resources::RegisterPrefab(ItemSlot::prefab, BuildItemSlot);
    platform::Resources::RegisterPrefab(AppearanceSlot::prefab, BuildAppearanceSlot);
}
