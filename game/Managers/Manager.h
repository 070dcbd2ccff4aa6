#pragma once

#include "Managers/GameManager.h"
#include "Managers/ManagerInstance.h"
#include "platform/core/GameObject.h"

// What every manager of the game scene shares: it is the one `instance` of its kind (a second
// copy destroys itself before touching anything), its start step runs under the game's guard so
// that a failure switches saving off instead of leaving a half-built state to be saved, and only
// the instance cleans up when destroyed.
template <class Self>
class Manager : public platform::Behaviour {
public:
    static inline platform::Ref<Self> instance;

protected:
    // Runs at creation once this copy is the instance.
    virtual void Wake() {}
    // The manager's start: reads what the earlier start steps built.
    virtual void StartStep() {}
    // Runs when the instance is destroyed.
    virtual void Release() {}

private:
    void Awake() final {
        if (BecomeInstance(instance, static_cast<Self&>(*this))) {
            Wake();
        }
    }
    void Start() final {
        GameManager::GuardStart(gameObject().name, [this] { StartStep(); });
    }
    void OnDestroy() final {
        if (instance.get() == this) {
            Release();
        }
    }
};
