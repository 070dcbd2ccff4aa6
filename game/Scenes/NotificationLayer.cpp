#include "Scenes/NotificationLayer.h"

#include <string>

#include "UI/ErrorPanel.h"
#include "UI/Look.h"
#include "UI/Tip.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Scene;
using platform::TextAnchor;
using platform::Vector2;

constexpr float kTipSpacing = 6;
constexpr Vector2 kTipSize{720, 56};
constexpr Vector2 kGetItemTipSize{360, 72};
constexpr Vector2 kWindowSize{800, 440};
constexpr Vector2 kButtonRect{240, 72};

RectTransform Centred(Vector2 position, Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

RectTransform Inset(float margin) {
    RectTransform rect = RectTransform::Stretch();
    rect.sizeDelta = {-2 * margin, -2 * margin};
    return rect;
}

// Hangs from the top edge of the canvas, below the top bar.
RectTransform TopColumn(float centreX, float width) {
    return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {centreX, -110}, {width, 600}};
}

GameObject& CreateUi(Scene& scene, const std::string& name, GameObject* parent,
                     const RectTransform& rect) {
    GameObject& object = scene.CreateObject(name, parent);
    object.AddRectTransform(rect);
    return object;
}

platform::Image& AddImage(GameObject& object, Color color) {
    auto& image = object.AddComponent<platform::Image>();
    image.color = color;
    return image;
}

platform::Text& AddLabel(Scene& scene, GameObject& parent, const std::string& name,
                         const RectTransform& rect, float size, TextAnchor alignment,
                         const std::string& text = {}) {
    auto& label = CreateUi(scene, name, &parent, rect).AddComponent<platform::Text>();
    label.fontSize = size;
    label.alignment = alignment;
    label.text = text;
    label.raycastTarget = false;
    return label;
}

// Gold edges around a slate fill, side by side rather than stacked, so that a fading tip does
// not show the gold through its fill; returns the fill, where the content goes.
GameObject& AddFrame(Scene& scene, GameObject& object, Color fill) {
    const RectTransform edges[] = {
        {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, Look::border}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, Look::border}},
        {{0, 0}, {0, 1}, {0, 0.5f}, {}, {Look::border, -2 * Look::border}},
        {{1, 0}, {1, 1}, {1, 0.5f}, {}, {Look::border, -2 * Look::border}},
    };
    for (const RectTransform& edge : edges) {
        AddImage(CreateUi(scene, "Edge", &object, edge), Look::borderGold).raycastTarget = false;
    }
    GameObject& inside = CreateUi(scene, "Fill", &object, Inset(Look::border));
    AddImage(inside, fill).raycastTarget = false;
    return inside;
}

platform::Button& AddButton(Scene& scene, GameObject& parent, const std::string& name,
                            Vector2 position, const std::string& caption) {
    RectTransform rect{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, position, kButtonRect};
    GameObject& object = CreateUi(scene, name, &parent, rect);
    // Clear but hit: the whole rectangle takes the press.
    AddImage(object, Color::Clear());
    auto& fill = *AddFrame(scene, object, Look::raisedSlate).GetComponent<platform::Image>();
    AddLabel(scene, object, "Text", RectTransform::Stretch(), Look::buttonSize,
             TextAnchor::MiddleCenter, caption);
    auto& button = object.AddComponent<platform::Button>();
    button.targetGraphic = &fill;
    return button;
}

// The tip's root is the layout cell; its body slides inside it and the whole tip fades.
Tip& CreateTipShell(Scene& scene, GameObject* parent, const std::string& name, Vector2 size) {
    GameObject& root = CreateUi(scene, name, parent, Centred({}, size));
    auto& fade = root.AddComponent<platform::CanvasGroup>();
    fade.blocksRaycasts = false;
    fade.interactable = false;
    GameObject& body = CreateUi(scene, "Body", &root, RectTransform::Stretch());
    AddFrame(scene, body, Look::slate);
    auto& tip = root.AddComponent<Tip>();
    tip.body = &body;
    tip.fade = &fade;
    return tip;
}

GameObject& BuildTip(Scene& scene, GameObject* parent) {
    Tip& tip = CreateTipShell(scene, parent, "Tip", kTipSize);
    tip.content =
        &AddLabel(scene, *tip.body, "Content", Inset(16), Look::bodySize, TextAnchor::MiddleCenter);
    return tip.gameObject();
}

