#pragma once

#include <string>

#include "platform/core/Vector.h"

// The game's constants and the few values that live for the whole process.
class Settings {
public:
    Settings() = delete;

    static const std::string version;
    // The account service's client id, a setting of the deployment.
    static const std::string& gameID();
    static const std::string dataBaseID_Path;

    // Caps the offline reward: the offline panel pays for at most 25 * 60 = 1500 minutes and shows
    // 25 hours for any longer absence.
    static constexpr int maxOfflineHours = 25;
    static constexpr int skillCount = 3;
    static constexpr int maxEnergy = 100;
    static constexpr int maxBagItems = 200;
    static constexpr int maxAdCount = 6;

    static constexpr float rewardBeiLv = 1.5f;
    static constexpr float attackCD = 2.0f;
    static constexpr float hitDelay = 0.3f;
    static constexpr float hitBase = 0.8f;
    static constexpr float attackLength_Weapon1H = 3.0f;
    static constexpr float attackLength_Weapon2H = 4.0f;
    static constexpr float attackLength_Bow = 10.0f;
    static constexpr float attackLength_Staff = 8.0f;
    static constexpr float tipShowTime = 2.0f;
    static constexpr float hpBase = 1000.0f;
    static constexpr float valueBase = 100.0f;
    static constexpr float attackMax = 10.0f;
    static constexpr float attack_perMax = 10.0f;
    static constexpr float defenceMax = 10.0f;
    static constexpr float defence_perMax = 10.0f;
    static constexpr float hpMax = 100.0f;
    static constexpr float hp_perMax = 10.0f;
    static constexpr float criticalMax = 5.0f;
    static constexpr float criticalDamageMax = 10.0f;
    static constexpr float hitMax = 10.0f;
    static constexpr float dodgeMax = 10.0f;
    static constexpr float energySpeedMax = 5.0f;

    // Hidden screens are parked here, far off any phone screen.
    static platform::Vector2 ui_init_pos;
    static int isSoundOn;
    static int isPowerSaving;
    // The labels' size in percent of the size the screens are laid out for.
    static int textSize;
    static float soundFx;
    static float music;
    // The three file paths below are built from this folder once, at static initialisation.
    // Assigning another folder later leaves them in the old one, so all four must change together.
    static std::string jsonDir_Path;
    static std::string jsonFile_Path;
    static std::string jsonFileTemp_Path;
    static std::string TempTemp;
};
