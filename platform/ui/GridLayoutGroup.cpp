/*
 * Arranges children in a grid by working out the column count, then the size of the whole block,
 * aligning that block and placing each child by its index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

int GridLayoutGroup::ColumnCount(float parentWidth) const {
    if (constraintCount > 0) {
        return constraintCount;
    }
    const float step = cellSize.x + spacing.x;
    if (step <= 0) {
        return 1;
    }
    const float area = parentWidth - padding.left - padding.right;
    // A row of n cells has only n - 1 gaps, so one spacing is added before dividing: width 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    return std::max(1, static_cast<int>(std::floor((area + spacing.x) / step)));
}

void GridLayoutGroup::Arrange(Vector2 parentSize) {
    const std::vector<GameObject*> children = LaidOutChildren();
    if (children.empty()) {
        return;
    }
    const int count = static_cast<int>(children.size());
    // Capped at the child count so that a short single row is aligned by the width it really uses.
    const int columns = std::min(ColumnCount(parentSize.x), count);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 content{columns * cellSize.x + (columns - 1) * spacing.x,
                          rows * cellSize.y + (rows - 1) * spacing.y};
    const Vector2 origin = AlignedOffset(parentSize, content);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        PlaceChild(*children[static_cast<std::size_t>(i)],
                   {origin.x + column * (cellSize.x + spacing.x),
                    origin.y + row * (cellSize.y + spacing.y)},
                   cellSize);
    }
}

}  // namespace platform
