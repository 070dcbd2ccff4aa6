#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

class Adventure;
struct AdventureType;
class BattleBackdrop;
class BattleManager;
class BattleUnitSlot;
class ButtonPanel;

namespace platform {
class Animator;
class Slider;
class Text;
}  // namespace platform

// The screen of a stage being fought: stage number, star conditions, seconds counter, wave
// progress, party portraits, pause, leave, fight again and double speed; it receives the outcome
// and records the stars.
class BattlePanel : public platform::Behaviour {
public:
    static constexpr const char* timeScaleKey = "timeScale";
    static constexpr float accelerateScale = 2;

    std::array<platform::Ref<BattleUnitSlot>, 4> battleUnitSlotArr;
    platform::Ref<platform::Animator> chapterAnim;
    platform::Ref<platform::Slider> stageSlider;
    // Clear, time, all alive.
    std::array<platform::Ref<platform::GameObject>, 3> stars;
    platform::Ref<platform::Text> timer;
    std::array<platform::Ref<platform::Text>, 3> starConditions;
    std::vector<platform::Ref<platform::Text>> chapterNums;
    std::vector<platform::Ref<platform::GameObject>> stagePointers;
    platform::Ref<platform::GameObject> startPoint;
    platform::Ref<platform::GameObject> endPoint;
    platform::Ref<platform::GameObject> pausePanel;
    platform::Ref<platform::GameObject> successPanel;
    platform::Ref<platform::GameObject> failPanel;
    // Victory: the seconds it took and what a first one opened, the next stage and the idle
    // stage. Defeat: the party's power against the stage's recommended power.
    platform::Ref<platform::Text> clearTime;
    platform::Ref<platform::Text> openedStage;
    platform::Ref<platform::Text> newGuaJi;
    platform::Ref<platform::Text> failPower;
    platform::Ref<platform::Text> powerGap;
    platform::Ref<platform::GameObject> oneSpeed;
    platform::Ref<platform::GameObject> accelerateSpeed;
    platform::RectTransform* panelPos = nullptr;
    // The main menu, which a player leaving the battle goes back through.
    platform::Ref<ButtonPanel> buttonPanel;
    // The field behind the fighters, in the look of the stage's chapter.
    platform::Ref<BattleBackdrop> backdrop;
    float timeScale = 1;
    std::shared_ptr<Adventure> curAdventure;
    bool timerOn = false;
    std::int32_t timerCnt = 0;
    std::int32_t totalEnemyWaves = 0;

    // Shows the screen and starts a battle of the stage; false when it did not start. A stage
    // whose texts cannot be read is reported and not fought.
    bool PanelInit(std::shared_ptr<Adventure> adventure);
    void PanelDeInit();

    void BattleFail();
    void BattleSuccess();
    void EnemyWaveChange(std::int32_t wave);

    void OnPauseClick();
    void OnPausePanelCloseClick();
    void OnExitClick();
    void OnReBattleClick();
    void OnAccelerateClick();
    // From the defeat panel to a screen of the menu where the party grows.
    void OnGrowClick(void (ButtonPanel::*openScreen)());

    bool battleOver() const { return battleOver_; }
    // Stars of the last victory, 0 before one.
    std::int32_t earnedStars() const { return earnedStars_; }

protected:
    void Awake() override;

private:
    struct StageReading {
        std::int32_t starCondition = 0;
        std::int64_t recommendedPower = 0;
    };
    // The star condition and the stage's battle texts; nothing after telling the player why
    // the stage cannot be fought.
    std::optional<StageReading> ReadStage(const AdventureType& stage,
                                          const BattleManager& manager) const;
    // No pause, outcome or stars shown from the last battle.
    void HideOutcome();
    void ShowWaves();
    void ShowParty();
    void ShowScreen();
    void StartTimer();
    void ReadTimeScale();
    void ShowSpeed();
    // Time runs at the chosen speed only while the battle is on and not paused.
    void ApplyTimeScale() const;
    void PlaceWaveMarkers();
    void ShowStageTexts();
    std::int32_t EarnedStars();
    // Records the stars and says what a first victory opened.
    void RecordStars(std::int32_t count);
    void ShowOpened(const Adventure* opened, bool newIdle);
    void ShowPowerGap();
    platform::Routine TimerCount();
    void StopTimer();

    platform::RoutineRunner::Id timerRoutine_ = 0;
    bool paused_ = false;
    bool battleOver_ = false;
    std::int32_t earnedStars_ = 0;
    // Read when the stage is entered, so a victory needs no second read of the stage.
    std::int32_t starCondition_ = 0;
    std::int64_t recommendedPower_ = 0;
};
