#pragma once

#include "platform/core/GameObject.h"

// Opens the running game (idle rewards, saves on pause and quit) once every start step has
// run; it stands where the offline-reward panel will, last in the start order.
class GameStartGate : public platform::Behaviour {
protected:
    void Start() override;
};
