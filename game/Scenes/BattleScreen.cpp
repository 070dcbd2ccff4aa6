#include "Scenes/BattleScreen.h"

#include <string>
#include <string_view>

#include "Battle/BattleBackdrop.h"
#include "Battle/BattlePanel.h"
#include "Battle/BattleUnitSlot.h"
#include "Character/HeadPortrait.h"
#include "Scenes/UiParts.h"
#include "Static/Look.h"
#include "Static/Settings.h"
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
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;

constexpr Color kShade{0, 0, 0, 0.35f};
constexpr Color kEmptyStar{0.25f, 0.27f, 0.34f, 1};
constexpr Color kBossRed{0.78f, 0.16f, 0.16f, 1};
constexpr Color kBossTrail{0.95f, 0.85f, 0.85f, 1};
constexpr int kWaveMarkers = 8;
constexpr float kWaveBarWidth = 560;
constexpr Vector2 kPortraitSize{120, 120};
constexpr Vector2 kStarSize{96, 96};

using UiParts::AddButton;
using UiParts::AddFrame;
using UiParts::AddHpSlider;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Inset;
using UiParts::Wire;

RectTransform At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, anchor, position, size};
}

void BuildStarConditions(GameObject& root, BattlePanel& panel) {
    GameObject& box =
        CreateUi(root, "StarConditions", {{0, 1}, {0, 1}, {0, 1}, {32, -32}, {420, 168}});
    AddImage(box, kShade);
    for (std::size_t i = 0; i < panel.starConditions.size(); ++i) {
        const float y = -12 - 52 * static_cast<float>(i);
        AddLabel(box, "Star", {{0, 1}, {0, 1}, {0, 1}, {16, y}, {40, 48}}, Look::bodySize,
                 TextAnchor::MiddleCenter, "★", Look::highlightGold);
        panel.starConditions[i] = &AddLabel(box, "StarCondition" + std::to_string(i),
                                            {{0, 1}, {0, 1}, {0, 1}, {64, y}, {340, 48}},
                                            Look::bodySize, TextAnchor::MiddleLeft);
    }
}

void BuildWaveBar(GameObject& top, BattlePanel& panel) {
    GameObject& bar = CreateUi(top, "StageSlider", At({0.5f, 1}, {0, -172}, {kWaveBarWidth, 16}));
    AddImage(bar, Look::raisedSlate);
    GameObject& fill = CreateUi(bar, "Fill", RectTransform::Stretch());
    AddImage(fill, Look::highlightGold);
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.fillRect = &fill;
    slider.interactable = false;
    panel.stageSlider = &slider;

    const float half = kWaveBarWidth / 2;
    panel.startPoint = &CreateUi(bar, "StartPoint", At({0.5f, 0.5f}, {-half, 0}, {24, 24}));
    panel.endPoint = &CreateUi(bar, "EndPoint", At({0.5f, 0.5f}, {half, 0}, {24, 24}));
    AddImage(*panel.endPoint, kBossRed);
    for (int k = 0; k < kWaveMarkers; ++k) {
        GameObject& marker =
            CreateUi(bar, "StagePointer" + std::to_string(k), At({0.5f, 0.5f}, {0, 0}, {14, 28}));
        AddImage(marker, Look::borderGold);
        marker.SetActive(false);
        panel.stagePointers.emplace_back(&marker);
    }
}

void BuildTopCentre(GameObject& root, BattlePanel& panel) {
    GameObject& top = CreateUi(root, "Top", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 220}});
    GameObject& banner = CreateUi(top, "ChapterBanner", At({0.5f, 1}, {0, -20}, {420, 84}));
    AddImage(banner, kShade);
    panel.chapterNums.emplace_back(&AddLabel(banner, "ChapterNum", RectTransform::Stretch(),
                                             Look::bannerSize, TextAnchor::MiddleCenter, {},
                                             Look::highlightGold));
    panel.chapterAnim = &banner.AddComponent<platform::Animator>();
    // Shaded, so the counter reads over a bright sky.
    AddImage(CreateUi(top, "TimerShade", At({0.5f, 1}, {0, -112}, {160, 48})), kShade);
    panel.timer = &AddLabel(top, "Timer", At({0.5f, 1}, {0, -112}, {300, 48}), Look::titleSize,
                            TextAnchor::MiddleCenter, "0");
    BuildWaveBar(top, panel);
}

