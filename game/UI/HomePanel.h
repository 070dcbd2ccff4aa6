#pragma once

#include "platform/core/GameObject.h"

class BattleBackdrop;

namespace platform {
class Text;
}

// The home screen: the hero drawn large, the idle stage and what it pays every minute.
class HomePanel : public platform::Behaviour {
public:
    platform::RectTransform* panelPos = nullptr;
    // The hero's own rig, drawn large in the world in front of the idle stage's field; the
    // screen leaves a window onto the world for it.
    platform::Ref<platform::GameObject> heroFigure;
    platform::Ref<BattleBackdrop> backdrop;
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
