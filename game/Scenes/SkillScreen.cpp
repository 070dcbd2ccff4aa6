#include "Scenes/SkillScreen.h"

#include <string>

#include "Scenes/UiParts.h"
#include "Skill/ProfessionSlot.h"
#include "Skill/SkillPanel.h"
#include "Skill/SkillSlot.h"
#include "Static/Look.h"
#include "Static/SceneTags.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddButton;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

constexpr float kHeaderHeight = 130;
constexpr Vector2 kGroupSize{400, 285};
constexpr Vector2 kSkillSlotSize{124, 135};
constexpr float kSkillRowTop = -150;
constexpr Color kFocusGlow{252 / 255.0f, 228 / 255.0f, 132 / 255.0f, 0.35f};
constexpr const char* kPageNames[SkillScreen::pageCount] = {"基础职业", "进阶职业", "传奇职业"};

// Placed from the parent's upper-left corner.
RectTransform TopLeft(Vector2 position, Vector2 size) {
    return {{0, 1}, {0, 1}, {0, 1}, position, size};
}

RectTransform Around(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

// A gold square a little larger than the icon it sits behind.
GameObject& AddIconFocus(GameObject& parent, Vector2 position, float side) {
    GameObject& focus = CreateUi(parent, SkillPanel::focusName,
                                 TopLeft({position.x - 6, position.y + 6}, {side + 12, side + 12}));
    AddImage(focus, kFocusGlow);
    return focus;
}

void AddTab(GameObject& row, platform::ToggleGroup& group, SkillPanel& panel, int index) {
    const float x = 40 + 240 * static_cast<float>(index);
    GameObject& tab = CreateUi(row, std::string("Tab") + std::to_string(index),
                               {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {220, 80}});
    AddImage(tab, Color::Clear(), true);
    auto& toggle = tab.AddComponent<platform::Toggle>();
    toggle.targetGraphic =
        UiParts::AddFrame(tab, Look::raisedSlate).GetComponent<platform::Image>();
    toggle.graphic = &AddImage(CreateUi(tab, "Chosen", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 8}}),
                               Look::highlightGold);
    AddLabel(tab, "Label", RectTransform::Stretch(), Look::buttonSize, TextAnchor::MiddleCenter,
             kPageNames[index]);
    toggle.SetGroup(&group);
    toggle.SetIsOnWithoutNotify(index == 0);
    platform::Ref<SkillPanel> ref = &panel;
    toggle.AddListener([ref, index](bool on) {
        if (on && ref) {
            ref->OnToggleClick(index);
        }
    });
}

// Slot `number` (1 to 3). The button reads only its caption, so that a player (or a script)
// finds a skill by its name in one place, under its profession.
GameObject& AddEquipSlot(GameObject& header, SkillPanel& panel, int number) {
    const float x = -40 - 320 * static_cast<float>(Settings::skillCount - number);
    GameObject& slot = CreateUi(header, "SkillEquip" + std::to_string(number),
                                {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {x, 0}, {300, 104}});
    // Choosing a place for a skill makes no sound.
    auto& button =
        AddButton(slot, "Button", RectTransform::Stretch(), {}, UiParts::PressSound::Silent);
    Wire(button, panel, &SkillPanel::OnAddSkillClick, number);
    AddLabel(button.gameObject(), "Caption", TopLeft({110, -8}, {180, 40}), Look::bodySize,
             TextAnchor::MiddleLeft, "技能" + std::to_string(number), Look::highlightGold);
    AddLabel(slot, SkillPanel::skillNameName, TopLeft({110, -52}, {180, 44}), Look::bodySize,
             TextAnchor::MiddleLeft);
    AddLabel(slot, SkillPanel::addName, TopLeft({12, -12}, {80, 80}), Look::bannerSize,
             TextAnchor::MiddleCenter, "+", Look::notLearnedGrey);
    GameObject& icon = CreateUi(slot, SkillPanel::iconName, TopLeft({12, -12}, {80, 80}));
    AddImage(icon, Color::White());
    icon.SetActive(false);
    // Over the whole slot, letting the press through to it.
    GameObject& focus = CreateUi(slot, SkillPanel::focusName, RectTransform::Stretch());
    AddImage(focus, kFocusGlow);
    focus.SetActive(false);
    return slot;
}

