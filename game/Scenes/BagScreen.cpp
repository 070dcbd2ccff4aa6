/*
 * Builds the bag's tree of UI objects and gives its two controllers, BagPanel and ItemPanel,
 * pointers to the objects they work with. The helpers create an object, store its address in a
 * controller's field and wire buttons to the controller's methods, so what happens after building
 * is up to those classes. The item panel is made before the equipment, because the equipment slots
 * keep a pointer to it, and is moved to the end of its siblings once the rest stands. Sizes and
 * offsets are canvas units, with y negative downwards from an upper edge.
 */
#include "Scenes/BagScreen.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "Bag/BagPanel.h"
#include "Bag/EquipmentSlot.h"
#include "Bag/ItemPanel.h"
#include "Character/CharacterEquipmet.h"
#include "Scenes/UiParts.h"
#include "Static/AttributeType.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "Static/SceneTags.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectPoint;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddButton;
using UiParts::AddFrame;
using UiParts::AddImage;
using UiParts::AddLabel;
using UiParts::CreateUi;
using UiParts::Wire;

// The two columns, the equipment left of the items, keep this far from the screen's edges and
// from each other.
constexpr float kMargin = 24;
// The item side starts where this column ends: its left inset is 24 + 580 + 24 = 628.
constexpr float kEquipmentWidth = 580;
// The six slots in two rows of three from the first's upper left corner.
constexpr Vector2 kFirstEquipmentSlot{40, -90};
// Both steps are positive; BuildEquipment subtracts the y step, as rows go down.
constexpr Vector2 kEquipmentSlotStep{180, 170};
// Puts the two attribute labels at x = 40 and 300. Each is 250 wide, so 10 stays free between them
// and the second ends at 550, inside the 580 of the column.
constexpr float kAttributeColumnStep = 260;
constexpr float kTabBarHeight = 88;
// Shared by the button rows of the decompose and the item window.
constexpr float kButtonsBottom = 24;
constexpr float kLineHeight = 40;
// Dim grey for the name of an empty slot, weaker than the text of real content.
constexpr Color kPlaceholder{0.45f, 0.47f, 0.55f, 1};
// Not quite opaque, so the off hand's slot still shows faintly through its block.
constexpr Color kBlockShade{0.05f, 0.05f, 0.08f, 0.85f};

// Relies on the button having a child named "Text" that carries a Text component. There is no
// check: a button built without a caption would make this dereference null.
platform::Text& ButtonCaption(platform::Button& button) {
    return *button.gameObject().Child("Text").GetComponent<platform::Text>();
}

// A view of `content`'s grid that scrolls, with its bar at the right edge.
GameObject& AddScrollGrid(GameObject& parent, const RectTransform& rect) {
    // The area holds the view and the scrollbar side by side, so the view's mask clips the items
    // but not the bar. What the caller gets back is the content, the object whose children the
    // grid arranges, not this outer area.
    GameObject& area = CreateUi(parent, "Scroll", rect);
    // One gap serves between cells, round the grid's rim and between the view and its bar, so the
    // spacing stays even when the layout constant changes.
    constexpr float gap = Layout::slotSpacing;
    // Insets run left, right, top, bottom: the right one leaves room for the bar and the gap.
    GameObject& view =
        CreateUi(area, "View", RectTransform::Inset({0, Layout::scrollbarWidth + gap, 0, 0}));
    AddImage(view, Look::slate, true);
    view.AddComponent<platform::RectMask>();
    GameObject& content = CreateUi(view, "Content", RectTransform::Stretch());
    auto& grid = content.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::itemSlot;
    grid.spacing = {gap, gap};
    grid.padding = {gap, gap, gap, gap};

    GameObject& track =
        CreateUi(area, "Scrollbar", RectTransform::RightColumn(0, Layout::scrollbarWidth));
    AddImage(track, Look::raisedSlate, true);
    GameObject& handle = CreateUi(track, "Handle", RectTransform::Stretch());
    AddImage(handle, Look::borderGold);
    auto& bar = track.AddComponent<platform::Scrollbar>();
    bar.handleRect = &handle;
    // The scroll view ties the parts together: it moves the content and keeps the bar in step with
    // it. Both must be set, as neither is looked up by name here.
    auto& scroll = view.AddComponent<platform::ScrollRect>();
    scroll.content = &content;
    scroll.verticalScrollbar = &bar;
    return content;
}

