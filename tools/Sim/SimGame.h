#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Harness/ScratchRun.h"
#include "Json/J_Data.h"
#include "platform/backend/headless/HeadlessRunner.h"

class Adventure;

// The real game scene, headless, in a data folder of its own that is removed afterwards, so a
// simulation never touches the player's save. Everything it does goes through the game's own
// screens and managers, as a player's presses would.
class SimGame {
public:
    struct Fight {
        bool won = false;
        std::int32_t stars = 0;
        std::int32_t seconds = 0;
    };

    // A new hero, or the hero of `record`; `seed` makes the run repeatable.
    SimGame(std::uint32_t seed, const std::optional<J_Data>& record);
    ~SimGame();
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    // Enters the stage from the adventure screen at double speed, fights it out and leaves.
    // Throws std::runtime_error when the stage cannot be fought.
    Fight FightStage(const Adventure& stage);
    // The game stays open while `seconds` pass, paying the idle stage as it goes.
    void Idle(double seconds);
    // Hours since the simulation began.
    double hours() const { return seconds_ / 3600; }

private:
    ScratchRun run_;
    platform::HeadlessRunner runner_;
    double seconds_ = 0;
};
