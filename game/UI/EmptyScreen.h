#pragma once

#include "platform/core/GameObject.h"

// A main screen whose content is still to come: it shows only its title.
class EmptyScreen : public platform::Behaviour {
public:
    platform::RectTransform* panelPos = nullptr;

    void PanelInit();
    void PanelDeInit();

protected:
    void Awake() override;
};
