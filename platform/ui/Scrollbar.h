#pragma once

#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace platform {

class GameObject;

// A top-to-bottom bar whose handle covers `size` (0..1) of the track and sits at `value`
// (0 top, 1 bottom). Dragging moves the handle's centre to the pointer; a press on the track
// jumps there. onValueChanged is raised for the player's moves only.
class Scrollbar : public Selectable {
public:
    Ref<GameObject> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }
    void SetValueWithoutNotify(float value);
    void SetSize(float size);
    void AddListener(std::function<void(float)> handler);
    // Moves the handle to the current value and size.
    void UpdateVisuals();

protected:
    void OnPointerDown(Vector2 windowPoint) override;
    void OnDrag(Vector2 windowPoint) override;

private:
    void SetFromPointer(Vector2 windowPoint);

    float value_ = 0;
    float size_ = 1;
    std::vector<Subscription> listeners_;
};

}  // namespace platform