void BuildHeader(GameObject& root, SkillPanel& panel) {
    GameObject& header =
        CreateUi(root, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kHeaderHeight}});
    auto& group = header.AddComponent<platform::ToggleGroup>();
    for (int index = 0; index < SkillScreen::pageCount; ++index) {
        AddTab(header, group, panel, index);
    }
    for (int number = 1; number <= Settings::skillCount; ++number) {
        panel.skillEquipList[static_cast<std::size_t>(number - 1)] =
            &AddEquipSlot(header, panel, number);
    }
}

void AddProfessionSlot(GameObject& group) {
    auto& button = AddButton(group, "ProfessionSlot", TopLeft({}, {kGroupSize.x, 140}), {});
    GameObject& tile = button.gameObject();
    auto& slot = tile.AddComponent<ProfessionSlot>();
    Wire(button, slot, &ProfessionSlot::OnProfessionSlotClick);
    slot.focus = &AddIconFocus(tile, {15, -15}, 110);
    slot.icon = &AddImage(CreateUi(tile, "Icon", TopLeft({15, -15}, {110, 110})), Color::White());
    slot.professionName =
        &AddLabel(tile, "ProfessionName", TopLeft({150, -15}, {235, 110}), Look::buttonSize,
                  TextAnchor::MiddleLeft, {}, Look::notLearnedGrey);
}

void AddSkillSlot(GameObject& group, int place) {
    const float x = 138 * static_cast<float>(place);
    auto& button = AddButton(group, "SkillSlot" + std::to_string(place),
                             TopLeft({x, kSkillRowTop}, kSkillSlotSize), {});
    GameObject& tile = button.gameObject();
    auto& slot = tile.AddComponent<SkillSlot>();
    Wire(button, slot, &SkillSlot::OnSkillSlotClick);
    slot.icon = &AddImage(CreateUi(tile, "Icon", TopLeft({26, -10}, {72, 72})), Color::White());
    slot.skillName = &AddLabel(tile, "SkillName", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-8, 40}},
                               Look::bodySize, TextAnchor::MiddleCenter);
}

GameObject& BuildPage(GameObject& area, int index) {
    GameObject& page = CreateUi(area, "Page" + std::to_string(index),
                                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {-80, -60}});
    auto& grid = page.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = kGroupSize;
    grid.spacing = {40, 30};
    grid.constraintCount = 4;
    grid.childAlignment = TextAnchor::UpperCenter;
    for (int g = 0; g < SkillScreen::groupsPerPage; ++g) {
        GameObject& group =
            CreateUi(page, "ProfessionGroup" + std::to_string(g), TopLeft({}, kGroupSize));
        AddProfessionSlot(group);
        for (int s = 0; s < SkillScreen::skillsPerGroup; ++s) {
            AddSkillSlot(group, s);
        }
    }
    return page;
}

void BuildPages(GameObject& root, SkillPanel& panel) {
    GameObject& area =
        CreateUi(root, "Pages",
                 {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -kHeaderHeight / 2}, {0, -kHeaderHeight}});
    // Behind the groups, so that the skills stay bright and pressable in equip mode.
    GameObject& dim = CreateUi(area, "ScreenDim", RectTransform::Stretch());
    AddImage(dim, Look::dimming);
    AddLabel(dim, "Hint", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {0, 44}}, Look::bodySize,
             TextAnchor::MiddleCenter, "点击一个技能，放入所选的技能栏", Look::highlightGold);
    dim.SetActive(false);
    panel.screenDim = &dim;
    for (int index = 0; index < SkillScreen::pageCount; ++index) {
        panel.professionParents.emplace_back(&BuildPage(area, index));
    }
}

