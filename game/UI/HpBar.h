#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Vector.h"

// The trailing bar behind an hp bar: after a hit it closes the gap to the fill in small steps.
class HpBar : public platform::Behaviour {
public:
    static constexpr float speed = 0.005f;

    platform::Ref<platform::GameObject> hpBar;
    platform::Ref<platform::GameObject> hpEffectBar;
    platform::Vector2 anchor{};
    float speedBeiLv = 1;
    float temp = 0;

    void OnHpBarChanged();

protected:
    void Start() override;

private:
    platform::Routine CatchUp();
    float FillEdge() const;
    float TrailEdge() const;
    void SetTrailEdge(float edge);
};
