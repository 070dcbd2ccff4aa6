#include "Scenes/SlotPrefabs.h"

#include "Bag/Appearance/AppearanceSlot.h"
#include "Bag/ItemSlot.h"
#include "Scenes/UiParts.h"
#include "UI/Look.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;

constexpr platform::Vector2 kSlotSize{112, 112};
constexpr float kIconInset = 12;
constexpr float kCountHeight = 36;

RectTransform Centred() {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kSlotSize};
}

// The framed square with its icon, shared by both slots.
GameObject& BuildShell(platform::Scene& scene, GameObject* parent, const char* name,
                       platform::Image*& icon) {
    GameObject& root = UiParts::CreateUiRoot(scene, name, parent, Centred());
    GameObject& fill = UiParts::AddFrame(root, Look::raisedSlate);
    GameObject& picture = UiParts::CreateUi(fill, "Icon", UiParts::Inset(kIconInset));
    icon = &UiParts::AddImage(picture, platform::Color::White());
    icon->preserveAspect = true;
    return root;
}

// Along the lower edge, over the icon.
platform::Text& AddCount(GameObject& root, const char* name, TextAnchor alignment) {
    return UiParts::AddLabel(root, name, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-12, kCountHeight}},
                             Look::bodySize, alignment);
}

GameObject& BuildItemSlot(platform::Scene& scene, GameObject* parent) {
    platform::Image* icon = nullptr;
    GameObject& root = BuildShell(scene, parent, "ItemSlot", icon);
    auto& slot = root.AddComponent<ItemSlot>();
    slot.icon = icon;
    slot.text_Count = &AddCount(root, "Text_Count", TextAnchor::LowerRight);
    slot.reward_Count = &AddCount(root, "Reward_Count", TextAnchor::LowerLeft);
    slot.reward_Count->gameObject().SetActive(false);
    return root;
}

GameObject& BuildAppearanceSlot(platform::Scene& scene, GameObject* parent) {
    platform::Image* icon = nullptr;
    GameObject& root = BuildShell(scene, parent, "AppearanceSlot", icon);
    auto& slot = root.AddComponent<AppearanceSlot>();
    slot.icon = icon;
    slot.text = &AddCount(root, "Text", TextAnchor::LowerRight);
    return root;
}

}  // namespace

void SlotPrefabs::Register() {
    platform::Resources::RegisterPrefab(itemSlot, BuildItemSlot);
    platform::Resources::RegisterPrefab(appearanceSlot, BuildAppearanceSlot);
}
