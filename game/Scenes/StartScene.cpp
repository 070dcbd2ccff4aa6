/*
 * Builds the object tree of the first scene and hands its parts to StartManager. The manager is
 * made first because the panel builders read its hidden position and write the parts it later
 * drives into its fields. Presses travel back the other way: the buttons made here are wired to
 * StartManager's methods, apart from the settings button, which goes to the settings panel itself.
 * The order in which the parts are created under the canvas is also their drawing order, so a part
 * that must cover others has to be built after them.
 */
#include "Scenes/StartScene.h"

#include <string>

#include "Managers/RemindManager.h"
#include "Managers/StartManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/NotificationLayer.h"
#include "Scenes/SaveBackupRows.h"
#include "Scenes/SettingsScreen.h"
#include "Scenes/SoundObjects.h"
#include "Scenes/StartOrder.h"
#include "Scenes/UiParts.h"
#include "Services/GameServices.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "Static/SceneTags.h"
#include "UI/SettingsPanel.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddFrame;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;

// The title row runs from 24 to 24 + 64 = 88 below the window's upper edge. Content placed in a
// panel has to start below that.
constexpr float kTitleTop = 24;
constexpr float kTitleHeight = 64;
constexpr float kButtonsBottom = 40;
// The row under the start button, its lower edge this far above the screen's.
constexpr float kMenuBottom = 160;

constexpr const char* kAnnouncement =
    "欢迎来到 Quillmere！\n\n"
    "英雄与伙伴会自行战斗，挂机关卡每分钟发放收益，离线期间的收益最多累计 25 小时。\n"
    "存档可在“存档”中导出到下载文件夹，换机时再导入。\n\n"
    "祝冒险愉快。";

// Adds the wiring to StartManager that UiParts::AddButton leaves out. The click sound is attached
// while the button is made, so it plays before `handler` runs.
platform::Button& AddButton(GameObject& parent, StartManager& manager, const std::string& name,
                            const RectTransform& rect, const std::string& caption,
                            void (StartManager::*handler)()) {
    platform::Button& button = UiParts::AddButton(parent, name, rect, caption);
    UiParts::Wire(button, manager, handler);
    return button;
}

// A window centred on a dimming layer that takes every press, parked at the hidden position.
GameObject& BuildPanel(GameObject& canvas, const std::string& name, const std::string& title,
                       StartManager& manager, platform::Ref<GameObject>& field,
                       Vector2 size = Layout::announcementWindow) {
    // The panel itself is the full-screen dimming layer, so moving this one object takes the layer
    // and the window away together.
    GameObject& panel = CreateUi(canvas, name, RectTransform::Stretch());
    // AddModalWindow returns the framed window, not its fill. Content goes into the child AddFrame
    // names "Fill", so that the gold edges are drawn over it; the name here must match the one
    // used there.
    GameObject& inside = *UiParts::AddModalWindow(panel, size).Find("Fill");
    UiParts::AddWindowTitle(inside, title, kTitleTop, kTitleHeight, Look::titleSize);
    // Read while the scene is being built, so the manager must already hold the position at this
    // point and cannot set it in its start step.
    panel.rectTransform()->anchoredPosition = manager.defaultPostion;
    field = &panel;
    return inside;
}

// Each call adds another layout group to `window`. Call it once for a panel and add all of that
// panel's buttons to the row it returns.
UiParts::ButtonRow PanelButtons(GameObject& window) {
    return UiParts::ButtonRow::AlongBottom(window, Layout::startPanelButtons, kButtonsBottom);
}

void BuildSavesPanel(GameObject& canvas, StartManager& manager) {
    GameObject& window =
        BuildPanel(canvas, "SavesPanel", "存档", manager, manager.savesPanel, Layout::savesWindow);
    // The hint fills the band from 100 to 100 + 90 = 190, between the title row, which ends at 88,
    // and the backup rows, which are built with 230.
    AddLabel(window, "Hint", RectTransform::TopRow(100, 90, 40), Look::bodySize,
             TextAnchor::MiddleCenter,
             "导出：把当前存档复制到下载文件夹的 Quillmere "
             "中。\n导入：用该文件夹中的存档替换当前存档。");
    manager.backupList = &SaveBackupRows::Build(window, 230);
    UiParts::ButtonRow buttons = PanelButtons(window);
    UiParts::Wire(buttons.Add("ExportBtn", "导出存档"), manager, &StartManager::OnSavesExportClick);
    UiParts::Wire(buttons.Add("ImportBtn", "导入存档"), manager, &StartManager::OnSavesImportClick);
    UiParts::Wire(buttons.Add("CloseBtn", "关闭"), manager, &StartManager::OnSavesCloseClick);
}

void BuildGongGaoPanel(GameObject& canvas, StartManager& manager) {
    GameObject& window = BuildPanel(canvas, "GongGaoPanel", "公告", manager, manager.gongGaoPanel);
    // The insets are left, right, top, bottom. The 140 at the top clears the title row, and the
    // 120 at the bottom leaves 120 - 40 = 80 of height for the close button.
    AddLabel(window, "Content", RectTransform::Inset({40, 40, 140, 120}), Look::bodySize,
             TextAnchor::UpperLeft, kAnnouncement);
    UiParts::Wire(PanelButtons(window).Add("CloseBtn", "关闭"), manager,
                  &StartManager::OnGongGaoCloseClick);
}

