#include "Scenes/OfflineScreen.h"

#include <exception>
#include <memory>
#include <string>

#include "Scenes/NotificationLayer.h"
#include "Scenes/UiParts.h"
#include "Services/GameServices.h"
#include "Static/Look.h"
#include "UI/OfflinePanel.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;
using UiParts::AddLabel;
using UiParts::CreateUi;

constexpr Vector2 kWindowSize{1240, 860};
constexpr Vector2 kButtonSize{320, 84};
constexpr Vector2 kSlotCell{112, 112};
constexpr float kRowWidth = -80;  // the window's width less the margins

// A row across the window, `top` reference pixels below its upper edge.
RectTransform Row(float top, float height) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {kRowWidth, height}};
}

RectTransform FromBottom(Vector2 position, Vector2 size) {
    return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, position, size};
}

// One currency: its name over its amount; returns the amount.
platform::Text& AddCurrency(GameObject& row, const std::string& name, const std::string& caption,
                            float centreX) {
    GameObject& cell = CreateUi(row, name, UiParts::Centred({centreX, 0}, {340, 96}));
    AddLabel(cell, "Caption", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}}, Look::bodySize,
             TextAnchor::MiddleCenter, caption, Look::notLearnedGrey);
    return AddLabel(cell, "Value", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 52}}, Look::buttonSize,
                    TextAnchor::MiddleCenter, "0", Look::highlightGold);
}

// A captioned strip of reward slots.
GameObject& AddSlotStrip(GameObject& window, const std::string& name, const std::string& caption,
                         float top) {
    AddLabel(window, name + "Caption", Row(top, 40), Look::bodySize, TextAnchor::MiddleLeft,
             caption, Look::learnedYellow);
    GameObject& strip = CreateUi(window, name, Row(top + 44, kSlotCell.y));
    auto& grid = strip.AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = kSlotCell;
    grid.spacing = {14, 14};
    return strip;
}

// The run's one video service, kept alive with the services it belongs to.
std::shared_ptr<platform::RewardVideoService> SharedVideoService() {
    try {
        const auto services = GameServices::Get();
        return {services, services->rewardVideo.get()};
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Rewarded videos are off: ") + error.what());
        return nullptr;
    }
}

}  // namespace

OfflinePanel& OfflineScreen::Build(GameObject& uiCanvas) {
    GameObject& root = CreateUi(uiCanvas, kPanel, RectTransform::Stretch());
    auto& layer = root.AddComponent<platform::Canvas>();
    layer.overrideSorting = true;
    // Over every screen, under the notifications (a full bag warns over it).
    layer.sortingOrder = NotificationLayer::sortingOrder - 1;
    UiParts::AddImage(root, Look::dimming, true);
    auto& panel = root.AddComponent<OfflinePanel>();

    GameObject& window = CreateUi(root, kWindow, UiParts::Centred({0, 0}, kWindowSize));
    UiParts::AddFrame(window, Look::slate);
    AddLabel(window, "Title", Row(28, 56), Look::titleSize, TextAnchor::MiddleCenter, "离线收益",
             Look::highlightGold);
    panel.lastOnlineTime =
        &AddLabel(window, "LastOnlineTime", Row(100, 40), Look::bodySize, TextAnchor::MiddleCenter);
    panel.totalOfflineTime = &AddLabel(window, "TotalOfflineTime", Row(146, 40), Look::bodySize,
                                       TextAnchor::MiddleCenter);
    panel.notice = &AddLabel(window, "Notice", Row(192, 40), Look::bodySize,
                             TextAnchor::MiddleCenter, "", Look::highlightGold);
    panel.notice->gameObject().SetActive(false);

    GameObject& currencies = CreateUi(window, "Currencies", Row(244, 100));
    panel.professionExp = &AddCurrency(currencies, "ProfessionExp", "职业经验", -380);
    panel.skillExp = &AddCurrency(currencies, "SkillExp", "技能经验", 0);
    panel.coin = &AddCurrency(currencies, "Coin", "金币", 380);
    panel.itemParent = &AddSlotStrip(window, "ItemParent", "物品", 360);
    panel.appearanceParent = &AddSlotStrip(window, "AppearanceParent", "外观", 530);

    panel.getButton =
        &UiParts::AddButton(window, kGetButton, FromBottom({-220, 60}, kButtonSize), "领取");
    panel.getButton->AddListener([owner = platform::Ref<OfflinePanel>(panel)] {
        if (owner) {
            owner->OnCloseClick();
        }
    });
    panel.adButton =
        &UiParts::AddButton(window, kAdButton, FromBottom({220, 60}, kButtonSize), kAdCaption);
    panel.adButton->AddListener([owner = platform::Ref<OfflinePanel>(panel)] {
        if (owner) {
            owner->OnAdRewardClick();
        }
    });
    panel.btn_Text = panel.adButton->gameObject().Find("Text")->GetComponent<platform::Text>();
    panel.adCount = &AddLabel(window, "AdCount", FromBottom({220, 150}, {kButtonSize.x, 40}),
                              Look::bodySize, TextAnchor::MiddleCenter);
    panel.infoText = &AddLabel(window, "InfoText", FromBottom({0, 14}, {1160, 32}), 20,
                               TextAnchor::MiddleCenter, "", Look::notLearnedGrey);
    panel.rewardVideoService = SharedVideoService();
    return panel;
}