platform::Text& AddCostLine(GameObject& window, const std::string& name, const std::string& caption,
                            float x) {
    GameObject& line = CreateUi(window, name, TopLeft({x, -470}, {460, 56}));
    AddImage(line, Look::raisedSlate);
    AddLabel(line, "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {16, 0}, {200, 0}}, Look::bodySize,
             TextAnchor::MiddleLeft, caption, Look::highlightGold);
    return AddLabel(line, "Value", {{0, 0}, {1, 1}, {1, 0.5f}, {-16, 0}, {-232, 0}}, Look::bodySize,
                    TextAnchor::MiddleRight);
}

void AddAttributeColumn(GameObject& window, const std::string& name, const std::string& caption,
                        float x, platform::Ref<platform::Text>& label) {
    AddLabel(window, name + "Caption", TopLeft({x, -250}, {460, 44}), Look::bodySize,
             TextAnchor::MiddleLeft, caption, Look::highlightGold);
    label = &AddLabel(window, name, TopLeft({x, -300}, {460, 150}), Look::bodySize,
                      TextAnchor::UpperLeft);
}

void BuildInfoPanel(GameObject& root, SkillPanel& panel) {
    GameObject& layer = CreateUi(root, "ProfessionInfoPanel", RectTransform::Stretch());
    AddImage(layer, Look::dimming, true);
    panel.professionInfoPanel = &layer;
    GameObject& window = CreateUi(layer, "Window", Around({0.5f, 0.5f}, {}, {1100, 720}));
    UiParts::AddFrame(window, Look::slate);

    panel.professionFocus = &AddIconFocus(window, {60, -40}, 160);
    panel.professionIcon = &AddImage(
        CreateUi(window, "ProfessionIcon", TopLeft({60, -40}, {160, 160})), Color::White());
    const char* names[] = {"ProfessionName", "ProfessionLevel", "Prerequisites"};
    const float sizes[] = {Look::titleSize, Look::bodySize, Look::bodySize};
    for (std::size_t i = 0; i < panel.professionText.size(); ++i) {
        panel.professionText[i] =
            &AddLabel(window, names[i], TopLeft({270, -40 - 56 * static_cast<float>(i)}, {780, 52}),
                      sizes[i], TextAnchor::MiddleLeft);
    }
    AddAttributeColumn(window, "ProfessionAttribute", "当前属性", 60, panel.professionAttribute);
    AddAttributeColumn(window, "ProfessionUpgrade", "每级提升", 580, panel.professionUpgrade);
    panel.upgradeExp = &AddCostLine(window, "ExpCost", "消耗职业经验", 60);
    panel.upgradeCoin = &AddCostLine(window, "CoinCost", "消耗金币", 580);

    const auto bottomAt = [](float x) { return Around({0.5f, 0}, {x, 80}, {260, 80}); };
    panel.upgradeButton = &AddButton(window, "UpgradeBtn", bottomAt(-300), "升级");
    Wire(*panel.upgradeButton, panel, &SkillPanel::OnProfessionUpgradeClick);
    Wire(AddButton(window, "ResetBtn", bottomAt(0), "重置"), panel,
         &SkillPanel::OnProfessionResetClick);
    Wire(AddButton(window, "CloseBtn", bottomAt(300), "关闭"), panel,
         &SkillPanel::OnProfessionInfoPanelClose);
}

}  // namespace

SkillPanel& SkillScreen::Build(GameObject& screenArea) {
    GameObject& root = CreateUi(screenArea, SceneTags::skillPanel, RectTransform::Stretch());
    root.tag = SceneTags::skillPanel;
    AddImage(root, Look::slate, true);
    auto& panel = root.AddComponent<SkillPanel>();
    BuildHeader(root, panel);
    BuildPages(root, panel);
    BuildInfoPanel(root, panel);
    return panel;
}
