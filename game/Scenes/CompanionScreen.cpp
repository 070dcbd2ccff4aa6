/*
 * Builds the companion screen as a tree of UI objects and gives the panel component pointers to
 * the parts it works with. Build makes an inactive root with a CompanionPanel on it, lets the
 * party, the card list, the choice hint and the information window each register their parts with
 * that panel, and only then activates the root. Presses travel the other way: Wire ties a button
 * to a handler of the panel, or a card's button to the slot on that card. The card grid starts
 * empty, and RegisterPrefabs offers BuildCard as the template for what goes into it.
 */
#include "Scenes/CompanionScreen.h"

#include <string>
#include <string_view>

#include "Character/HeadPortrait.h"
#include "Companion/CompanionPanel.h"
#include "Companion/CompanionSlot.h"
#include "Scenes/UiParts.h"
#include "Static/CountNames.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteView.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectPoint;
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

constexpr Vector2 kCardSpacing{18, 24};
constexpr int kCardsPerRow = 4;
constexpr float kCardPadding = 12;  // the level line from the card's sides
constexpr float kMargin = 20;       // the party and its places from the screen's edges
constexpr float kPlaceWidth = 310;
// The title row ends at 12 + 56 = 68, which leaves 14 above the places. BuildPlace and the
// layout's padding in BuildParty both use this value, so they move together.
constexpr float kPlacesTop = 82;  // under the party's title
constexpr float kPlaceNumberBottom = 16;
constexpr float kPlaceNumberHeight = 44;
constexpr float kPlacesBottom = 10;
constexpr float kTextMargin = 16;  // a title or line from its column's sides
// The figure's rectangle shows this much of the world upright: a whole rig with room above.
constexpr float kFigureUnitsHigh = 2.4f;
constexpr float kButtonsBottom = 22;

// A line across the top of a column or place, `top` below its upper edge.
RectTransform TopLine(float top, float height) {
    return RectTransform::TopRow(top, height, kTextMargin);
}

