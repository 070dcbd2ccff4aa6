/*
 * Holds references to its member toggles and switches them off through their own Apply, so their
 * marks and listeners follow. Switching off never calls back into the group, so this cannot
 * recurse by itself.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform {

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    // A separate list, so a listener that joins or leaves the group does not disturb a caller's
    // loop.
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->isOn()) {
            on.push_back(toggle.get());
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* toggle : ActiveToggles()) {
        toggle->Apply(false, true);
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Clears out empty references along with the leaving toggle.
    std::erase_if(toggles_,
                  [&](const Ref<Toggle>& member) { return !member || member == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& keep) {
    for (Toggle* toggle : ActiveToggles()) {
        if (toggle != &keep) {
            toggle->Apply(false, true);
        }
    }
}

}  // namespace platform
