/*
 * Builds the profession screen under one root that carries the SkillPanel: a header with page tabs
 * and equip slots, the pages of profession groups, and an information window over them. The panel
 * is added first because the builders wire their buttons to it and store in it the parts it works
 * with. Slots inside the pages are different: each has its own component, which holds its parts
 * and takes its click, and the panel is given just the page objects. Tabs, pages and equip slots
 * are matched by number, so their loops must keep the same order.
 */
#include "Scenes/SkillScreen.h"

#include <string>

#include "Scenes/UiParts.h"
#include "Skill/ProfessionSlot.h"
#include "Skill/SkillPanel.h"
#include "Skill/SkillSlot.h"
#include "Static/CountNames.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "Static/SceneTags.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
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

// Also the upper inset of the pages, so a taller header moves them down by itself.
constexpr float kHeaderHeight = 130;
// The page tabs from the header's left end, the skill bar's slots to its right end.
constexpr float kHeaderMargin = 40;
constexpr float kHeaderSpacing = 20;
constexpr Vector2 kGroupSpacing{40, 30};
// Eight groups to a page make two rows of four.
constexpr int kGroupsPerRow = 4;
constexpr float kProfessionSlotHeight = 140;
constexpr float kSkillSlotStep = 138;
constexpr float kSkillRowTop = -150;
constexpr float kButtonsBottom = 40;
// The information window's two columns.
constexpr float kLeftColumn = 60;
constexpr float kRightColumn = 580;
// The left column runs from 60 to 520 and the right one from 580 to 1040, with 60 between them.
constexpr float kColumnWidth = 460;
constexpr Color kFocusGlow{252 / 255.0f, 228 / 255.0f, 132 / 255.0f, 0.35f};
// Needs a name for each page: with a larger `pageCount` the entries left out would be null, and
// AddTab uses them as captions.
constexpr const char* kPageNames[SkillScreen::pageCount] = {"基础职业", "进阶职业", "传奇职业"};

// A gold square a little larger than the icon it sits behind.
GameObject& AddIconFocus(GameObject& parent, Vector2 position, float side) {
    // Going 6 left and 6 up while adding 12 to the side leaves a rim of 6 all round. For an icon
    // at {15, -15} with side 110 the square starts at {9, -9} with side 122. Callers make it
    // before the icon, which puts it behind.
    GameObject& focus =
        CreateUi(parent, SkillPanel::focusName,
                 RectTransform::TopLeft({position.x - 6, position.y + 6}, {side + 12, side + 12}));
    AddImage(focus, kFocusGlow);
    return focus;
}

// A row of the header's parts side by side, from one of its ends.
platform::HorizontalLayoutGroup& AddHeaderRow(GameObject& header, TextAnchor end) {
    // The header carries two of these components, one for each end, so a part belongs to a row by
    // being put in its `members`, not by being a child of the header.
    auto& row = header.AddComponent<platform::HorizontalLayoutGroup>();
    row.spacing = kHeaderSpacing;
    row.childAlignment = end;
    row.padding = {kHeaderMargin, kHeaderMargin, 0, 0};
    return row;
}

GameObject& AddTab(GameObject& header, platform::ToggleGroup& group, SkillPanel& panel, int index) {
    GameObject& tab = CreateUi(header, std::string("Tab") + std::to_string(index),
                               RectTransform::Centred({}, Layout::pageTab));
    // Invisible, but it takes the press over the whole tab.
    AddImage(tab, Color::Clear(), true);
    auto& toggle = tab.AddComponent<platform::Toggle>();
    toggle.targetGraphic =
        UiParts::AddFrame(tab, Look::raisedSlate).GetComponent<platform::Image>();
    toggle.graphic =
        &AddImage(CreateUi(tab, "Chosen", RectTransform::BottomRow(0, 8)), Look::highlightGold);
    AddLabel(tab, "Label", RectTransform::Stretch(), Look::buttonSize, TextAnchor::MiddleCenter,
             kPageNames[index]);
    toggle.SetGroup(&group);
    // The first tab starts chosen. This is done without notice and before the listener is added,
    // so the panel is not told to switch to a page while the pages are still unbuilt.
    toggle.SetIsOnWithoutNotify(index == 0);
    platform::Ref<SkillPanel> ref = &panel;
    toggle.AddListener([ref, index](bool on) {
        // Turning a tab off also reaches its listener; acting on that too would call the panel for
        // the page being left.
        if (on && ref) {
            ref->OnToggleClick(index);
        }
    });
    return tab;
}