// Covers the whole screen while the game scene loads, so nothing else can be pressed.
void BuildLoadPanel(GameObject& canvas, StartManager& manager) {
    GameObject& panel = CreateUi(canvas, "LoadPanel", RectTransform::Stretch());
    // The image has to catch the pointer: this panel has no modal window, whose dimming layer
    // would otherwise stop the presses.
    AddImage(panel, Look::slate, true);
    AddLabel(panel, "Title", RectTransform::Centred({0, 120}, {1200, 80}), Look::titleSize,
             TextAnchor::MiddleCenter, "正在进入游戏……", Look::highlightGold);
    GameObject& bar = CreateUi(panel, "Slider", RectTransform::Centred({0, -20}, {1000, 32}));
    GameObject& track = AddFrame(bar, Look::raisedSlate);
    GameObject& fill = CreateUi(track, "Fill", RectTransform::Stretch());
    AddImage(fill, Look::highlightGold);
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = &fill;
    // The bar only shows progress, so the player must not be able to drag it. It starts at 0 to
    // agree with the "0%" label below it.
    slider.interactable = false;
    slider.SetValueWithoutNotify(0);
    manager.slider = &slider;
    manager.progressText =
        &AddLabel(panel, "ProgressText", RectTransform::Centred({0, -90}, {400, 60}),
                  Look::titleSize, TextAnchor::MiddleCenter, "0%");
    panel.rectTransform()->anchoredPosition = manager.defaultPostion;
    manager.loadPanel = &panel;
}

// The title, the login and start buttons in one place (never both shown), the row below; returns
// the row, which the settings button closes.
UiParts::ButtonRow BuildStartScreen(GameObject& canvas, StartManager& manager) {
    // Offsets are measured from the screen's centre, upwards positive. The title at 220 with
    // height 140 spans 150 to 290 and the subtitle at 110 with height 80 spans 70 to 150, so the
    // two rows meet without overlapping.
    GameObject& screen = CreateUi(canvas, "StartScreen", RectTransform::Stretch());
    AddImage(screen, Look::slate);
    AddLabel(screen, "Title", RectTransform::Centred({0, 220}, {1400, 140}), Look::logoSize,
             TextAnchor::MiddleCenter, "Quillmere", Look::highlightGold);
    AddLabel(screen, "Subtitle", RectTransform::Centred({0, 110}, {1400, 80}), Look::titleSize,
             TextAnchor::MiddleCenter, "挂机冒险");
    manager.anim = &screen.AddComponent<platform::Animator>();
    // The fields keep the buttons' objects, not the Button components, so that a whole button can
    // be shown or hidden. Both are left active here.
    manager.loginButton = &AddButton(screen, manager, "LoginBtn",
                                     RectTransform::Centred({0, -180}, Layout::bigButton), "登录",
                                     &StartManager::OnLoginClick)
                               .gameObject();
    manager.startButton = &AddButton(screen, manager, "StartBtn",
                                     RectTransform::Centred({0, -180}, Layout::bigButton),
                                     "开始游戏", &StartManager::OnStartClick)
                               .gameObject();
    struct Entry {
        const char* name;
        const char* caption;
        void (StartManager::*handler)();
    };
    // The order of the entries is the order on screen from the left. The handlers share one
    // signature, so a single loop can wire them.
    constexpr Entry kRow[] = {{"SavesBtn", "存档", &StartManager::OnSavesClick},
                              {"GongGaoBtn", "公告", &StartManager::OnGongGaoOpenClick},
                              {"DengChuBtn", "登出", &StartManager::OnDengChuClick},
                              {"ExitBtn", "退出游戏", &StartManager::OnExitGameClick}};
    UiParts::ButtonRow menu(screen, Layout::startMenuButtons, TextAnchor::LowerCenter,
                            {0, 0, 0, kMenuBottom});
    for (const Entry& entry : kRow) {
        UiParts::Wire(menu.Add(entry.name, entry.caption), manager, entry.handler);
    }
    // The row holds references to the screen and its layout group, so the returned value still
    // adds to the same row.
    return menu;
}

// The panel must exist before its button can be wired to it, which is why this button joins the
// row late and ends up after the four from the table.
void BuildSettings(GameObject& canvas, UiParts::ButtonRow& menu) {
    SettingsPanel& panel = SettingsScreen::Build(canvas);
    UiParts::Wire(menu.Add("SettingsBtn", "设置"), panel, &SettingsPanel::OnSettingsClick);
}

GameObject& BuildCanvas(platform::Scene& scene) {
    GameObject& canvas = scene.CreateObject(SceneTags::uiCanvas);
    canvas.tag = SceneTags::uiCanvas;
    canvas.AddRectTransform(RectTransform::Stretch());
    canvas.AddComponent<platform::Canvas>();
    return canvas;
}

}  // namespace

// RemindManager and MusicManager get start numbers below 0, so they start before behaviours
// without one, StartManager among them. The manager's fields are filled here, ahead of its start
// step. The loading panel comes after the other panels so that it covers them, and the
// notifications come last so that a tip still shows above it.
void StartScene::Build(platform::Scene& scene) {
    auto& remind = scene.CreateObject("RemindManager").AddComponent<RemindManager>();
    remind.SetStartOrder(StartOrder::RemindManager);
    SoundObjects::Build(scene, SoundObjects::startMusic).SetStartOrder(StartOrder::MusicManager);
    auto& manager = scene.CreateObject("StartManager").AddComponent<StartManager>();
    manager.services = GameServices::Get();
    manager.gameSceneIndex = GameScene::index;

    GameObject& canvas = BuildCanvas(scene);
    UiParts::ButtonRow menu = BuildStartScreen(canvas, manager);
    BuildSavesPanel(canvas, manager);
    BuildGongGaoPanel(canvas, manager);
    BuildSettings(canvas, menu);
    BuildLoadPanel(canvas, manager);
    NotificationLayer::Build(canvas);
}
