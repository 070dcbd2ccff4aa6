/*
 * Scrolls a content object by writing its anchored y, which is where the offset itself is stored.
 * FitContent measures the children and records the view height and the greatest offset, on which
 * SetOffset and ShowOnScrollbar rely, so Scroll and DragBy refit before they move. The bar's event
 * calls SetOffset, which writes the position back without notifying, so the two do not call each
 * other in a loop.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Scrollbar.h"

namespace platform {

void ScrollRect::Awake() {
    if (verticalScrollbar) {
        Ref<ScrollRect> self = this;
        scrollbarMoved_ = verticalScrollbar->onValueChanged.Subscribe([self](float value) {
            if (self) {
                self->SetOffset(value * self->maxOffset());
            }
        });
    }
}

float ScrollRect::offset() const {
    const RectTransform* rect = content ? content->rectTransform() : nullptr;
    return rect ? rect->anchoredPosition.y : 0;
}

void ScrollRect::SetOffset(float offset) {
    RectTransform* rect = content ? content->rectTransform() : nullptr;
    if (!rect) {
        return;
    }
    // The limit is the one from the last fit and is 0 before the first, so an offset set earlier
    // than that ends at the top.
    rect->anchoredPosition = {0, std::clamp(offset, 0.0f, maxOffset_)};
    ShowOnScrollbar();
}

void ScrollRect::Scroll(float notches) {
    FitContent();
    SetOffset(offset() - notches * scrollSensitivity);
}

void ScrollRect::DragBy(float windowDeltaY) {
    FitContent();
    const auto window = RectLayout::WindowRect(gameObject(), Screen::width, Screen::height);
    // The height is a divisor below, where window pixels become reference pixels: a view 600 high
    // shown 300 pixels high turns a drag of -10 into 20 more offset.
    if (!window || window->h <= 0) {
        return;
    }
    // Dragging up (a negative window delta) brings later rows into view.
    SetOffset(offset() - windowDeltaY * viewHeight_ / window->h);
}

void ScrollRect::FitContent() {
    if (const auto view = RectLayout::CanvasSpaceRect(gameObject())) {
        FitContent(*view);
    }
}

void ScrollRect::FitContent(const UiRect& view) {
    RectTransform* rect = content ? content->rectTransform() : nullptr;
    if (!rect) {
        return;
    }
    viewHeight_ = view.h;
    // With anchors and pivot on the view's top edge, a positive anchored y lifts the content by
    // exactly the offset.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    // The groups must run before the height is measured, since they place the children that
    // ContentHeight reads.
    for (LayoutGroup* layout : content->GetComponents<LayoutGroup>()) {
        if (layout->enabled()) {
            layout->Arrange(Vector2{view.w, rect->sizeDelta.y});
        }
    }
    const float height = ContentHeight();
    rect->sizeDelta = {0, height};
    maxOffset_ = std::max(0.0f, height - view.h);
    // Content may have shrunk since the last fit: at 700 high in a view of 600 the limit is 100,
    // so an offset of 250 drops to 100.
    rect->anchoredPosition = {0, std::clamp(rect->anchoredPosition.y, 0.0f, maxOffset_)};
    ShowOnScrollbar();
}

bool ScrollRect::Hides(const UiRect& view, const UiRect& cell) const {
    const auto* mask = gameObject().GetComponent<RectMask>();
    if (!mask || !mask->enabled()) {
        return false;
    }
    // The cell is widened by its own size on each side, so one at y 0 to 50 is tested as -50 to
    // 100.
    const UiRect reach{cell.x - cell.w, cell.y - cell.h, 3 * cell.w, 3 * cell.h};
    return reach.x + reach.w <= view.x || reach.x >= view.x + view.w ||
           reach.y + reach.h <= view.y || reach.y >= view.y + view.h;
}

float ScrollRect::ContentHeight() const {
    float bottom = 0;
    for (const GameObject* child : content->children()) {
        const RectTransform* placed = child->rectTransform();
        if (!child->activeSelf() || child->destroyRequested() || !placed) {
            continue;
        }
        // This is the child's upper edge measured down from the content's top: anchored y -100,
        // pivot 0.5 and height 40 give 80, and so a bottom of 120.
        const float top = -placed->anchoredPosition.y - (1 - placed->pivot.y) * placed->sizeDelta.y;
        bottom = std::max(bottom, top + placed->sizeDelta.y);
    }
    for (const LayoutGroup* layout : content->GetComponents<LayoutGroup>()) {
        if (layout->enabled() && bottom > 0) {
            bottom += layout->padding.bottom;
        }
    }
    return bottom;
}

void ScrollRect::ShowOnScrollbar() {
    if (!verticalScrollbar) {
        return;
    }
    // When the content overflows, this sum is its height: a view of 600 with 400 to scroll gives a
    // handle size of 0.6.
    const float height = viewHeight_ + maxOffset_;
    verticalScrollbar->SetSize(height > 0 ? viewHeight_ / height : 1);
    verticalScrollbar->SetValueWithoutNotify(maxOffset_ > 0 ? offset() / maxOffset_ : 0);
}

}  // namespace platform
