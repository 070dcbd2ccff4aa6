/*
 * Keeps named parameters in four separate maps, one per kind, so the same name can hold a trigger,
 * a bool, a float and an integer side by side. Setters insert or overwrite, while getters go
 * through Read and add no entry, so a name that was never set reads as false or zero.
 */
#include "platform/render/Animator.h"

#include <utility>

namespace platform {

namespace {

template <class Map, class Value>
Value Read(const Map& map, std::string_view name, Value fallback) {
    // Searches with the string_view itself, without building a std::string, which the maps'
    // transparent std::less<> allows.
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), true);
    // The flag is stored before the event is raised, so a handler that calls ConsumeTrigger at
    // once already finds it set.
    onTrigger.Raise(std::string(name));
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = triggers_.find(name); found != triggers_.end()) {
        found->second = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return Read(triggers_, name, false);
}

bool Animator::ConsumeTrigger(std::string_view name) {
    const auto found = triggers_.find(name);
    return found != triggers_.end() && std::exchange(found->second, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name, false);
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name, 0.0f);
}

void Animator::SetInteger(std::string_view name, int value) {
    ints_.insert_or_assign(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
    return Read(ints_, name, 0);
}

}  // namespace platform