// Slot `number` (1 to 3). The button reads only its caption, so that a player (or a script)
// finds a skill by its name in one place, under its profession.
GameObject& AddEquipSlot(GameObject& header, SkillPanel& panel, int number) {
    GameObject& slot = CreateUi(header, "SkillEquip" + std::to_string(number),
                                RectTransform::Centred({}, Layout::skillBarSlot));
    // Choosing a place for a skill makes no sound.
    auto& button =
        AddButton(slot, "Button", RectTransform::Stretch(), {}, UiParts::PressSound::Silent);
    // Sends the slot's number, counted from 1, while the panel's `skillEquipList` counts from 0.
    Wire(button, panel, &SkillPanel::OnAddSkillClick, number);
    AddLabel(button.gameObject(), "Caption", RectTransform::TopLeft({110, -8}, {180, 40}),
             Look::bodySize, TextAnchor::MiddleLeft, "技能" + std::to_string(number),
             Look::highlightGold);
    // A child of the slot and not of the button, which keeps the skill's name out of what the
    // button reads.
    AddLabel(slot, SkillPanel::skillNameName, RectTransform::TopLeft({110, -52}, {180, 44}),
             Look::bodySize, TextAnchor::MiddleLeft);
    const RectTransform iconPlace = RectTransform::TopLeft({12, -12}, {80, 80});
    // The plus sign and the icon share one place. With the icon inactive at first, the slot shows
    // the plus.
    AddLabel(slot, SkillPanel::addName, iconPlace, Look::bannerSize, TextAnchor::MiddleCenter, "+",
             Look::notLearnedGrey);
    GameObject& icon = CreateUi(slot, SkillPanel::iconName, iconPlace);
    AddImage(icon, Color::White());
    icon.SetActive(false);
    // Over the whole slot, letting the press through to it.
    GameObject& focus = CreateUi(slot, SkillPanel::focusName, RectTransform::Stretch());
    AddImage(focus, kFocusGlow);
    focus.SetActive(false);
    return slot;
}

// Makes the tabs and the equip slots as children of one header, then lets each row set out its
// own.
void BuildHeader(GameObject& root, SkillPanel& panel) {
    GameObject& header = CreateUi(root, "Header", RectTransform::TopRow(0, kHeaderHeight));
    auto& group = header.AddComponent<platform::ToggleGroup>();
    auto& tabs = AddHeaderRow(header, TextAnchor::MiddleLeft);
    for (int index = 0; index < SkillScreen::pageCount; ++index) {
        tabs.members.emplace_back(&AddTab(header, group, panel, index));
    }
    auto& skillBar = AddHeaderRow(header, TextAnchor::MiddleRight);
    for (int number = 1; number <= Settings::skillCount; ++number) {
        GameObject& slot = AddEquipSlot(header, panel, number);
        // Slot 1 goes to entry 0. The list must have room for `Settings::skillCount` entries.
        panel.skillEquipList[static_cast<std::size_t>(number - 1)] = &slot;
        skillBar.members.emplace_back(&slot);
    }
    // The parts were made at the header's centre, one over another; they are set side by side now
    // that both rows are complete.
    tabs.Arrange();
    skillBar.Arrange();
}

// The upper part of a group, as wide as the group and 140 high. The skill row starts at 150, which
// leaves 10 between them.
void AddProfessionSlot(GameObject& group) {
    auto& button = AddButton(
        group, "ProfessionSlot",
        RectTransform::TopLeft({}, {Layout::professionGroup.x, kProfessionSlotHeight}), {});
    GameObject& tile = button.gameObject();
    auto& slot = tile.AddComponent<ProfessionSlot>();
    Wire(button, slot, &ProfessionSlot::OnProfessionSlotClick);
    // Given the icon's own position and side, so that the rim is even. The two must change
    // together.
    slot.focus = &AddIconFocus(tile, {15, -15}, 110);
    slot.icon = &AddImage(CreateUi(tile, "Icon", RectTransform::TopLeft({15, -15}, {110, 110})),
                          Color::White());
    // The icon ends at 15 + 110 = 125, so the name starts 25 clear of it.
    slot.professionName =
        &AddLabel(tile, "ProfessionName", RectTransform::TopLeft({150, -15}, {235, 110}),
                  Look::buttonSize, TextAnchor::MiddleLeft, {}, Look::notLearnedGrey);
}