GameObject& BuildGetItemTip(Scene& scene, GameObject* parent) {
    Tip& tip = CreateTipShell(scene, parent, "GetItemTip", kGetItemTipSize);
    const auto leftAt = [](float x, float width) {
        return RectTransform{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 56}};
    };
    GameObject& icon = CreateUi(scene, "Icon", tip.body.get(), leftAt(16, 56));
    tip.icon = &AddImage(icon, Color::White());
    tip.icon->preserveAspect = true;
    tip.icon->raycastTarget = false;
    tip.getText = &AddLabel(scene, *tip.body, "GetText", leftAt(88, 80), Look::bodySize,
                            TextAnchor::MiddleLeft);
    tip.content = &AddLabel(scene, *tip.body, "Content", leftAt(176, 168), Look::bodySize,
                            TextAnchor::MiddleLeft);
    return tip.gameObject();
}

// A full-screen dimming layer that swallows clicks, with a framed window in its centre.
ErrorPanel& CreatePanelShell(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject& root = CreateUi(scene, name, parent, RectTransform::Stretch());
    AddImage(root, Look::dimming);
    auto& panel = root.AddComponent<ErrorPanel>();
    GameObject& window = CreateUi(scene, "Window", &root, Centred({}, kWindowSize));
    AddFrame(scene, window, Look::slate);
    const RectTransform titleRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-64, 56}};
    panel.title =
        &AddLabel(scene, window, "Title", titleRect, Look::titleSize, TextAnchor::MiddleCenter);
    const RectTransform contentRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-80, -220}};
    panel.content =
        &AddLabel(scene, window, "Content", contentRect, Look::bodySize, TextAnchor::MiddleCenter);
    return panel;
}

GameObject& BuildErrorPanel(Scene& scene, GameObject* parent) {
    ErrorPanel& panel = CreatePanelShell(scene, parent, "ErrorPanel");
    GameObject& window = *panel.gameObject().Find("Window");
    platform::Ref<ErrorPanel> owner = &panel;
    AddButton(scene, window, "CloseBtn", {0, 32}, "关闭").AddListener([owner] {
        if (owner) {
            owner->OnCloseClick();
        }
    });
    return panel.gameObject();
}

// The manager wires the two buttons per confirmation; the template only puts them in order.
GameObject& BuildDeterminePanel(Scene& scene, GameObject* parent) {
    ErrorPanel& panel = CreatePanelShell(scene, parent, "DeterminePanel");
    GameObject& window = *panel.gameObject().Find("Window");
    AddButton(scene, window, "ConfirmBtn", {-150, 32}, "确定");
    AddButton(scene, window, "CancelBtn", {150, 32}, "取消");
    return panel.gameObject();
}

GameObject& AddTipColumn(Scene& scene, GameObject& parent, const std::string& name, float centreX,
                         float width) {
    GameObject& column = CreateUi(scene, name, &parent, TopColumn(centreX, width));
    auto& layout = column.AddComponent<platform::VerticalLayoutGroup>();
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.spacing = kTipSpacing;
    return column;
}

}  // namespace

GameObject& NotificationLayer::Build(GameObject& uiCanvas) {
    Scene& scene = uiCanvas.scene();
    GameObject& remindPanel = CreateUi(scene, "RemindPanel", &uiCanvas, RectTransform::Stretch());
    auto& layer = remindPanel.AddComponent<platform::Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = sortingOrder;
    // Tips come last so that they stay readable over an open panel; they never catch clicks.
    // An error (a failed save, say) shows above a confirmation that is still open.
    CreateUi(scene, "DeterminePanel", &remindPanel, RectTransform::Stretch());
    CreateUi(scene, "ErrorPanel", &remindPanel, RectTransform::Stretch());
    AddTipColumn(scene, remindPanel, "TipPanel", -200, kTipSize.x);
    AddTipColumn(scene, remindPanel, "GetItemPanel", 420, kGetItemTipSize.x);
    return remindPanel;
}

void NotificationLayer::RegisterPrefabs() {
    platform::Resources::RegisterPrefab("Prefabs/Tip", BuildTip);
    platform::Resources::RegisterPrefab("Prefabs/GetItemTip", BuildGetItemTip);
    platform::Resources::RegisterPrefab("Prefabs/ErrorPanel", BuildErrorPanel);
    platform::Resources::RegisterPrefab("Prefabs/DeterminePanel", BuildDeterminePanel);
}
