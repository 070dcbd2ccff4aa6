#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Places active children left to right at their own sizes, `spacing` apart: a row of buttons
// side by side. The row as a whole and each child across it are placed by childAlignment.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    using LayoutGroup::Arrange;
    void Arrange(Vector2 parentSize) override;
};

}  // namespace platform
