#pragma once

// One attack as the attacker computed it; the target's Deffence consumes it.
struct CombatInfo {
    float attack_temp = 0;
    float damage = 0;
    float hit = 0;
    bool isCritical = false;
};