// Returns the window, not the full-size layer that dims the bag behind it. Callers reach that
// layer as window.parent(), and it is the layer they give to the controllers, so that window and
// dimming come and go together.
GameObject& AddDimmedWindow(GameObject& root, const std::string& name, Vector2 size) {
    return UiParts::AddModalWindow(CreateUi(root, name, RectTransform::Stretch()), size);
}

// The parts of a slot get their names from EquipmentSlot's own constants, and no pointers to them
// are handed over. Keep using those constants here, or the component and the tree no longer agree
// on the names.
EquipmentSlot& AddEquipmentSlot(GameObject& row, int index, const char* caption, Vector2 place,
                                CharacterEquipmet& hero, ItemPanel& itemPanel) {
    GameObject& root = CreateUi(row, "EquipmentSlot" + std::to_string(index),
                                RectTransform::TopLeft(place, Layout::equipmentSlot));
    // The root's own image is fully clear; what the player sees is the frame added below it, which
    // therefore has to be the button's target graphic for a press to show.
    AddImage(root, Color::Clear(), true);
    auto& button = UiParts::MakeButton(root);
    button.targetGraphic = AddFrame(root, Look::raisedSlate).GetComponent<platform::Image>();
    AddLabel(root, EquipmentSlot::placeholderName, RectTransform::Stretch(), Look::bodySize,
             TextAnchor::MiddleCenter, caption, kPlaceholder);
    // Comes after the placeholder caption, so a worn item's picture lies over the name of the
    // slot.
    GameObject& worn = CreateUi(root, EquipmentSlot::equipIconName, RectTransform::Inset(14));
    AddImage(worn, Color::White()).preserveAspect = true;
    // Just the off hand has this cover, which says that both hands are taken. It comes after the
    // worn icon, to shade it, and before the unequip button, which stays above it. Code that looks
    // for the block must expect the other slots to lack it.
    if (index == CharacterEquipmet::OffHand) {
        GameObject& block = CreateUi(root, EquipmentSlot::blockName, RectTransform::Stretch());
        AddImage(block, kBlockShade);
        AddLabel(block, "Text", RectTransform::Stretch(), Look::bodySize, TextAnchor::MiddleCenter,
                 "双手占用", Look::notLearnedGrey);
    }
    AddButton(root, EquipmentSlot::unEquipButtonName,
              RectTransform::Pinned(RectPoint::lowerCenter, {0, 6}, Layout::smallButton), "卸下");
    // Added once the children exist, then given the hero's equipment and the item panel as plain
    // pointers; it owns neither, so both must live as long as the slot.
    auto& slot = root.AddComponent<EquipmentSlot>();
    slot.index = index;
    slot.characterEquipmet = &hero;
    slot.itemPanel = &itemPanel;
    return slot;
}

// The kinds the lines of the two attribute labels show, in the order the bag writes them.
using Kind = AttributeType;
// The outer index is that of the label in BagPanel::attributeText, the inner one the line in it.
// So {1, 1} is criticalDamage, the second line of the right label. A kind added or moved here
// without the same change to the written text would put hints on the wrong lines.
const std::array<std::vector<Kind>, 2> kAttributeLines{{
    {Kind::attack, Kind::attack_per, Kind::defence, Kind::defence_per, Kind::hp, Kind::hp_per},
    {Kind::critical, Kind::criticalDamage, Kind::hit, Kind::dodge, Kind::energySpeed},
}};

// Each line of the label tells what its attribute does.
void AddLineHints(platform::Text& label, const std::vector<Kind>& kinds) {
    // The hint starts without lines and receives one per kind in the given order, which pairs hint
    // line n with text line n.
    platform::Hint& hint = UiParts::AddHint(label.gameObject(), {});
    for (const Kind kind : kinds) {
        hint.lines.push_back(AttributeHint(kind));
    }
}

