/*
 * Measures the children first and places them second, because the starting y depends on the height
 * of the whole stack. Heights come from the children's own placement in the parent.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectLayout.h"

namespace platform {

void VerticalLayoutGroup::Arrange(Vector2 parentSize) {
    const std::vector<GameObject*> children = LaidOutChildren();
    const UiRect parent{0, 0, parentSize.x, parentSize.y};
    const float areaWidth = parentSize.x - padding.left - padding.right;
    std::vector<Vector2> sizes;
    float total = 0;
    for (GameObject* child : children) {
        const UiRect placed = RectLayout::Place(*child->rectTransform(), parent);
        sizes.push_back({childControlWidth ? areaWidth : placed.w, placed.h});
        total += placed.h;
    }
    if (!children.empty()) {
        // Three children have two gaps; the guard keeps size() - 1 from wrapping round when there
        // are none.
        total += spacing * static_cast<float>(children.size() - 1);
    }
    float y = AlignedOffset(parentSize, {0, total}).y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float x = AlignedOffset(parentSize, {sizes[i].x, 0}).x;
        PlaceChild(*children[i], {x, y}, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

}  // namespace platform