platform::Slider& BuildBossBar(GameObject& root) {
    GameObject& bar = CreateUi(root, "BossHpBar", At({0.5f, 1}, {0, -232}, {1200, 36}));
    AddFrame(bar, Look::slate);
    GameObject& inside = CreateUi(bar, "Inside", Inset(Look::border + 2));
    GameObject& trail = CreateUi(inside, "Effect", RectTransform::Stretch());
    AddImage(trail, kBossTrail);
    GameObject& fill = CreateUi(inside, "HpFill", RectTransform::Stretch());
    AddImage(fill, kBossRed);
    platform::Slider& slider = AddHpSlider(bar, fill, trail);
    AddLabel(bar, "Name", RectTransform::Stretch(), Look::bodySize, TextAnchor::MiddleCenter);
    bar.SetActive(false);
    return slider;
}

void BuildTopRight(GameObject& root, BattlePanel& panel) {
    const auto rightAt = [](float x) { return At({1, 1}, {x, -64}, {150, 72}); };
    Wire(AddButton(root, "PauseBtn", rightAt(-440), "暂停"), panel, &BattlePanel::OnPauseClick);
    auto& speed = AddButton(root, "AccelerateBtn", rightAt(-272), "");
    Wire(speed, panel, &BattlePanel::OnAccelerateClick);
    panel.oneSpeed = &AddLabel(speed.gameObject(), "OneSpeed", RectTransform::Stretch(),
                               Look::buttonSize, TextAnchor::MiddleCenter, "1倍速")
                          .gameObject();
    panel.accelerateSpeed =
        &AddLabel(speed.gameObject(), "AccelerateSpeed", RectTransform::Stretch(), Look::buttonSize,
                  TextAnchor::MiddleCenter, "2倍速", Look::highlightGold)
             .gameObject();
    Wire(AddButton(root, "ExitBtn", rightAt(-104), "离开"), panel, &BattlePanel::OnExitClick);
}

// A framed head of fighter `id` (0 the hero), the look its rig wears.
BattleUnitSlot& BuildPortrait(GameObject& parent, const std::string& name, std::int32_t id,
                              const RectTransform& rect) {
    GameObject& object = CreateUi(parent, name, rect);
    GameObject& face = AddFrame(object, Look::raisedSlate);
    auto& slot = object.AddComponent<BattleUnitSlot>();
    slot.id = id;
    // The rig's head sprites are 1 unit wide: a face fills the frame at 100 px per unit.
    HeadPortrait::Build(
        HeadPortrait::FaceOf(slot), [&](std::string_view layer) -> platform::Image& {
            auto& image = AddImage(CreateUi(face, std::string(layer), Inset(6)), Color::Clear());
            image.preserveAspect = true;
            return image;
        });
    return slot;
}

void AddPortrait(GameObject& row, BattlePanel& panel, std::int32_t id) {
    const RectTransform rect{{0, 0},
                             {0, 0},
                             {0, 0},
                             {(kPortraitSize.x + 16) * static_cast<float>(id), 0},
                             kPortraitSize};
    panel.battleUnitSlotArr[static_cast<std::size_t>(id)] =
        &BuildPortrait(row, "BattleUnitSlot" + std::to_string(id), id, rect);
}

GameObject& BuildDialog(GameObject& root, const std::string& name, const std::string& title) {
    GameObject& layer = CreateUi(root, name, RectTransform::Stretch());
    AddImage(layer, Look::dimming, true);
    layer.AddComponent<platform::CanvasGroup>();
    GameObject& window = CreateUi(layer, "Window", At({0.5f, 0.5f}, {}, {760, 460}));
    AddFrame(window, Look::slate);
    AddLabel(window, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -36}, {-64, 64}}, Look::bannerSize,
             TextAnchor::MiddleCenter, title, Look::highlightGold);
    layer.SetActive(false);
    return window;
}

