#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace platform {

class Toggle;

// At most one of its toggles is on: turning one on turns the others off. Without
// allowSwitchOff, clicking the toggle that is on leaves it on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnOthersOff(const Toggle& keep);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
