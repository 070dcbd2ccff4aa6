#include "platform/sdk/LoginPanel.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/sdk/ServiceCanvas.h"
#include "platform/ui/Button.h"

namespace platform {

namespace {

constexpr float kWindowWidth = 720;
constexpr float kTop = 150;  // window space above the first row
constexpr float kRowHeight = 96;
constexpr float kRowGap = 20;
constexpr float kBottom = 40;
constexpr Vector2 kRowSize{560, kRowHeight};

// Rows are stacked from the window's top edge.
RectTransform Row(int index) {
    return RectTransform::Pinned(RectPoint::upperCenter,
                                 {0, -(kTop + static_cast<float>(index) * (kRowHeight + kRowGap))},
                                 kRowSize);
}

}  // namespace

LoginPanel& LoginPanel::Build(Scene& scene, const std::vector<StoredAccount>& accounts,
                              std::function<void(const Choice&)> onChoice) {
    GameObject& root =
        ServiceCanvas::AddBlockingLayer(ServiceCanvas::In(scene), kName, ServiceCanvas::kDimming);
    auto& panel = root.AddComponent<LoginPanel>();
    panel.onChoice_ = std::move(onChoice);
    const Ref<LoginPanel> owner = panel;
    const auto choose = [owner](Choice choice) {
        return [owner, choice = std::move(choice)] {
            if (owner) {
                owner->Choose(choice);
            }
        };
    };

    const int rows = static_cast<int>(accounts.size()) + 2;
    const float height = kTop + rows * (kRowHeight + kRowGap) - kRowGap + kBottom;
    GameObject& window = ServiceCanvas::AddBox(
        root, "Window", RectTransform::Centred({}, {kWindowWidth, height}), ServiceCanvas::kWindow);
    ServiceCanvas::AddLabel(window, "Title", RectTransform::TopRow(30, 56, 30),
                            ServiceCanvas::kTitleSize, TextAnchor::MiddleCenter, "账号登录",
                            ServiceCanvas::kInk);
    int row = 0;
    ServiceCanvas::AddButton(window, kGuestButton, Row(row++), "游客登录", ServiceCanvas::kAccent,
                             Color::White())
        .AddListener(choose({Choice::Kind::Guest, {}}));
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        ServiceCanvas::AddButton(window, kAccountButton + std::to_string(i), Row(row++),
                                 accounts[i].name, ServiceCanvas::kQuiet, ServiceCanvas::kInk)
            .AddListener(choose({Choice::Kind::Account, accounts[i].unionid}));
    }
    ServiceCanvas::AddButton(window, kCancelButton, Row(row), "取消", ServiceCanvas::kQuiet,
                             ServiceCanvas::kInk)
        .AddListener(choose({Choice::Kind::Cancel, {}}));
    return panel;
}

void LoginPanel::Choose(const Choice& choice) {
    // The answer must be given before OnDestroy runs, or its cancel would replace the player's
    // choice.
    Destroy(gameObject());
    Answer(choice);
}

void LoginPanel::Answer(const Choice& choice) {
    // The handler is taken out before it is called, so a further answer, even one made during the
    // call, finds none.
    if (const auto onChoice = std::exchange(onChoice_, nullptr)) {
        onChoice(choice);
    }
}

void LoginPanel::OnDestroy() {
    Answer({Choice::Kind::Cancel, {}});
}

}  // namespace platform