// The face layers in the rig's drawing order, each an image over the whole face frame.
Image& AddFaceLayer(GameObject& face, const std::string& name) {
    // Clear until a picture is set. Each layer stretches over the same frame and keeps its
    // picture's proportions, so layers drawn on the same canvas size stay in register.
    auto& image = AddImage(CreateUi(face, name, RectTransform::Stretch()), Color::Clear());
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// HeadPortrait::Build decides which layers there are and in what order; the callback only makes an
// image for each name it is given. The name arrives as a string_view, which does not convert to
// std::string by itself, hence the explicit copy.
void AddFace(GameObject& face, const HeadPortrait::Face& images) {
    HeadPortrait::Build(images, [&](std::string_view layer) -> Image& {
        return AddFaceLayer(face, std::string(layer));
    });
}

// The template of one companion card. The slot's text pointers are set while the root is inactive,
// and the card is handed back active.
GameObject& BuildCard(Scene& scene, GameObject* parent) {
    GameObject& root = UiParts::CreateUiRoot(scene, "CompanionSlot", parent,
                                             RectTransform::Centred({}, Layout::companionCard));
    // Inactive while it is put together, so that the card wakes with its parts in place.
    root.SetActive(false);
    AddImage(root, Color::Clear(), true);
    auto& button = UiParts::MakeButton(root);
    // The root's own image is clear, so the visible surface is this fill, and the button is
    // pointed at it to show its state.
    GameObject& fill = AddFrame(root, Look::raisedSlate);
    button.targetGraphic = fill.GetComponent<Image>();
    auto& slot = root.AddComponent<CompanionSlot>();
    Wire(button, slot, &CompanionSlot::OnComPanionSlotClick);
    // The face hangs 14 below the card's top and is 140 high, so it ends at 154, just above the
    // name row that starts at 158.
    GameObject& face =
        CreateUi(root, "Face", RectTransform::Pinned(RectPoint::upperCenter, {0, -14}, {140, 140}));
    AddImage(face, Look::slate).raycastTarget = false;
    AddFace(face, HeadPortrait::FaceOf(slot));
    slot.companionName =
        &AddLabel(root, "CompanionName", RectTransform::TopRow(158, 36, 8), Look::bodySize,
                  TextAnchor::MiddleCenter, {}, Look::learnedYellow);
    // The level line: its caption in the left half, the level in the right.
    constexpr float half = Layout::companionCard.x / 2;
    AddLabel(root, "LevelCaption",
             RectTransform::BottomRow(6, 36, kCardPadding, half - kCardPadding), Look::bodySize,
             TextAnchor::MiddleLeft, "等级", Look::highlightGold);
    slot.level = &AddLabel(root, "Level", RectTransform::BottomRow(6, 36, half, kCardPadding),
                           Look::bodySize, TextAnchor::MiddleRight);
    root.SetActive(true);
    return root;
}

// A party place: the add sign while it is empty, else the figure with its lines and the
// remove button.
GameObject& BuildPlace(GameObject& party, CompanionPanel& panel, std::size_t place) {
    // Places are counted from 0 in code and from 1 on screen: place 0 becomes "Place1" and reads
    // 1号位. The same index selects the entry in each of the panel's lists below, so one place's
    // parts stay together.
    const std::string number = std::to_string(place + 1);
    GameObject& frame =
        CreateUi(party, "Place" + number,
                 RectTransform::LeftColumn(0, kPlaceWidth, kPlacesTop, kPlacesBottom));
    GameObject& fill = AddFrame(frame, Look::raisedSlate);

    // The figure and the add button further down share the same fill, and both are built for every
    // place. The panel gets them through figure_List and Add_List, so that it can show one or the
    // other.
    GameObject& figure = CreateUi(fill, "Figure", RectTransform::Stretch());
    panel.figure_List[place] = &figure;
    // The two lines stack without a gap: the level covers 20 to 64 from the top and the name 64 to
    // 112. The body below starts at 120, so a taller line needs a larger inset there.
    panel.level_List[place] = &AddLabel(figure, "LevelLine", TopLine(20, 44), Look::bodySize,
                                        TextAnchor::MiddleCenter, {}, Look::highlightGold);
    panel.name_List[place] = &AddLabel(figure, "NameLine", TopLine(64, 48), Look::titleSize,
                                       TextAnchor::MiddleCenter, {}, Look::learnedYellow);
    // Between the name and the remove button.
    GameObject& body = CreateUi(figure, "Body", RectTransform::Inset({0, 0, 120, 100}));
    AddImage(body, Color::Clear(), true);
    // An empty place makes no sound: the handler clicks only for a companion.
    Wire(UiParts::MakeButton(body, UiParts::PressSound::Silent), panel,
         &CompanionPanel::OnEquipedCompanionClick, static_cast<std::int32_t>(place));
    // The rig is a child of the view that carries the SpriteView, whose scale and origin place it
    // inside the body's rectangle.
    GameObject& view = CreateUi(body, "View", RectTransform::Stretch());
    auto& sprites = view.AddComponent<platform::SpriteView>();
    sprites.unitsHigh = kFigureUnitsHigh;
    sprites.origin = {0.5f, 0.04f};
    panel.character_List[place] =
        &view.CreateChild("Character").AddComponent<platform::CharacterRig>();
    // Removing and adding pass the place counted from 1, unlike the press on the body, which
    // passes it from 0. For the first place the body sends 0 and these two buttons send 1, so the
    // handlers' arguments must not be mixed up.
    Wire(AddButton(figure, "RemoveBtn",
                   RectTransform::Pinned(RectPoint::lowerCenter, {0, 18}, Layout::removeButton),
                   number + "号位下阵"),
         panel, &CompanionPanel::OnCompanionRemoveClick, static_cast<std::int32_t>(place + 1));

    // A square of 310 - 60 = 250, centred in the place.
    platform::Button& add = AddButton(
        fill, "AddBtn", RectTransform::Centred({0, 0}, {kPlaceWidth - 60, kPlaceWidth - 60}), "+");
    // The sign above the place's number, so that a larger text size keeps them apart.
    auto& sign = *add.gameObject().GetComponentInChildren<platform::Text>(true);
    sign.fontSize = Look::signSize;
    *sign.gameObject().rectTransform() =
        RectTransform::Inset({0, 0, 0, kPlaceNumberBottom + kPlaceNumberHeight});
    // The number takes the strip from 16 to 60 above the button's bottom edge. The sign's inset of
    // 16 + 44 = 60 ends exactly there, leaving it the upper 190 of the 250.
    AddLabel(add.gameObject(), "Place",
             RectTransform::BottomRow(kPlaceNumberBottom, kPlaceNumberHeight), Look::bodySize,
             TextAnchor::MiddleCenter, number + "号位", Look::highlightGold);
    Wire(add, panel, &CompanionPanel::OnCompanionAddClick, static_cast<std::int32_t>(place + 1));
    panel.Add_List[place] = &add.gameObject();
    return frame;
}

void BuildParty(GameObject& root, CompanionPanel& panel) {
    // Each place brings its own width and one margin, and one more margin closes the row. Three
    // places would give 3 * (310 + 20) + 20 = 1010.
    const float width = CompanionPanel::partySize * (kPlaceWidth + kMargin) + kMargin;
    GameObject& party = CreateUi(root, "Party", RectTransform::LeftColumn(kMargin, width));
    AddLabel(party, "Title", TopLine(12, 56), Look::titleSize, TextAnchor::MiddleCenter, "出战伙伴",
             Look::highlightGold);
    auto& places = party.AddComponent<platform::HorizontalLayoutGroup>();
    places.spacing = kMargin;
    places.padding = {kMargin, 0, kPlacesTop, 0};
    for (std::size_t place = 0; place < CompanionPanel::partySize; ++place) {
        // BuildPlace puts each place at the left edge, so they lie on top of one another until
        // Arrange spreads them. It therefore runs after the loop, once every place is a member.
        // The title is not a member and keeps its own position.
        places.members.emplace_back(&BuildPlace(party, panel, place));
    }
    places.Arrange();
}

void BuildCards(GameObject& root, CompanionPanel& panel) {
    GameObject& list = CreateUi(root, "Companions", RectTransform::RightColumn(30, 830));
    AddLabel(list, "Title", TopLine(12, 56), Look::titleSize, TextAnchor::MiddleCenter, "伙伴列表",
             Look::highlightGold);
    // The inset of 84 clears the title, which ends at 68.
    GameObject& cards = CreateUi(list, "Cards", RectTransform::Inset({0, 0, 84, 16}));
    auto& grid = cards.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::companionCard;
    grid.spacing = kCardSpacing;
    grid.constraintCount = kCardsPerRow;
    grid.childAlignment = TextAnchor::UpperCenter;
    // The grid has no cards yet; the panel gets it as the parent to put them under.
    panel.transformParent = &cards;
}

// Shown while a party place waits for a card: the party dims and a hint points at the cards.
void BuildChoiceHint(GameObject& root, CompanionPanel& panel) {
    GameObject& dim = CreateUi(root, "ScreenDim", RectTransform::Stretch());
    // The width is a fixed number, equal to the party's for three places. It does not follow
    // partySize, kPlaceWidth or kMargin, so a change to any of them has to be repeated here.
    GameObject& shade = CreateUi(dim, "Shade", RectTransform::LeftColumn(kMargin, 1010));
    AddImage(shade, Look::dimming).raycastTarget = false;
    AddLabel(shade, "Hint", RectTransform::Centred({0, 0}, {900, 80}), Look::titleSize,
             TextAnchor::MiddleCenter, "请在右侧选择上阵的伙伴", Look::highlightGold)
        .raycastTarget = false;
    panel.screenDim = &dim;
}

// `x` is the cell's centre measured from the middle of the row. The returned text is the number
// alone; the hint goes on its parent, the cell, so that it belongs to the caption as well.
platform::Text& AddCost(GameObject& row, const std::string& name, CountType kind, float x) {
    platform::Text& value =
        UiParts::AddValueCell(row, name + "Cost", RectTransform::Centred({x, 0}, {300, 56}),
                              CountNames::Name(kind), 140, name);
    UiParts::AddHint(*value.gameObject().parent(), CountNames::Hint(kind));
    return value;
}

void BuildInfoFace(GameObject& window, CompanionPanel& panel) {
    GameObject& face = CreateUi(window, "Face", RectTransform::TopLeft({48, -40}, {300, 300}));
    AddImage(face, Look::raisedSlate);
    AddFace(face, panel.InfoFace());
    GameObject& badge = CreateUi(face, "LevelBadge",
                                 RectTransform::Pinned(RectPoint::lowerRight, {-8, 8}, {84, 52}));
    AddImage(badge, Look::slate);
    // The indices of infoPanelText are fixed by position: 0 is the name text, 1 the level on the
    // badge and 2 the attributes set in BuildInfoNumbers. Whoever writes to them must keep to the
    // same numbering.
    panel.infoPanelText[1] = &AddLabel(badge, "Level", RectTransform::Stretch(), Look::titleSize,
                                       TextAnchor::MiddleCenter, {}, Look::highlightGold);
    panel.infoPanelText[0] =
        &AddLabel(window, "NameText", RectTransform::TopLeft({48, -360}, {300, 150}),
                  Look::bodySize, TextAnchor::UpperLeft);
}

void BuildInfoNumbers(GameObject& window, CompanionPanel& panel) {
    AddLabel(window, "AttributeCaption", RectTransform::TopLeft({400, -40}, {320, 52}),
             Look::titleSize, TextAnchor::MiddleLeft, "属性", Look::highlightGold);
    panel.infoPanelText[2] =
        &AddLabel(window, "AttributeText", RectTransform::TopLeft({400, -96}, {360, 400}),
                  Look::bodySize, TextAnchor::UpperLeft);
    AddLabel(window, "UpgradeCaption", RectTransform::TopLeft({800, -40}, {440, 52}),
             Look::titleSize, TextAnchor::MiddleLeft, "每级提升", Look::highlightGold);
    // One text per entry of upgradeText, each 230 wide and starting where the last ends: column 0
    // at 800, column 1 at 1030.
    for (std::size_t column = 0; column < panel.upgradeText.size(); ++column) {
        const float x = 800 + 230 * static_cast<float>(column);
        panel.upgradeText[column] = &AddLabel(window, "UpgradeText" + std::to_string(column),
                                              RectTransform::TopLeft({x, -96}, {230, 400}),
                                              Look::bodySize, TextAnchor::UpperLeft);
    }
}

void BuildInfoPanel(GameObject& root, CompanionPanel& panel) {
    GameObject& layer = CreateUi(root, "CompanionInfoPanel", RectTransform::Stretch());
    // The contents go into the child named "Fill", while the panel keeps the whole layer, so
    // hiding the layer takes the window and everything in it along. Find's result is used
    // unchecked, so the name has to match the one AddModalWindow gives.
    GameObject& window = *UiParts::AddModalWindow(layer, Layout::companionWindow).Find("Fill");
    panel.companionInfoPanel = layer.rectTransform();
    BuildInfoFace(window, panel);
    BuildInfoNumbers(window, panel);

    GameObject& costs = CreateUi(window, "Costs", RectTransform::BottomRow(136, 60));
    AddLabel(costs, "Caption", RectTransform::LeftColumn(48, 200), Look::bodySize,
             TextAnchor::MiddleLeft, "升级消耗", Look::highlightGold);
    // The cells are 300 wide with centres 320 apart, which leaves gaps of 20: they cover -340 to
    // -40, -20 to 280 and 300 to 600 from the row's middle.
    panel.upgradeExp = &AddCost(costs, "UpgradeExp", CountType::professionExp, -190);
    panel.upgradeSkillExp = &AddCost(costs, "UpgradeSkillExp", CountType::skillExp, 130);
    panel.upgradeCoin = &AddCost(costs, "UpgradeCoin", CountType::coin, 450);

    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::companionButtons, kButtonsBottom);
    // The panel keeps the upgrade button, unlike the other two, and the same button is also tied
    // to UpgradeRefusal.
    panel.upgradeButton = &buttons.Add("UpgradeBtn", "升级");
    Wire(*panel.upgradeButton, panel, &CompanionPanel::OnCompanionUpgradeClick);
    UiParts::ExplainRefusal(*panel.upgradeButton, panel, &CompanionPanel::UpgradeRefusal);
    Wire(buttons.Add("ResetBtn", "重置"), panel, &CompanionPanel::OnCompanionResetClick);
    Wire(buttons.Add("CloseBtn", "关闭"), panel, &CompanionPanel::OnCompanionInfoPanelCloseClick);
}

}  // namespace

CompanionPanel& CompanionScreen::Build(GameObject& screenArea) {
    GameObject& root = CreateUi(screenArea, "CompanionPanel", RectTransform::Stretch());
    root.tag = CompanionPanel::tag;
    // Inactive while it is put together, so that the panel wakes with its parts in place.
    root.SetActive(false);
    AddImage(root, Look::slate, true);
    // The panel has to exist before the four builders run, as each of them writes into its fields.
    auto& panel = root.AddComponent<CompanionPanel>();
    BuildParty(root, panel);
    BuildCards(root, panel);
    BuildChoiceHint(root, panel);
    BuildInfoPanel(root, panel);
    root.SetActive(true);
    return panel;
}

// Has to run before a card is first asked for under slotPrefab, the name BuildCard is registered
// with.
void CompanionScreen::RegisterPrefabs() {
    platform::Resources::RegisterPrefab(CompanionPanel::slotPrefab, BuildCard);
}
