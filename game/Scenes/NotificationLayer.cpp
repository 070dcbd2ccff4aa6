#include "Scenes/NotificationLayer.h"

#include <string>

#include "Managers/NotificationNames.h"
#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "UI/ErrorPanel.h"
#include "UI/HintView.h"
#include "UI/Tip.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Scene;
using platform::TextAnchor;
using platform::Vector2;
using Names = NotificationNames;

using platform::RectPoint;

// The two rows share the band, the plain tips above the gains.
constexpr float kRowGap = (Layout::tipBand - Layout::tip.y - Layout::getItemTip.y) / 3;
static_assert(kRowGap >= 2, "both rows of tips fit in the band");
constexpr float kTipPadding = 16;  // a tip's texts from its sides
constexpr float kIconSize = 34;

constexpr float RowWidth(std::size_t abreast, float width) {
    return static_cast<float>(abreast) * (width + Layout::tipSpacing) - Layout::tipSpacing;
}
static_assert(RowWidth(Names::tipsAbreast, Layout::tip.x) <= platform::Canvas::referenceWidth &&
                  RowWidth(Names::getItemTipsAbreast, Layout::getItemTip.x) <=
                      platform::Canvas::referenceWidth,
              "a full row of tips fits across the window");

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
    Tip& tip = CreateTipShell(scene, parent, "Tip", Layout::tip);
    tip.content =
        &AddLabel(*tip.body, "Content", RectTransform::Inset({kTipPadding, kTipPadding, 0, 0}),
                  Look::bodySize, TextAnchor::MiddleCenter);
    return tip.gameObject();
}

// The picture, then "获得" or "解锁", then the count.
GameObject& BuildGetItemTip(Scene& scene, GameObject* parent) {
    Tip& tip = CreateTipShell(scene, parent, "GetItemTip", Layout::getItemTip);
    constexpr float wordWidth = 60;
    constexpr float wordX = kTipPadding + kIconSize + 6;
    constexpr float countX = wordX + wordWidth;
    GameObject& icon = CreateUi(
        *tip.body, "Icon",
        RectTransform::Pinned(RectPoint::middleLeft, {kTipPadding, 0}, {kIconSize, kIconSize}));
    tip.icon = &AddImage(icon, Color::White());
    tip.icon->preserveAspect = true;
    tip.getText = &AddLabel(*tip.body, "GetText", RectTransform::LeftColumn(wordX, wordWidth),
                            Look::bodySize, TextAnchor::MiddleLeft);
    tip.content =
        &AddLabel(*tip.body, "Content", RectTransform::Inset({countX, kTipPadding / 2, 0, 0}),
                  Look::bodySize, TextAnchor::MiddleLeft);
    return tip.gameObject();
}

// The builders need both: the window to hang buttons on, the panel to wire them to and to reach
// the root.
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

// A row across the band, `top` below the window's upper edge, its tips side by side from the
// middle out.
GameObject& AddTipRow(GameObject& parent, const std::string& name, float top, float height) {
    GameObject& row = CreateUi(parent, name, RectTransform::TopRow(top, height));
    auto& layout = row.AddComponent<platform::HorizontalLayoutGroup>();
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.spacing = Layout::tipSpacing;
    return row;
}

// Never in the pointer's way: the pointer rests on what lies below it.
void AddHintView(GameObject& layer) {
    constexpr float height = 56;
    GameObject& root = CreateUi(layer, Names::hintView, RectTransform::Stretch());
    auto& passThrough = root.AddComponent<platform::CanvasGroup>();
    passThrough.blocksRaycasts = false;
    passThrough.interactable = false;
    GameObject& box = CreateUi(
        root, "Box",
        RectTransform::CentredOn(RectPoint::lowerLeft, {}, {HintView::unmeasuredWidth, height}));
    AddFrame(box, Look::slate);
    auto& view = root.AddComponent<HintView>();
    view.box = &box;
    view.content = &AddLabel(box, "Content", RectTransform::Stretch(), Look::bodySize,
                             TextAnchor::MiddleCenter);
    box.SetActive(false);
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
    AddTipRow(remindPanel, Names::tipPanel, kRowGap, Layout::tip.y);
    AddTipRow(remindPanel, Names::getItemPanel, 2 * kRowGap + Layout::tip.y, Layout::getItemTip.y);
    AddHintView(remindPanel);
    return remindPanel;
}

// The builders themselves are passed, not finished objects, so each must keep the signature of a
// Scene reference and a parent pointer and return the new root.
void NotificationLayer::RegisterPrefabs() {
    platform::Resources::RegisterPrefab(Names::tipPrefab, BuildTip);
    platform::Resources::RegisterPrefab(Names::getItemTipPrefab, BuildGetItemTip);
    platform::Resources::RegisterPrefab(Names::errorPanelPrefab, BuildErrorPanel);
    platform::Resources::RegisterPrefab(Names::determinePanelPrefab, BuildDeterminePanel);
}
