/*
 * Keeps a switch's state, its check mark and its group in agreement. Code and clicks both end in
 * Apply, which settles the state, the group and the mark before listeners hear of it.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    // Runs even when the state did not change. The others raise their own events, also when this
    // toggle was set without notifying.
    if (on && group_) {
        group_->TurnOthersOff(*this);
    }
    if (Graphic* mark = graphic.get()) {
        mark->SetEnabled(isOn_);
    }
    if (changed && notify) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaving first keeps a toggle that rejoins its own group from being listed twice.
    if (ToggleGroup* old = group_.get()) {
        old->Remove(*this);
    }
    group_ = Ref<ToggleGroup>(newGroup);
    if (newGroup) {
        newGroup->Add(*this);
        if (isOn_) {
            newGroup->TurnOthersOff(*this);
        }
    }
}

void Toggle::AddListener(std::function<void(bool)> handler) {
    listeners_.push_back(onValueChanged.Subscribe(std::move(handler)));
}

void Toggle::OnClick() {
    const ToggleGroup* inGroup = group_.get();
    if (isOn_ && inGroup && !inGroup->allowSwitchOff) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

}  // namespace platform
