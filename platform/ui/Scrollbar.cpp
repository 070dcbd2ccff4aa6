/*
 * Turns pointer positions into a value from 0 to 1 and places the handle to match. A press and a
 * drag share one path, which moves the handle first and then raises the event. The setters only
 * redraw.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

// NaN is tested apart because std::clamp would pass it through.
float Unit(float value) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Unit(value);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = Unit(size);
    UpdateVisuals();
}

void Scrollbar::AddListener(std::function<void(float)> handler) {
    listeners_.push_back(onValueChanged.Subscribe(std::move(handler)));
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* handle = handleRect ? handleRect->rectTransform() : nullptr) {
        // Anchors count up from the bottom: value 0.5 with size 0.2 gives top 0.6, so the handle
        // spans 0.4 to 0.6.
        const float top = 1 - value_ * (1 - size_);
        handle->anchorMin = {0, top - size_};
        handle->anchorMax = {1, top};
        handle->sizeDelta = {0, 0};
        handle->anchoredPosition = {0, 0};
    }
}

void Scrollbar::SetFromPointer(Vector2 windowPoint) {
    const auto track = RectLayout::WindowRect(gameObject(), Screen::width, Screen::height);
    const float travel = track ? track->h * (1 - size_) : 0;
    if (travel <= 0) {
        return;
    }
    // Half the handle comes off to centre it: on a 200 pixel track with size 0.25, a pointer 100
    // down gives 75 / 150 = 0.5.
    const float handleTop = windowPoint.y - track->y - track->h * size_ / 2;
    const float value = Unit(handleTop / travel);
    if (value != value_) {
        SetValueWithoutNotify(value);
        onValueChanged.Raise(value_);
    }
}

void Scrollbar::OnPointerDown(Vector2 windowPoint) {
    SetFromPointer(windowPoint);
}

void Scrollbar::OnDrag(Vector2 windowPoint) {
    SetFromPointer(windowPoint);
}

}  // namespace platform
