#pragma once

#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it, except that a toggle in a group that does not allow
// switching off stays on. Its `graphic` (the check mark) is enabled exactly while it is on.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    // Joins the group (leaving any earlier one); a toggle that joins while on turns the
    // group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void AddListener(std::function<void(bool)> handler);

protected:
    void OnClick() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    std::vector<Subscription> listeners_;
};

}  // namespace platform
