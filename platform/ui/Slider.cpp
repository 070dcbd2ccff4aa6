/*
 * Holds a number within two bounds and mirrors it in the anchors of a fill and a handle. Pointer
 * positions become a fraction of the track, then a value, and take the same path as a value set by
 * code. That path stores and redraws first, and raises the event last.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"

namespace platform {

float Slider::Clamped(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (wholeNumbers) {
        value = std::round(value);
    }
    return std::clamp(value, low, high);
}

float Slider::normalizedValue() const {
    // Reversed bounds work as well: from 10 to 0, value 4 gives -6 / -10 = 0.6. Equal bounds give
    // 0 instead of a division by zero.
    const float range = maxValue - minValue;
    return range == 0 ? 0 : (value() - minValue) / range;
}

float Slider::value() const {
    // Clamped again on reading, since the public limits may have changed after the value was
    // stored.
    return Clamped(value_);
}

bool Slider::Store(float value) {
    if (std::isnan(value)) {
        return false;  // a broken computation must not poison the bar
    }
    const float clamped = Clamped(value);
    // Compares what readers saw: with 8 stored and maxValue lowered to 5, storing 9 is no change.
    const bool changed = clamped != Clamped(value_);
    value_ = clamped;
    UpdateVisuals();
    return changed;
}

void Slider::SetValue(float value) {
    if (Store(value)) {
        onValueChanged.Raise(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + std::clamp(normalized, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::AddListener(std::function<void(float)> handler) {
    listeners_.push_back(onValueChanged.Subscribe(std::move(handler)));
}

void Slider::UpdateVisuals() {
    const float at = normalizedValue();
    if (RectTransform* fill = fillRect ? fillRect->rectTransform() : nullptr) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = at;
    }
    if (RectTransform* handle = handleRect ? handleRect->rectTransform() : nullptr) {
        handle->anchorMin.x = at;
        handle->anchorMax.x = at;
    }
}

void Slider::SetFromPointer(Vector2 windowPoint) {
    const auto track = RectLayout::WindowRect(gameObject(), Screen::width, Screen::height);
    if (!track || track->w <= 0) {
        return;
    }
    SetNormalizedValue((windowPoint.x - track->x) / track->w);
}

void Slider::OnPointerDown(Vector2 windowPoint) {
    SetFromPointer(windowPoint);
}

void Slider::OnDrag(Vector2 windowPoint) {
    SetFromPointer(windowPoint);
}

}  // namespace platform
