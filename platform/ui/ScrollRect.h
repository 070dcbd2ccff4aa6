#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectLayout.h"

namespace platform {

class GameObject;
class Scrollbar;

// A vertical scroll view: its own rectangle frames a part of `content`, which the mouse wheel,
// a drag anywhere on the view (see UiInput) and the scroll bar move. The content hangs from the
// view's top edge, as wide as the view and as tall as its children reach (they are placed from
// its upper left, as layout groups place them); its anchored y is the offset scrolled, 0 at the
// top. Put a RectMask beside it to clip the content to the view.
class ScrollRect : public Behaviour {
public:
    Ref<GameObject> content;
    Ref<Scrollbar> verticalScrollbar;
    // Reference pixels per notch of the wheel.
    float scrollSensitivity = 120;

    float offset() const;
    // 0 while the content fits the view.
    float maxOffset() const { return maxOffset_; }
    void SetOffset(float offset);
    // Positive notches (the wheel turned away from the player) go back up the list.
    void Scroll(float notches);
    // A drag by `windowDeltaY` window pixels: the content follows the pointer.
    void DragBy(float windowDeltaY);

    // Lays the content out in a view of `view` size and clamps the offset; the canvas does it
    // before every draw and ray cast, and so does each move.
    void FitContent(const UiRect& view);
    void FitContent();

    // Whether a RectMask beside the view hides all of a child of the content placed at `cell`, in
    // the space of the view's `view`: the frame's walks pass over such a child and what it holds,
    // so that a long list costs what its visible rows do. A child's parts may reach past it, but
    // by less than its own size.
    bool Hides(const UiRect& view, const UiRect& cell) const;

protected:
    void Awake() override;

private:
    float ContentHeight() const;
    void ShowOnScrollbar();

    float maxOffset_ = 0;
    float viewHeight_ = 0;
    Subscription scrollbarMoved_;
};

}  // namespace platform
