/*
 * Builds the window that shows what a player earned while away, and fills the fields of its
 * OfflinePanel. Build lays the parts out from top to bottom at fixed offsets: times, notice,
 * currencies, two strips of reward slots, then the buttons with their count and info line. The
 * amounts and slots start out empty or at zero, for the panel to fill. Presses go back to the
 * panel, which also gets the video service, or null when the services cannot be had.
 */
#include "Scenes/OfflineScreen.h"

#include <exception>
#include <memory>
#include <string>

#include "Scenes/NotificationLayer.h"
#include "Scenes/UiParts.h"
#include "Services/GameServices.h"
#include "Static/CountNames.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "UI/OfflinePanel.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"

namespace {

using platform::GameObject;
using platform::RectPoint;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddLabel;
using UiParts::CreateUi;

constexpr float kSideMargin = 40;
constexpr Vector2 kCurrencyCell{340, 96};
// The cells' centres are 380 apart and the cells 340 wide, which leaves gaps of 40; the three
// together span 2 * (380 + 170) = 1100.
constexpr float kCurrencyX = 380;
constexpr float kButtonsBottom = 60;
constexpr float kCountBottom = 150;  // just above the buttons
// The info line is 32 high, so it ends at 14 + 32 = 46, clear of the buttons that start at 60.
constexpr float kInfoBottom = 14;    // below them

// A row across the window, `top` reference pixels below its upper edge.
RectTransform Row(float top, float height) {
    return RectTransform::TopRow(top, height, kSideMargin);
}

// Measured upwards from the middle of the window's lower edge, so these parts keep their distance
// from the buttons if the window's height changes.
RectTransform FromBottom(Vector2 position, Vector2 size) {
    return RectTransform::Pinned(RectPoint::lowerCenter, position, size);
}

// One currency: its name over its amount; returns the amount.
platform::Text& AddCurrency(GameObject& row, const std::string& name, CountType kind,
                            float centreX) {
    // Caption and hint both follow from the kind; the name only labels the object. The lines take
    // 40 + 52 of the cell's 96, leaving 4 between them.
    GameObject& cell = CreateUi(row, name, RectTransform::Centred({centreX, 0}, kCurrencyCell));
    UiParts::AddHint(cell, CountNames::Hint(kind));
    AddLabel(cell, "Caption", RectTransform::TopRow(0, 40), Look::bodySize,
             TextAnchor::MiddleCenter, CountNames::Name(kind), Look::notLearnedGrey);
    return AddLabel(cell, "Value", RectTransform::BottomRow(0, 52), Look::buttonSize,
                    TextAnchor::MiddleCenter, "0", Look::highlightGold);
}

// A captioned strip of reward slots, with room under them for the number of pieces.
GameObject& AddSlotStrip(GameObject& window, const std::string& name, const std::string& caption,
                         float top) {
    AddLabel(window, name + "Caption", Row(top, 40), Look::bodySize, TextAnchor::MiddleLeft,
             caption, Look::learnedYellow);
    // The strip starts 44 below its caption's top, 4 after the caption ends, and is one slot high;
    // the counts hang below it.
    GameObject& strip = CreateUi(window, name, Row(top + 44, Layout::itemSlot.y));
    auto& grid = strip.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Layout::itemSlot;
    // The vertical gap also holds the count, so a second row of slots would not cover the numbers
    // of the first.
    grid.spacing = {Layout::slotSpacing, Layout::slotSpacing + Layout::rewardCountHeight};
    return strip;
}

// The run's one video service, kept alive with the services it belongs to.
std::shared_ptr<platform::RewardVideoService> SharedVideoService() {
    try {
        const auto services = GameServices::Get();
        // This shared_ptr points at the video service but shares ownership of the whole services
        // object, so the service cannot be destroyed while the panel holds it.
        return {services, services->rewardVideo.get()};
    } catch (const std::exception& error) {
        // A failure here costs only the videos: it is logged, and the window is still built with a
        // null service.
        platform::Log::Error(std::string("Rewarded videos are off: ") + error.what());
        return nullptr;
    }
}

}  // namespace

