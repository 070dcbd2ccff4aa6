#pragma once

#include <memory>

#include "platform/core/GameObject.h"

class Buff;

namespace platform {
class Text;
}

// A buff's count and remaining seconds; takes the buff off its unit when it runs out.
class BuffSlot : public platform::Behaviour {
public:
    std::shared_ptr<Buff> buff;
    platform::Ref<platform::Text> text_Count;
    platform::Ref<platform::Text> text_Time;

    void SetBuff(std::shared_ptr<Buff> newBuff);
    void DeInit();

private:
    platform::Routine Countdown();
    void ShowLabels(const Buff& shown);
    void Forget();

    platform::RoutineRunner::Id countdown_ = 0;
};