// Each in its own place: a profession with fewer skills hides the rest.
void AddSkillSlot(GameObject& group, int place) {
    // Places 0, 1 and 2 start at 0, 138 and 276 from the group's left edge.
    const float x = kSkillSlotStep * static_cast<float>(place);
    auto& button = AddButton(group, "SkillSlot" + std::to_string(place),
                             RectTransform::TopLeft({x, kSkillRowTop}, Layout::skillSlot), {});
    GameObject& tile = button.gameObject();
    auto& slot = tile.AddComponent<SkillSlot>();
    Wire(button, slot, &SkillSlot::OnSkillSlotClick);
    slot.icon = &AddImage(CreateUi(tile, "Icon", RectTransform::TopLeft({26, -10}, {72, 72})),
                          Color::White());
    slot.skillName = &AddLabel(tile, "SkillName", RectTransform::BottomRow(6, 40, 4),
                               Look::bodySize, TextAnchor::MiddleCenter);
}

// Fills a page with its full number of groups and slots, whatever professions there are; nothing
// is hidden at this point.
GameObject& BuildPage(GameObject& area, int index) {
    GameObject& page =
        CreateUi(area, "Page" + std::to_string(index), RectTransform::Inset({40, 40, 30, 30}));
    auto& grid = page.AddComponent<platform::GridLayoutGroup>();
    // The cell has the size of a group because the slots are laid out against that size: the
    // profession slot takes its width from it. The groups' own positions are left at zero for the
    // grid to set.
    grid.cellSize = Layout::professionGroup;
    grid.spacing = kGroupSpacing;
    grid.constraintCount = kGroupsPerRow;
    grid.childAlignment = TextAnchor::UpperCenter;
    for (int g = 0; g < SkillScreen::groupsPerPage; ++g) {
        GameObject& group = CreateUi(page, "ProfessionGroup" + std::to_string(g),
                                     RectTransform::TopLeft({}, Layout::professionGroup));
        AddProfessionSlot(group);
        for (int s = 0; s < SkillScreen::skillsPerGroup; ++s) {
            AddSkillSlot(group, s);
        }
    }
    return page;
}

// The pages fill the same area and lie over one another, so showing one means hiding the others.
// That is not done here.
void BuildPages(GameObject& root, SkillPanel& panel) {
    GameObject& area = CreateUi(root, "Pages", RectTransform::Inset({0, 0, kHeaderHeight, 0}));
    // Behind the groups, so that the skills stay bright and pressable in equip mode.
    GameObject& dim = CreateUi(area, "ScreenDim", RectTransform::Stretch());
    AddImage(dim, Look::dimming);
    AddLabel(dim, "Hint", RectTransform::BottomRow(6, 44), Look::bodySize, TextAnchor::MiddleCenter,
             "点击一个技能，放入所选的技能栏", Look::highlightGold);
    // Starts hidden, and the panel gets the pointer to bring it up. The hint is a child and comes
    // and goes with it.
    dim.SetActive(false);
    panel.screenDim = &dim;
    // Pages are stored in the order of the tabs, so the index a tab passes to OnToggleClick finds
    // its page.
    for (int index = 0; index < SkillScreen::pageCount; ++index) {
        panel.professionParents.emplace_back(&BuildPage(area, index));
    }
}

// The caption and the hint both come from `kind`, so they cannot name different costs. What is
// returned is the text of the amount.
platform::Text& AddCostLine(GameObject& window, const std::string& name, CountType kind, float x) {
    platform::Text& value =
        UiParts::AddValueCell(window, name, RectTransform::TopLeft({x, -470}, {kColumnWidth, 56}),
                              "消耗" + CountNames::Name(kind), 200, "Value", 16);
    // Set on the value's parent, the cell, so that the hint covers the caption as well as the
    // number.
    UiParts::AddHint(*value.gameObject().parent(), CountNames::Hint(kind));
    return value;
}

