#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace platform {

// Named parameters for whatever animates the object. A trigger stays set until the animation
// side consumes it (or it is reset); onTrigger tells that side at once.
class Animator : public Behaviour {
public:
    Event<const std::string&> onTrigger;
    float speed = 1;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True once per SetTrigger: clears the trigger as it reports it.
    bool ConsumeTrigger(std::string_view name);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

private:
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace platform
