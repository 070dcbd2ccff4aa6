#include "Scenes/NotificationLayer.h"

#include <string>

#include "Managers/NotificationNames.h"
#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "UI/ErrorPanel.h"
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
using Names = NotificationNames;

using platform::RectPoint;

constexpr float kTipSpacing = 6;
constexpr Vector2 kTipSize{720, 56};
constexpr Vector2 kGetItemTipSize{360, 72};
// The tips hang below the top bar, the plain ones left of the middle, the items' right of it.
constexpr float kTipColumnTop = 110;
constexpr float kTipColumnHeight = 600;
constexpr float kTipColumnX = -200;
constexpr float kGetItemColumnX = 420;
constexpr float kTitleTop = 28;
constexpr float kTitleHeight = 56;
constexpr float kButtonsBottom = 32;

using UiParts::AddFrame;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;

// The tip's root is the layout cell; its body slides inside it and the whole tip fades.
Tip& CreateTipShell(Scene& scene, GameObject* parent, const std::string& name, Vector2 size) {
    GameObject& root = UiParts::CreateUiRoot(scene, name, parent, RectTransform::Centred({}, size));
    auto& fade = root.AddComponent<platform::CanvasGroup>();
    fade.blocksRaycasts = false;
    fade.interactable = false;
    GameObject& body = CreateUi(root, "Body", RectTransform::Stretch());
    AddFrame(body, Look::slate);
    auto& tip = root.AddComponent<Tip>();
    tip.body = &body;
    tip.fade = &fade;
    return tip;
}

GameObject& BuildTip(Scene& scene, GameObject* parent) {
    Tip& tip = CreateTipShell(scene, parent, "Tip", kTipSize);
    tip.content = &AddLabel(*tip.body, "Content", RectTransform::Inset(16), Look::bodySize,
                            TextAnchor::MiddleCenter);
    return tip.gameObject();
}

GameObject& BuildGetItemTip(Scene& scene, GameObject* parent) {
    Tip& tip = CreateTipShell(scene, parent, "GetItemTip", kGetItemTipSize);
    const auto leftAt = [](float x, float width) {
        return RectTransform::Pinned(RectPoint::middleLeft, {x, 0}, {width, 56});
    };
    GameObject& icon = CreateUi(*tip.body, "Icon", leftAt(16, 56));
    tip.icon = &AddImage(icon, Color::White());
    tip.icon->preserveAspect = true;
    tip.getText =
        &AddLabel(*tip.body, "GetText", leftAt(88, 80), Look::bodySize, TextAnchor::MiddleLeft);
    tip.content =
        &AddLabel(*tip.body, "Content", leftAt(176, 168), Look::bodySize, TextAnchor::MiddleLeft);
    return tip.gameObject();
}

struct PanelShell {
    ErrorPanel& panel;
    GameObject& window;
};

// A full-screen dimming layer that swallows clicks, with a framed window in its centre.
PanelShell CreatePanelShell(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject& root = UiParts::CreateUiRoot(scene, name, parent, RectTransform::Stretch());
    GameObject& window = UiParts::AddModalWindow(root, Layout::noticeWindow);
    auto& panel = root.AddComponent<ErrorPanel>();
    // White: the title names the kind of notice, set as it opens.
    panel.title = &AddLabel(window, "Title",
                            RectTransform::TopRow(kTitleTop, kTitleHeight, Layout::windowPadding),
                            Look::titleSize, TextAnchor::MiddleCenter);
    // Between the title and the buttons.
    panel.content = &AddLabel(window, "Content", RectTransform::Inset({40, 40, 100, 120}),
                              Look::bodySize, TextAnchor::MiddleCenter);
    return {panel, window};
}

GameObject& BuildErrorPanel(Scene& scene, GameObject* parent) {
    const PanelShell shell = CreatePanelShell(scene, parent, "ErrorPanel");
    platform::Ref<ErrorPanel> owner = &shell.panel;
    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(shell.window, Layout::dialogButtons, kButtonsBottom);
    buttons.Add("CloseBtn", "关闭").AddListener([owner] {
        if (owner) {
            owner->OnCloseClick();
        }
    });
    return shell.panel.gameObject();
}

// The manager wires the two buttons per confirmation, finding them by name.
GameObject& BuildDeterminePanel(Scene& scene, GameObject* parent) {
    const PanelShell shell = CreatePanelShell(scene, parent, "DeterminePanel");
    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(shell.window, Layout::dialogButtons, kButtonsBottom);
    buttons.Add(Names::confirmButton, "确定");
    buttons.Add(Names::cancelButton, "取消");
    return shell.panel.gameObject();
}

GameObject& AddTipColumn(GameObject& parent, const std::string& name, float centreX, float width) {
    GameObject& column =
        CreateUi(parent, name,
                 RectTransform::Pinned(RectPoint::upperCenter, {centreX, -kTipColumnTop},
                                       {width, kTipColumnHeight}));
    auto& layout = column.AddComponent<platform::VerticalLayoutGroup>();
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.spacing = kTipSpacing;
    return column;
}

}  // namespace

GameObject& NotificationLayer::Build(GameObject& uiCanvas) {
    GameObject& remindPanel = CreateUi(uiCanvas, Names::remindPanel, RectTransform::Stretch());
    auto& layer = remindPanel.AddComponent<platform::Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = sortingOrder;
    // Tips come last so that they stay readable over an open panel; they never catch clicks.
    // An error (a failed save, say) shows above a confirmation that is still open.
    CreateUi(remindPanel, Names::determinePanel, RectTransform::Stretch());
    CreateUi(remindPanel, Names::errorPanel, RectTransform::Stretch());
    AddTipColumn(remindPanel, Names::tipPanel, kTipColumnX, kTipSize.x);
    AddTipColumn(remindPanel, Names::getItemPanel, kGetItemColumnX, kGetItemTipSize.x);
    return remindPanel;
}

void NotificationLayer::RegisterPrefabs() {
    platform::Resources::RegisterPrefab(Names::tipPrefab, BuildTip);
    platform::Resources::RegisterPrefab(Names::getItemTipPrefab, BuildGetItemTip);
    platform::Resources::RegisterPrefab(Names::errorPanelPrefab, BuildErrorPanel);
    platform::Resources::RegisterPrefab(Names::determinePanelPrefab, BuildDeterminePanel);
}
