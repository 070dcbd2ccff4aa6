#include "Scenes/AdventureScreen.h"

#include <string>

#include "Adventure/AdventurePanel.h"
#include "Adventure/AdventureSlot.h"
#include "Scenes/UiParts.h"
#include "Static/Look.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Scene;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddButton;
using UiParts::AddFrame;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

constexpr Vector2 kStageSlotSize{320, 200};
constexpr Vector2 kRewardSlotSize{112, 112};
// Opaque, so that a locked stage's number and stars do not show through.
constexpr Color kLockShade{0.05f, 0.06f, 0.08f, 1};
constexpr Color kEmptyStar{0.25f, 0.27f, 0.34f, 1};

RectTransform At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

// Centred on `position` from the anchor.
RectTransform Around(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

// Inactive while it is put together, so that its behaviours wake with their parts in place.
GameObject& CreateSlotRoot(Scene& scene, const std::string& name, GameObject* parent,
                           Vector2 size) {
    GameObject& root = UiParts::CreateUiRoot(scene, name, parent, At({0.5f, 0.5f}, {}, size));
    root.SetActive(false);
    return root;
}

GameObject& Finish(GameObject& root) {
    root.SetActive(true);
    return root;
}

GameObject& BuildStageSlot(Scene& scene, GameObject* parent) {
    GameObject& root = CreateSlotRoot(scene, "AdventureSlot", parent, kStageSlotSize);
    // The whole tile is the button, so that its number is the button's label.
    AddImage(root, Color::Clear(), true);
    auto& button = UiParts::MakeButton(root);
    button.targetGraphic = AddFrame(root, Look::raisedSlate).GetComponent<platform::Image>();
    auto& slot = root.AddComponent<AdventureSlot>();
    Wire(button, slot, &AdventureSlot::OnAdventureSoltClick);
    slot.chapterNum =
        &AddLabel(root, "ChapterNum", At({0.5f, 1}, {0, -24}, {280, 72}), Look::bannerSize,
                  TextAnchor::MiddleCenter, {}, Look::highlightGold);
    GameObject& row = CreateUi(root, "Stars", At({0.5f, 0}, {0, 24}, {240, 64}));
    for (std::size_t i = 0; i < slot.stars.size(); ++i) {
        const Vector2 place{80 * (static_cast<float>(i) - 1), 0};
        AddLabel(row, "Socket" + std::to_string(i), At({0.5f, 0.5f}, place, {64, 64}), 52,
                 TextAnchor::MiddleCenter, "★", kEmptyStar);
        slot.stars[i] =
            &AddLabel(row, "Star" + std::to_string(i), At({0.5f, 0.5f}, place, {64, 64}), 52,
                      TextAnchor::MiddleCenter, "★", Look::highlightGold)
                 .gameObject();
    }
    // Shades the stage without taking the press: a locked slot is pressed and does nothing.
    GameObject& mask = CreateUi(root, "LockMask", RectTransform::Inset(Look::border));
    AddImage(mask, kLockShade);
    AddLabel(mask, "Lock", At({0.5f, 0.5f}, {0, 30}, {280, 56}), Look::titleSize,
             TextAnchor::MiddleCenter, "未解锁");
    slot.lockMask = &mask;
    slot.unlockLevel = &AddLabel(mask, "UnlockLevel", At({0.5f, 0.5f}, {0, -34}, {280, 48}),
                                 Look::bodySize, TextAnchor::MiddleCenter);
    return Finish(root);
}

// A captioned row of reward slots whose top edge is `top` below the window's.
GameObject& AddRewardRow(GameObject& window, const std::string& name, const std::string& caption,
                         float top) {
    AddLabel(window, name + "Caption", Around({0, 1}, {140, top - 66}, {180, 48}), Look::bodySize,
             TextAnchor::MiddleLeft, caption, Look::highlightGold);
    GameObject& row = CreateUi(window, name, {{0, 1}, {1, 1}, {0, 1}, {240, top}, {-280, 132}});
    auto& grid = row.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = kRewardSlotSize;
    grid.spacing = {12, 12};
    return row;
}

platform::Text& AddCurrency(GameObject& window, const std::string& name, const std::string& caption,
                            float x) {
    return UiParts::AddValueCell(window, name + "Cell", At({0.5f, 1}, {x, -140}, {280, 56}),
                                 caption, 160, name);
}

void BuildInfoPanel(GameObject& root, AdventurePanel& panel) {
    GameObject& layer = CreateUi(root, AdventurePanel::infoPanelName, RectTransform::Stretch());
    AddImage(layer, Look::dimming, true);
    GameObject& window = CreateUi(layer, "Window", At({0.5f, 0.5f}, {}, {1100, 720}));
    AddFrame(window, Look::slate);
    panel.adventureName =
        &AddLabel(window, "AdventureName", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-64, 64}},
                  Look::titleSize, TextAnchor::MiddleCenter, {}, Look::highlightGold);
    AddLabel(window, "PerMinute", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -88}, {-64, 40}}, Look::bodySize,
             TextAnchor::MiddleCenter, "每分钟收益");
    panel.professionExp = &AddCurrency(window, "ProfessionExp", "职业经验", -320);
    panel.skillExp = &AddCurrency(window, "SkillExp", "技能经验", 0);
    panel.coin = &AddCurrency(window, "Coin", "金币", 320);
    panel.infoPanelItemParent = &AddRewardRow(window, "Items", "物品掉落", -230);
    panel.infoPanelAppearanceParent = &AddRewardRow(window, "Appearances", "外观掉落", -390);

    const auto bottomAt = [](float x) { return At({0.5f, 0}, {x, 60}, {260, 80}); };
    panel.enter_Btn = &AddButton(window, "EnterBtn", bottomAt(-300), "进入战斗");
    Wire(*panel.enter_Btn, panel, &AdventurePanel::OnEnterClick);
    panel.guaji_Btn = &AddButton(window, "GuaJiBtn", bottomAt(0), "设为挂机");
    Wire(*panel.guaji_Btn, panel, &AdventurePanel::OnGuajiClick);
    Wire(AddButton(window, "CloseBtn", bottomAt(300), "关闭"), panel,
         &AdventurePanel::OnInfoPanelCloseClick);
}

