#pragma once

#include "platform/core/GameObject.h"

class BattleUnitSlot;

namespace platform {
class Text;
}

// The home screen: the hero drawn large, the idle stage and what it pays every minute.
class HomePanel : public platform::Behaviour {
public:
    platform::RectTransform* panelPos = nullptr;
    platform::Ref<BattleUnitSlot> hero;
    platform::Ref<platform::Text> guaJiStage;
    platform::Ref<platform::Text> guaJiIncome;

    // The only main screen that is also deactivated while hidden.
    void PanelInit();
    void PanelDeInit();

protected:
    void Awake() override;

private:
    void ShowGuaJi();
};