// Returns the auto-equip button.
platform::Button& BuildEquipment(GameObject& root, CharacterEquipmet& hero, ItemPanel& itemPanel,
                                 BagPanel& panel) {
    GameObject& side =
        CreateUi(root, "Equipment", RectTransform::LeftColumn(kMargin, kEquipmentWidth, kMargin));
    AddFrame(side, Look::raisedSlate);
    AddLabel(side, "Title", RectTransform::Pinned(RectPoint::upperCenter, {0, -16}, {400, 56}),
             Look::titleSize, TextAnchor::MiddleCenter, "装备", Look::highlightGold);
    // Indexed by slot number, so the order must follow the indexes of CharacterEquipmet. The array
    // takes its length from slotCount: with a larger count and no new caption, the last entries
    // would be null pointers.
    static constexpr std::array<const char*, CharacterEquipmet::slotCount> kCaptions{
        "主手", "副手", "头盔", "护甲", "手套", "鞋子"};
    for (int i = 0; i < CharacterEquipmet::slotCount; ++i) {
        // The remainder picks the column and the whole quotient the row. Slot 4 gets column 1 and
        // row 1: x = 40 + 180 = 220, y = -90 - 170 = -260.
        const Vector2 place{
            kFirstEquipmentSlot.x + kEquipmentSlotStep.x * static_cast<float>(i % 3),
            kFirstEquipmentSlot.y - kEquipmentSlotStep.y * static_cast<float>(i / 3)};
        AddEquipmentSlot(side, i, kCaptions[static_cast<std::size_t>(i)], place, hero, itemPanel);
    }
    // The same index reads kAttributeLines, so the panel may not have more labels than that array
    // has entries, which is two.
    for (std::size_t i = 0; i < panel.attributeText.size(); ++i) {
        const float x = kFirstEquipmentSlot.x + kAttributeColumnStep * static_cast<float>(i);
        panel.attributeText[i] = &AddLabel(side, "AttributeText" + std::to_string(i),
                                           RectTransform::TopLeft({x, -440}, {250, 250}),
                                           Look::listSize, TextAnchor::UpperLeft);
        AddLineHints(*panel.attributeText[i], kAttributeLines[i]);
    }
    platform::Button& autoEquip = AddButton(
        side, "AutoEquipBtn",
        RectTransform::Pinned(RectPoint::lowerCenter, {0, 24}, Layout::button), "一键装备");
    // The panel handles the press; the button itself goes back to Build, which passes it on to its
    // caller.
    Wire(autoEquip, panel, &BagPanel::OnAutoEquipClick);
    return autoEquip;
}

// A tab with its focus markers, which show the tab chosen, and the (never shown) new-item dot.
// Its handler clicks itself, as the screen also opens a tab without a sound.
platform::Button& AddTab(UiParts::ButtonRow& tabs, const std::string& name, const char* caption) {
    platform::Button& tab = tabs.Add(name, caption, UiParts::PressSound::Silent);
    // Both markers are named by BagPanel's constants, since the panel is given a pointer to the
    // tab but none to its markers.
    UiParts::AddChosenFill(tab, BagPanel::tabFocusName);
    UiParts::AddChosenBar(tab.gameObject(), BagPanel::iconFocusName);
    AddImage(CreateUi(tab.gameObject(), BagPanel::redDotName,
                      RectTransform::Pinned(RectPoint::upperRight, {-4, -4}, {18, 18})),
             Color::Red());
    return tab;
}

// Returns the tab row rather than the whole side, because the wardrobe later puts its own button
// into that row.
GameObject& BuildItems(GameObject& root, BagPanel& panel) {
    GameObject& side = CreateUi(
        root, "Items",
        RectTransform::Inset({kMargin + kEquipmentWidth + kMargin, kMargin, kMargin, kMargin}));
    GameObject& bar = CreateUi(side, "Tabs", RectTransform::TopRow(0, kTabBarHeight));
    UiParts::ButtonRow tabs(bar, Layout::bagTabs, TextAnchor::MiddleLeft, {});
    panel.tabWeapon_Btn = &AddTab(tabs, "TabWeapon", "武器");
    // The trailing true is bound to the handler and passed on at a press. The button is silent, so
    // the click has to come from the handler; calls from code can pass another value.
    Wire(*panel.tabWeapon_Btn, panel, &BagPanel::OnTabWeaponClick, true);
    panel.tabArmor_Btn = &AddTab(tabs, "TabArmor", "防具");
    Wire(*panel.tabArmor_Btn, panel, &BagPanel::OnTabArmorClick, true);
    panel.tabItem_Btn = &AddTab(tabs, "TabItem", "物品");
    Wire(*panel.tabItem_Btn, panel, &BagPanel::OnTabItemClick, true);
    // The right end of the bar is left to the wardrobe's button, which the wardrobe adds.
    panel.itemCount = &AddLabel(bar, "ItemCount",
                                RectTransform::Pinned(RectPoint::middleRight, {-540, 0}, {180, 56}),
                                Look::bodySize, TextAnchor::MiddleRight);
    // Offsets here count from the right edge of the row. The last 280 stay free, and the item
    // count ends at 540, so the button has to fit into the 260 between.
    Wire(AddButton(bar, "MultipleDecomposeBtn",
                   RectTransform::Pinned(RectPoint::middleRight, {-280, 0}, Layout::button),
                   "批量分解"),
         panel, &BagPanel::OnMultipleDecomposeClick);
    // The grid begins 88 + 16 = 104 below the side's top, clear of the tabs. Items put under this
    // parent are placed by its layout group, so they need no position of their own.
    panel.transformParent =
        &AddScrollGrid(side, RectTransform::Inset({0, 0, kTabBarHeight + 16, 0}));
    return bar;
}

