/*
 * Gives layout groups their common steps: choosing the children, aligning a block inside the
 * padding and writing a child's rectangle. Arrange without arguments finds the object's size and
 * passes it to the subclass's Arrange.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectLayout.h"

namespace platform {

void LayoutGroup::Arrange() {
    const auto rect = RectLayout::CanvasSpaceRect(gameObject());
    if (rect) {
        Arrange(Vector2{rect->w, rect->h});
    } else if (const RectTransform* own = gameObject().rectTransform()) {
        // Without a canvas rectangle, sizeDelta serves as the size.
        Arrange(own->sizeDelta);
    }
}

Vector2 LayoutGroup::AlignedOffset(Vector2 parentSize, Vector2 content) const {
    const float areaWidth = parentSize.x - padding.left - padding.right;
    // Width 200 with padding 10 and 30 leaves 160; content of 100 at factor 0.5 starts at 10 + 30
    // = 40.
    const float areaHeight = parentSize.y - padding.top - padding.bottom;
    return {padding.left + (areaWidth - content.x) * AnchorColumn(childAlignment),
            padding.top + (areaHeight - content.y) * AnchorRow(childAlignment)};
}

void LayoutGroup::PlaceChild(GameObject& child, Vector2 topLeft, Vector2 size) {
    RectTransform& rect = child.rectTransform() ? *child.rectTransform() : child.AddRectTransform();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {0, 1};
    rect.sizeDelta = size;
    // The position is that of the pivot, with y up. A centred pivot, topLeft (10, 20) and size
    // 100x40 give (60, -40).
    rect.anchoredPosition = {topLeft.x + rect.pivot.x * size.x,
                             -(topLeft.y + (1 - rect.pivot.y) * size.y)};
}

std::vector<GameObject*> LayoutGroup::LaidOutChildren() const {
    std::vector<GameObject*> candidates;
    if (members.empty()) {
        candidates = gameObject().children();
    } else {
        for (const Ref<GameObject>& member : members) {
            // Empty references are skipped, yet a list holding only those still does not fall back
            // to all children.
            if (member) {
                candidates.push_back(member.get());
            }
        }
    }
    std::vector<GameObject*> placed;
    for (GameObject* child : candidates) {
        if (child->activeSelf() && !child->destroyRequested() && child->rectTransform()) {
            placed.push_back(child);
        }
    }
    return placed;
}

}  // namespace platform