DialogMotion& AddMotion(GameObject& layer, GameObject& window) {
    auto& motion = layer.AddComponent<DialogMotion>();
    motion.fade = layer.GetComponent<platform::CanvasGroup>();
    motion.window = &window;
    return motion;
}

void AddOutcomeButtons(GameObject& window, BattlePanel& panel) {
    Wire(AddButton(window, "ReBattleBtn", At({0.5f, 0}, {-150, 72}, {240, 72}), "再次挑战"), panel,
         &BattlePanel::OnReBattleClick);
    Wire(AddButton(window, "ExitBtn", At({0.5f, 0}, {150, 72}, {240, 72}), "离开"), panel,
         &BattlePanel::OnExitClick);
}

void BuildDialogs(GameObject& root, BattlePanel& panel) {
    GameObject& pause = BuildDialog(root, "PausePanel", "暂停中");
    Wire(AddButton(pause, "ContinueBtn", At({0.5f, 0}, {0, 72}, {240, 72}), "继续"), panel,
         &BattlePanel::OnPausePanelCloseClick);
    panel.pausePanel = pause.parent();

    GameObject& success = BuildDialog(root, "SuccessPanel", "胜利");
    GameObject& starRow = CreateUi(success, "Stars", At({0.5f, 0.5f}, {0, 20}, {360, 110}));
    for (std::size_t i = 0; i < panel.stars.size(); ++i) {
        const float x = (kStarSize.x + 24) * (static_cast<float>(i) - 1);
        GameObject& socket =
            CreateUi(starRow, "Socket" + std::to_string(i), At({0.5f, 0.5f}, {x, 0}, kStarSize));
        AddLabel(socket, "Empty", RectTransform::Stretch(), 88, TextAnchor::MiddleCenter, "★",
                 kEmptyStar);
        GameObject& star = AddLabel(socket, "Star" + std::to_string(i), RectTransform::Stretch(),
                                    88, TextAnchor::MiddleCenter, "★", Look::highlightGold)
                               .gameObject();
        star.AddComponent<platform::CanvasGroup>();
        panel.stars[i] = &star;
    }
    AddOutcomeButtons(success, panel);
    panel.successPanel = success.parent();
    auto& pop = AddMotion(*panel.successPanel, success);
    pop.pop = true;
    pop.stars.assign(panel.stars.begin(), panel.stars.end());

    GameObject& fail = BuildDialog(root, "FailPanel", "失败");
    AddLabel(fail, "Hint", At({0.5f, 0.5f}, {0, 20}, {640, 60}), Look::bodySize,
             TextAnchor::MiddleCenter, "队伍全部倒下了，提升实力后再来吧");
    AddOutcomeButtons(fail, panel);
    panel.failPanel = fail.parent();
    AddMotion(*panel.failPanel, fail);
}

// Behind every unit, hidden until a battle starts.
BattleBackdrop& BuildBackdrop(platform::Scene& scene) {
    GameObject& object = scene.CreateObject("BattleBackdrop");
    auto& backdrop = object.AddComponent<BattleBackdrop>();
    auto& view = object.AddComponent<platform::SpriteRenderer>();
    view.sortingOrder = BattleBackdrop::sortingOrder;
    backdrop.view = &view;
    object.SetActive(false);
    return backdrop;
}

}  // namespace

BattleScreen::Parts BattleScreen::Build(GameObject& uiCanvas) {
    GameObject& root = CreateUi(uiCanvas, "BattlePanel", RectTransform::Stretch());
    root.rectTransform()->anchoredPosition = Settings::ui_init_pos;
    auto& panel = root.AddComponent<BattlePanel>();
    panel.backdrop = &BuildBackdrop(uiCanvas.scene());

    BuildStarConditions(root, panel);
    BuildTopCentre(root, panel);
    platform::Slider& bossBar = BuildBossBar(root);
    BuildTopRight(root, panel);
    GameObject& party = CreateUi(root, "UnitSlots", {{0, 0}, {0, 0}, {0, 0}, {32, 32}, {560, 120}});
    for (std::int32_t id = 0; id < 4; ++id) {
        AddPortrait(party, panel, id);
    }
    BuildDialogs(root, panel);
    return {panel, bossBar};
}