void BuildDecomposePanel(GameObject& root, BagPanel& panel) {
    GameObject& window = AddDimmedWindow(root, "DecomposePanel", Layout::decomposeWindow);
    // The panel gets the dimming layer, the window's parent, so moving or hiding it takes the
    // whole dialog along.
    panel.decomposePanel = window.parent()->rectTransform();
    UiParts::AddWindowTitle(window, "批量分解", 20, 56, Look::titleSize);
    // Between the title and the buttons.
    const float side = Layout::windowPadding;
    // The title ends at 20 + 56 = 76, so a top inset of 112 leaves 36 below it; the 120 at the
    // bottom is for the buttons.
    panel.decomposeParent = &AddScrollGrid(window, RectTransform::Inset({side, side, 112, 120}));
    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::dialogButtons, kButtonsBottom);
    // The braces form an initializer list, which needs one common tuple type: a handler added here
    // must have the same signature as the others.
    for (const auto& [name, caption, handler] :
         {std::tuple{"AllSelectBtn", "全选", &BagPanel::OnAllSelectButtonClick},
          std::tuple{"DecomposeBtn", "分解", &BagPanel::OnDecomposeButtonClick},
          std::tuple{"CloseBtn", "关闭", &BagPanel::OnMultipleDecomposeCloseClick}}) {
        Wire(buttons.Add(name, caption), panel, handler);
    }
}

// The place is the line's upper left corner, measured from that of the parent. Without a text the
// line starts empty, for the panel to fill.
platform::Text& AddLine(GameObject& parent, const std::string& name, Vector2 place, float width,
                        Color color = Color::White(), const std::string& text = {}) {
    return AddLabel(parent, name, RectTransform::TopLeft(place, {width, kLineHeight}),
                    Look::bodySize, TextAnchor::MiddleLeft, text, color);
}

void BuildItemPanelHeader(GameObject& window, ItemPanel& panel) {
    // The background, the picture and the frame are stacked in that order, so the frame's rim lies
    // over the picture. The tile ends at x = 200, which leaves 30 before the texts at 230.
    GameObject& tile = CreateUi(window, "Tile", RectTransform::TopLeft({40, -40}, {160, 160}));
    panel.back = &AddImage(tile, Look::raisedSlate);
    GameObject& picture = CreateUi(tile, "Icon", RectTransform::Inset(18));
    panel.icon = &AddImage(picture, Color::White());
    panel.icon->preserveAspect = true;
    panel.frame = &AddImage(CreateUi(tile, "Frame", RectTransform::Stretch()), Color::White());
    // Kept as an object, not as a text, because its wording is fixed and the panel needs it just
    // to show or hide. It hangs 4 below the tile, outside its bounds, and ends at 244, above the
    // main attributes at 250.
    panel.isEquip =
        &AddLabel(tile, "IsEquip", RectTransform::BottomRow(-44, kLineHeight), Look::bodySize,
                  TextAnchor::MiddleCenter, "已装备", Look::highlightGold)
             .gameObject();
    panel.text_Name = &AddLabel(window, "Text_Name", RectTransform::TopLeft({230, -40}, {600, 56}),
                                Look::titleSize, TextAnchor::MiddleLeft, {}, Look::highlightGold);
    panel.quality = &AddLine(window, "Quality", {230, -104}, 300);
    panel.text_Count = &AddLine(window, "Text_Count", {540, -104}, 200);
    panel.powerCaption =
        &AddLine(window, "PowerCaption", {230, -154}, 100, Look::highlightGold, "战力")
             .gameObject();
    panel.power = &AddLine(window, "Power", {320, -154}, 200);
    panel.powerDifference = &AddLine(window, "PowerDifference", {540, -154}, 200);
}