void BuildHeader(GameObject& root, AdventurePanel& panel) {
    panel.title = &AddLabel(root, "Title", Around({0.5f, 1}, {0, -60}, {400, 72}), Look::bannerSize,
                            TextAnchor::MiddleCenter, {}, Look::highlightGold);
    Wire(AddButton(root, "PrevBtn", Around({0.5f, 1}, {-320, -60}, {200, 72}), "上一章"), panel,
         &AdventurePanel::OnChangeChapterClick, -1);
    Wire(AddButton(root, "NextBtn", Around({0.5f, 1}, {320, -60}, {200, 72}), "下一章"), panel,
         &AdventurePanel::OnChangeChapterClick, 1);
    GameObject& guaJi = CreateUi(root, "GuaJi", {{0, 1}, {0, 1}, {0, 0.5f}, {40, -60}, {420, 72}});
    AddImage(guaJi, Look::raisedSlate);
    AddLabel(guaJi, "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {16, 0}, {200, 0}}, Look::bodySize,
             TextAnchor::MiddleLeft, "当前挂机关卡", Look::highlightGold);
    panel.currentGuaJi =
        &AddLabel(guaJi, "CurrentGuaJi", {{0, 0}, {1, 1}, {1, 0.5f}, {-16, 0}, {-232, 0}},
                  Look::titleSize, TextAnchor::MiddleRight, "无");
}

}  // namespace

AdventurePanel& AdventureScreen::Build(GameObject& screenArea) {
    GameObject& root = CreateUi(screenArea, "AdventurePanel", RectTransform::Stretch());
    AddImage(root, Look::slate, true);
    auto& panel = root.AddComponent<AdventurePanel>();
    BuildHeader(root, panel);
    GameObject& slots =
        CreateUi(root, "Slots", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -50}, {-160, -180}});
    auto& grid = slots.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = kStageSlotSize;
    grid.spacing = {40, 60};
    grid.constraintCount = 5;
    grid.childAlignment = TextAnchor::MiddleCenter;
    panel.transformParent = &slots;
    BuildInfoPanel(root, panel);
    return panel;
}

void AdventureScreen::RegisterPrefabs() {
    platform::Resources::RegisterPrefab(AdventurePanel::slotPrefab, BuildStageSlot);
}
