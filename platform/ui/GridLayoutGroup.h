#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Places active children in cells of cellSize, row by row from the upper left. constraintCount
// fixes the number of columns; 0 fits as many as the padded width holds (at least one). The
// whole grid is placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    int constraintCount = 0;

    using LayoutGroup::Arrange;
    void Arrange(Vector2 parentSize) override;
    int ColumnCount(float parentWidth) const;
};

}  // namespace platform
