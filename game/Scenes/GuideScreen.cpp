#include "Scenes/GuideScreen.h"

#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "Static/Look.h"
#include "UI/NewPlayerGuide.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using UiParts::AddImage;
using UiParts::CreateUi;

// Thicker than a window's edge and brighter, so the button it rings stands out.
constexpr float kFrameWidth = 4;
constexpr float kPadding = 12;
// Above and below the hint's two lines.
constexpr float kLinePadding = 4;
// A small caption, so that the hint beside it has room to grow with the text size.
constexpr platform::Vector2 kSkip{88, 52};

GameObject& BuildFrame(GameObject& pointer) {
    GameObject& frame = CreateUi(pointer, "Frame", RectTransform::Stretch());
    const RectTransform edges[] = {
        RectTransform::TopRow(0, kFrameWidth),
        RectTransform::BottomRow(0, kFrameWidth),
        RectTransform::LeftColumn(0, kFrameWidth, kFrameWidth),
        RectTransform::RightColumn(0, kFrameWidth, kFrameWidth),
    };
    for (const RectTransform& edge : edges) {
        AddImage(CreateUi(frame, "Edge", edge), Look::highlightGold);
    }
    return frame;
}

}  // namespace

NewPlayerGuide& GuideScreen::Build(GameObject& uiCanvas) {
    GameObject& root = CreateUi(uiCanvas, objectName, RectTransform::Stretch());
    auto& guide = root.AddComponent<NewPlayerGuide>();
    GameObject& pointer = CreateUi(root, "Pointer", RectTransform::Stretch());
    guide.pointer = &pointer;
    guide.frame = &BuildFrame(pointer);
    GameObject& bubble =
        CreateUi(pointer, "Bubble", RectTransform::Centred({}, Layout::guideBubble));
    guide.bubble = &bubble;
    GameObject& inside = UiParts::AddFrame(bubble, Look::raisedSlate);
    // It takes the presses on it, so that its skip button lies on its own ground.
    inside.GetComponent<platform::Image>()->raycastTarget = true;
    guide.hint = &UiParts::AddLabel(
        inside, "Hint",
        RectTransform::Inset({kPadding, kSkip.x + 2 * kPadding, kLinePadding, kLinePadding}),
        Look::bodySize, platform::TextAnchor::MiddleLeft, {}, Look::highlightGold);
    platform::Button& skip = UiParts::AddButton(
        inside, "SkipBtn",
        RectTransform::Pinned(platform::RectPoint::middleRight, {-kPadding, 0}, kSkip), "跳过");
    skip.gameObject().Child("Text").GetComponent<platform::Text>()->fontSize = Look::captionSize;
    UiParts::Wire(skip, guide, &NewPlayerGuide::OnSkipClick);
    guide.skip = &skip.gameObject();
    pointer.SetActive(false);
    return guide;
}
