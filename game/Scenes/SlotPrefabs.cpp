#include "Scenes/SlotPrefabs.h"

#include "Bag/Appearance/AppearanceSlot.h"
#include "Bag/ItemSlot.h"
#include "Scenes/UiParts.h"
#include "Static/Look.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;

constexpr platform::Vector2 kSlotSize{112, 112};
constexpr float kIconInset = 12;
constexpr float kCountHeight = 36;
constexpr float kSmallSize = 22;
constexpr platform::Color kLockShade{0, 0, 0, 0.55f};
constexpr float kNameSize = 20;
constexpr platform::Color kEquipMark{0.18f, 0.45f, 0.25f, 0.9f};
constexpr platform::Color kFocusShade{0.95f, 0.8f, 0.3f, 0.35f};

RectTransform Centred() {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kSlotSize};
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
    return UiParts::AddLabel(root, name, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-12, kCountHeight}},
                             Look::bodySize, alignment);
}

// A corner mark of the tile.
GameObject& AddMark(GameObject& root, const char* name, platform::Vector2 corner,
                    platform::Color color, const char* caption) {
    GameObject& mark = UiParts::CreateUi(root, name, {corner, corner, corner, {}, {44, 30}});
    UiParts::AddImage(mark, color);
    UiParts::AddLabel(mark, "Text", RectTransform::Stretch(), 20, TextAnchor::MiddleCenter,
                      caption);
    return mark;
}

// Inactive while it is put together, so that the slot wakes with its parts in place.
GameObject& BuildItemSlot(platform::Scene& scene, GameObject* parent) {
    GameObject& root = UiParts::CreateUiRoot(scene, "ItemSlot", parent, Centred());
    root.SetActive(false);
    UiParts::AddImage(root, platform::Color::Clear(), true);
    auto& button = UiParts::MakeButton(root);
    auto& slot = root.AddComponent<ItemSlot>();
    GameObject& back = UiParts::CreateUi(root, "Back", RectTransform::Inset(4));
    slot.back = &UiParts::AddImage(back, Look::raisedSlate);
    button.targetGraphic = slot.back.get();
    GameObject& picture = UiParts::CreateUi(root, "Icon", RectTransform::Inset(kIconInset));
    slot.icon = &UiParts::AddImage(picture, platform::Color::White());
    slot.icon->preserveAspect = true;
    slot.frame = &UiParts::AddImage(UiParts::CreateUi(root, "Frame", RectTransform::Stretch()),
                                    platform::Color::White());
    slot.text_Name =
        &UiParts::AddLabel(root, "Text_Name", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {-8, 26}},
                           kNameSize, TextAnchor::MiddleCenter);
    slot.text_Count = &AddCount(root, "Text_Count", TextAnchor::LowerRight);
    slot.reward_Count = &AddCount(root, "Reward_Count", TextAnchor::LowerLeft);
    slot.isEquip = &AddMark(root, "IsEquip", {0, 0}, kEquipMark, "已装");
    slot.redDot = &UiParts::AddImage(UiParts::CreateUi(root, "RedDot",
                                                       {{0, 1}, {0, 1}, {0, 1}, {4, -4}, {18, 18}}),
                                     platform::Color::Red())
                       .gameObject();
    GameObject& focus = UiParts::CreateUi(root, "Focus", RectTransform::Stretch());
    UiParts::AddImage(focus, kFocusShade);
    UiParts::AddLabel(focus, "Text", RectTransform::Inset(8), Look::bodySize,
                      TextAnchor::UpperCenter, "已选", Look::highlightGold);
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
    UiParts::AddLabel(lock, "Text", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {0, kCountHeight}},
                      kSmallSize, TextAnchor::MiddleCenter, "未拥有", Look::notLearnedGrey);
    return lock;
}

GameObject& AddNameplate(GameObject& root) {
    GameObject& plate = UiParts::CreateUi(
        root, "Nameplate", {{0, 0}, {1, 0}, {0.5f, 0}, {0, Look::border}, {-2 * Look::border, 40}});
    UiParts::AddImage(plate, kLockShade);
    UiParts::AddLabel(plate, "Name", RectTransform::Stretch(), kSmallSize,
                      TextAnchor::MiddleCenter);
    return plate;
}

GameObject& AddOwnedBadge(GameObject& root) {
    GameObject& badge =
        UiParts::CreateUi(root, "Equiped", {{1, 1}, {1, 1}, {1, 1}, {-4, -4}, {64, kCountHeight}});
    UiParts::AddImage(badge, Look::borderGold);
    UiParts::AddLabel(badge, "Text", RectTransform::Stretch(), kSmallSize, TextAnchor::MiddleCenter,
                      {}, Look::slate);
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
    button.targetGraphic = root.Find("Fill")->GetComponent<platform::Image>();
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
