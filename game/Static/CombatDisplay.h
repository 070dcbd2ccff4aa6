#pragma once

#include <string>

// What a fighter shows of its battle numbers: its hp bar and the floating damage text. The
// battle's units are the ones in play; the numbers know them only through this.
class CombatDisplay {
public:
    // The fraction of hit points left; 0 or less marks the unit to die.
    virtual void UpdateUI(float hp) = 0;
    virtual void DamageShow(const std::string& count, bool isCritical, bool isDodge) = 0;

protected:
    ~CombatDisplay() = default;
};
