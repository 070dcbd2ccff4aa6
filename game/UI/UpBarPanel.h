#pragma once

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace platform {
class Text;
}

// The top bar: currencies, energy, combat power and total level, following every change.
class UpBarPanel : public platform::Behaviour {
public:
    platform::Ref<platform::Text> professionExp;
    platform::Ref<platform::Text> skillExp;
    platform::Ref<platform::Text> coin;
    platform::Ref<platform::Text> gem;
    platform::Ref<platform::Text> energy;
    platform::Ref<platform::Text> power;
    platform::Ref<platform::Text> totalLevel;

    void OnPowerManagerChanged();

protected:
    // Needs the power manager, which the scene creates first.
    void Awake() override;
    void Start() override;

private:
    platform::Subscription subscription_;
};
