#pragma once

#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace platform {

class GameObject;

// A left-to-right bar. The value is clamped to [minValue, maxValue] and rounded when
// `wholeNumbers`; onValueChanged is raised only when the stored value changes. The fill rect's
// anchors span 0..normalized and the handle rect is anchored at normalized, both updated on
// every change and before each draw. Dragging maps the pointer across the slider's own
// rectangle; a press on the track jumps there.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    Event<float> onValueChanged;

    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void AddListener(std::function<void(float)> handler);
    // Moves the fill and handle to the current value.
    void UpdateVisuals();

protected:
    void OnPointerDown(Vector2 windowPoint) override;
    void OnDrag(Vector2 windowPoint) override;

private:
    float Clamped(float value) const;
    void SetFromPointer(Vector2 windowPoint);
    bool Store(float value);

    float value_ = 0;
    std::vector<Subscription> listeners_;
};

}  // namespace platform
