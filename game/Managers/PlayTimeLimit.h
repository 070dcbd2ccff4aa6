#pragma once

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/sdk/PlatformServices.h"

// The game scene's side of the minor-protection service: when the service says the signed-in
// account may play no longer (its play time ran out), the player is told why, and a moment later
// the game saves and goes back to the start scene, which signs in again.
class PlayTimeLimit : public platform::Behaviour {
public:
    // Long enough to read the notice.
    static constexpr float returnDelaySeconds = 3;

    std::shared_ptr<platform::PlatformServices> services;
    // Where the player goes; the scene builder knows its index.
    int startSceneIndex = -1;

protected:
    void Start() override;

private:
    void OnMinorProtection(int code, const std::string& extra);
    void Leave(const std::string& why);
    platform::Routine ReturnToStart();

    bool leaving_ = false;
};
