#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Stacks active children top to bottom at their own sizes, `spacing` apart; the stack as a
// whole and each child across are placed by childAlignment. With childControlWidth each child
// spans the padded width.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;

    using LayoutGroup::Arrange;
    void Arrange(Vector2 parentSize) override;
};

}  // namespace platform
