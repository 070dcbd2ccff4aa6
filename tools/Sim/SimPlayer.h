#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "Sim/SimGame.h"

// A player from a new game who idles on the best stage won, grows the hero with everything the
// idle rewards bring, goes on to the next stage after each win and tries again every ten
// minutes after a defeat.
class SimPlayer {
public:
    // How the player dresses the hero: the bag's 一键装备, or only the strongest weapon, put on
    // by hand through the item panel, leaving every other place empty.
    enum class Wearing { AutoEquip, StrongestWeaponByHand };

    struct Clear {
        std::int32_t stageId = 0;
        std::optional<double> hours;  // none while not cleared
    };

    SimPlayer(SimGame& game, Wearing wearing);

    // Plays until `hours` have passed or the last stage is cleared.
    void Play(double hours);
    // One line per stage, "stage C-N cleared at H.H h" or "stage C-N not cleared", then the
    // hero's combat power.
    void Report(std::ostream& out) const;

    static constexpr double tryEverySeconds = 600;

private:
    bool AllCleared() const;
    // Whether the next stage was there to fight and was won.
    bool TryNextStage();
    void Grow();
    void PlaceBestCompanions();
    void EquipBestSkills();
    void WearStrongest();
    void WearStrongestWeapon();
    void DecomposeTheRest();
    void RaiseWhatIsAffordable();

    SimGame& game_;
    Wearing wearing_;
    std::vector<Clear> clears_;
};
