#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector.h"
#include "platform/render/DrawCommand.h"

namespace platform {

// Places the active children of its object inside the object's rectangle. The children's
// anchors and pivot-adjusted positions are rewritten (anchored at the parent's upper left);
// it runs before every draw and raycast, and on demand through Arrange.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // When any are named, only these children are placed and the others keep their own
    // places: a row of buttons shares its window with the window's other parts.
    std::vector<Ref<GameObject>> members;

    // Lays out the children for a parent rectangle of this size (reference pixels).
    virtual void Arrange(Vector2 parentSize) = 0;
    // Lays out with the object's current rectangle.
    void Arrange();

protected:
    // Where a block of `content` size sits inside the padded area, from the upper left.
    Vector2 AlignedOffset(Vector2 parentSize, Vector2 content) const;
    // Puts the child's rectangle with its upper left corner at `topLeft` (from the parent's
    // upper left, y down) with the given size.
    static void PlaceChild(GameObject& child, Vector2 topLeft, Vector2 size);
    // The active children (or members) with a RectTransform, in child (or member) order.
    std::vector<GameObject*> LaidOutChildren() const;
};

}  // namespace platform
