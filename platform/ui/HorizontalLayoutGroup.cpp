/*
 * Lays children out in a row in two passes: the first measures them and sums the widths, the
 * second places them from the aligned start.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectLayout.h"

namespace platform {

void HorizontalLayoutGroup::Arrange(Vector2 parentSize) {
    const std::vector<GameObject*> children = LaidOutChildren();
    const UiRect parent{0, 0, parentSize.x, parentSize.y};
    std::vector<Vector2> sizes;
    float total = 0;
    for (GameObject* child : children) {
        const UiRect placed = RectLayout::Place(*child->rectTransform(), parent);
        sizes.push_back({placed.w, placed.h});
        total += placed.w;
    }
    // Without this check, size() - 1 would wrap round to a huge number for an empty row.
    if (!children.empty()) {
        total += spacing * static_cast<float>(children.size() - 1);
    }
    // Widths 100 and 50 with spacing 10 total 160; centred in 200 without padding, they start at
    // 20 and 130.
    float x = AlignedOffset(parentSize, {total, 0}).x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float y = AlignedOffset(parentSize, {0, sizes[i].y}).y;
        PlaceChild(*children[i], {x, y}, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

}  // namespace platform