OfflinePanel& OfflineScreen::Build(GameObject& uiCanvas) {
    GameObject& root = CreateUi(uiCanvas, kPanel, RectTransform::Stretch());
    // A canvas with its own sorting order, 100 - 1 = 99, so its place among the children of
    // uiCanvas does not decide what covers it.
    auto& layer = root.AddComponent<platform::Canvas>();
    layer.overrideSorting = true;
    // Over every screen, under the notifications (a full bag warns over it).
    layer.sortingOrder = NotificationLayer::sortingOrder - 1;
    GameObject& window = UiParts::AddModalWindow(root, Layout::offlineWindow);
    auto& panel = root.AddComponent<OfflinePanel>();
    UiParts::AddWindowTitle(window, "离线收益", 28, 56, Look::titleSize);
    panel.lastOnlineTime =
        &AddLabel(window, "LastOnlineTime", Row(100, 40), Look::bodySize, TextAnchor::MiddleCenter);
    panel.totalOfflineTime = &AddLabel(window, "TotalOfflineTime", Row(146, 40), Look::bodySize,
                                       TextAnchor::MiddleCenter);
    panel.notice = &AddLabel(window, "Notice", Row(192, 40), Look::bodySize,
                             TextAnchor::MiddleCenter, "", Look::highlightGold);
    // Starts empty and hidden; its row from 192 to 232 stays reserved, so showing it moves nothing
    // else.
    panel.notice->gameObject().SetActive(false);

    GameObject& currencies = CreateUi(window, "Currencies", Row(244, 100));
    panel.professionExp =
        &AddCurrency(currencies, "ProfessionExp", CountType::professionExp, -kCurrencyX);
    panel.skillExp = &AddCurrency(currencies, "SkillExp", CountType::skillExp, 0);
    panel.coin = &AddCurrency(currencies, "Coin", CountType::coin, kCurrencyX);
    panel.itemParent = &AddSlotStrip(window, "ItemParent", "物品", 360);
    // The first strip starts at 360 + 44 = 404, so its slots and their counts have 580 - 404 = 176
    // before this caption.
    panel.appearanceParent = &AddSlotStrip(window, "AppearanceParent", "外观", 580);

    UiParts::ButtonRow buttons =
        UiParts::ButtonRow::AlongBottom(window, Layout::offlineButtons, kButtonsBottom);
    panel.getButton = &buttons.Add(kGetButton, "领取");
    // The listener keeps a Ref and tests it on each press, so a press without a live panel does
    // nothing.
    panel.getButton->AddListener([owner = platform::Ref<OfflinePanel>(panel)] {
        if (owner) {
            owner->OnCloseClick();
        }
    });
    panel.adButton = &buttons.Add(kAdButton, kAdCaption);
    panel.adButton->AddListener([owner = platform::Ref<OfflinePanel>(panel)] {
        if (owner) {
            owner->OnAdRewardClick();
        }
    });
    UiParts::ExplainRefusal(*panel.getButton, panel, &OfflinePanel::GetRefusal);
    UiParts::ExplainRefusal(*panel.adButton, panel, &OfflinePanel::AdRefusal);
    // Found by the child's name, which must stay the one UiParts gives a button's caption.
    panel.btn_Text = panel.adButton->gameObject().Child("Text").GetComponent<platform::Text>();
    // Over the second button: the middle of the row and a half button and gap to its right.
    const Layout::ButtonRow& row = Layout::offlineButtons;
    // Relies on the ad button being added second. With buttons 300 wide and a gap of 40, its
    // centre would lie (300 + 40) / 2 = 170 right of the middle.
    panel.adCount =
        &AddLabel(window, "AdCount",
                  FromBottom({(row.button.x + row.spacing) / 2, kCountBottom}, {row.button.x, 40}),
                  Look::bodySize, TextAnchor::MiddleCenter);
    panel.infoText = &AddLabel(window, "InfoText", FromBottom({0, kInfoBottom}, {1160, 32}),
                               Look::smallSize, TextAnchor::MiddleCenter, "", Look::notLearnedGrey);
    panel.rewardVideoService = SharedVideoService();
    return panel;
}