void BuildItemPanelAttributes(GameObject& window, ItemPanel& panel) {
    for (std::size_t i = 0; i < panel.mainAttributes.size(); ++i) {
        panel.mainAttributes[i] = &AddLine(window, "MainAttribute" + std::to_string(i),
                                           {40 + 340 * static_cast<float>(i), -250}, 320);
    }
    // The random attributes have a parent of their own, so the panel can switch caption and pairs
    // off in one step. Places inside are relative to this group, not to the window.
    GameObject& group =
        CreateUi(window, "Attribute", RectTransform::TopLeft({40, -310}, {680, 200}));
    AddLine(group, "Caption", {0, 0}, 300, Look::highlightGold, "随机属性");
    for (std::size_t i = 0; i < panel.attributeType.size(); ++i) {
        // Two pairs a row. Pair 3 gets {340, -96} and its value stands 160 further right, at x =
        // 500. The second row ends 310 + 96 + 40 = 446 below the window's top; a third would run
        // into the decompose line, whose icon starts at 460.
        const Vector2 place{340 * static_cast<float>(i % 2), -48 - 48 * static_cast<float>(i / 2)};
        panel.attributeType[i] = &AddLine(group, "AttributeType" + std::to_string(i), place, 160);
        panel.attributeValue[i] =
            &AddLine(group, "AttributeValue" + std::to_string(i), {place.x + 160, place.y}, 160);
    }
    panel.attribute = &group;
    panel.decomposeCaption =
        &AddLine(window, "DecomposeCaption", {40, -470}, 160, Look::highlightGold, "分解可得")
             .gameObject();
    // Starts 10 higher than the texts beside it, as it is 20 taller: both are centred 490 below
    // the window's top.
    panel.decompose_Icon =
        &AddImage(CreateUi(window, "Decompose_Icon", RectTransform::TopLeft({210, -460}, {60, 60})),
                  Color::White());
    panel.decompose_Icon->preserveAspect = true;
    panel.decompose_Count = &AddLine(window, "Decompose_Count", {280, -470}, 160);
}

ItemPanel& BuildItemPanel(GameObject& root, CharacterEquipmet& hero) {
    GameObject& window = AddDimmedWindow(root, "ItemPanel", Layout::itemWindow);
    GameObject& layer = *window.parent();
    // The tag goes on the layer that carries the ItemPanel, so a search by tag lands on the
    // component's own object.
    layer.tag = SceneTags::itemPanel;
    auto& panel = layer.AddComponent<ItemPanel>();
    panel.characterEquipmet = &hero;
    BuildItemPanelHeader(window, panel);
    BuildItemPanelAttributes(window, panel);
    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::itemButtons, kButtonsBottom);
    panel.use_Btn = &buttons.Add("UseBtn", "装备");
    // The caption is kept apart from the button so that the panel can reword it; "装备" is just the
    // starting text.
    panel.useButton_Text = &ButtonCaption(*panel.use_Btn);
    Wire(*panel.use_Btn, panel, &ItemPanel::OnUseClick);
    // The panel supplies the reason for a refusal through this method, so the rule and its
    // explanation stay in ItemPanel.
    UiParts::ExplainRefusal(*panel.use_Btn, panel, &ItemPanel::UseRefusal);
    panel.decompose_Btn = &buttons.Add("DecomposeBtn", "分解");
    Wire(*panel.decompose_Btn, panel, &ItemPanel::OnDecomposeClick);
    UiParts::ExplainRefusal(*panel.decompose_Btn, panel, &ItemPanel::DecomposeRefusal);
    Wire(buttons.Add("CloseBtn", "关闭"), panel, &ItemPanel::OnItemPanelCloseClick);
    return panel;
}

}  // namespace

// The order of calls matters: BuildEquipment needs the finished item panel, and the decompose
// panel comes after the two columns so that it covers them. BagPanel is added before its parts
// exist, so its fields are complete only when this returns.
BagScreen::Parts BagScreen::Build(GameObject& screenArea, CharacterEquipmet& hero) {
    GameObject& root = CreateUi(screenArea, "BagPanel", RectTransform::Stretch());
    AddImage(root, Look::slate, true);
    auto& panel = root.AddComponent<BagPanel>();
    panel.characterEquipmet = &hero;
    ItemPanel& itemPanel = BuildItemPanel(root, hero);
    GameObject& toolBar = BuildItems(root, panel);
    platform::Button& autoEquip = BuildEquipment(root, hero, itemPanel, panel);
    BuildDecomposePanel(root, panel);
    // The item panel opens over everything of the bag, also from the equipment slots.
    itemPanel.gameObject().SetAsLastSibling();
    return {panel, toolBar, autoEquip};
}
