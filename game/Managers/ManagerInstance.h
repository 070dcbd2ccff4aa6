#pragma once

#include "platform/core/GameObject.h"

// Makes `self` the one instance of its manager. A second copy destroys its own object and
// answers false, so its Awake stops before touching shared state.
template <class Manager>
bool BecomeInstance(platform::Ref<Manager>& instance, Manager& self) {
    if (instance && instance.get() != &self) {
        platform::Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}