// Fills `label`, a reference to one of the panel's own fields, with the text under the caption.
// The caption ends at 294 and the text runs from 300 to 450, above the cost lines at 470.
void AddAttributeColumn(GameObject& window, const std::string& name, const std::string& caption,
                        float x, platform::Ref<platform::Text>& label) {
    AddLabel(window, name + "Caption", RectTransform::TopLeft({x, -250}, {kColumnWidth, 44}),
             Look::bodySize, TextAnchor::MiddleLeft, caption, Look::highlightGold);
    label = &AddLabel(window, name, RectTransform::TopLeft({x, -300}, {kColumnWidth, 150}),
                      Look::bodySize, TextAnchor::UpperLeft);
}

// Runs last of the three builders, so its layer comes after the header and the pages and lies over
// them.
void BuildInfoPanel(GameObject& root, SkillPanel& panel) {
    GameObject& layer = CreateUi(root, "ProfessionInfoPanel", RectTransform::Stretch());
    GameObject& window = UiParts::AddModalWindow(layer, Layout::infoWindow);
    // The panel gets the whole layer rather than the window, so switching it off takes along all
    // that was put on it.
    panel.professionInfoPanel = &layer;

    panel.professionFocus = &AddIconFocus(window, {kLeftColumn, -40}, 160);
    panel.professionIcon = &AddImage(
        CreateUi(window, "ProfessionIcon", RectTransform::TopLeft({kLeftColumn, -40}, {160, 160})),
        Color::White());
    const char* names[] = {"ProfessionName", "ProfessionLevel", "Prerequisites"};
    const float sizes[] = {Look::titleSize, Look::bodySize, Look::bodySize};
    // The loop is bounded by the panel's array while `names` and `sizes` hold three entries, so a
    // longer array needs more of both. The lines start at 40, 96 and 152 from the top, with 4
    // between them.
    for (std::size_t i = 0; i < panel.professionText.size(); ++i) {
        panel.professionText[i] =
            &AddLabel(window, names[i],
                      RectTransform::TopLeft({270, -40 - 56 * static_cast<float>(i)}, {780, 52}),
                      sizes[i], TextAnchor::MiddleLeft);
    }
    AddAttributeColumn(window, "ProfessionAttribute", "当前属性", kLeftColumn,
                       panel.professionAttribute);
    AddAttributeColumn(window, "ProfessionUpgrade", "每级提升", kRightColumn,
                       panel.professionUpgrade);
    // The costs stand under the two attribute columns, using the same x values.
    panel.upgradeExp = &AddCostLine(window, "ExpCost", CountType::professionExp, kLeftColumn);
    panel.upgradeCoin = &AddCostLine(window, "CoinCost", CountType::coin, kRightColumn);

    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::infoButtons, kButtonsBottom);
    panel.upgradeButton = &buttons.Add("UpgradeBtn", "升级");
    Wire(*panel.upgradeButton, panel, &SkillPanel::OnProfessionUpgradeClick);
    // Just the upgrade gets this; reset and close are wired to their handlers alone.
    UiParts::ExplainRefusal(*panel.upgradeButton, panel, &SkillPanel::UpgradeRefusal);
    Wire(buttons.Add("ResetBtn", "重置"), panel, &SkillPanel::OnProfessionResetClick);
    Wire(buttons.Add("CloseBtn", "关闭"), panel, &SkillPanel::OnProfessionInfoPanelClose);
}

}  // namespace

SkillPanel& SkillScreen::Build(GameObject& screenArea) {
    GameObject& root = CreateUi(screenArea, SceneTags::skillPanel, RectTransform::Stretch());
    // Name and tag are the same constant, so the screen answers to either.
    root.tag = SceneTags::skillPanel;
    AddImage(root, Look::slate, true);
    auto& panel = root.AddComponent<SkillPanel>();
    BuildHeader(root, panel);
    BuildPages(root, panel);
    BuildInfoPanel(root, panel);
    return panel;
}
