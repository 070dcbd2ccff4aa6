/*
 * Runs the battle screen, from opening a stage to showing and saving its result. PanelInit checks
 * the stage, resets the last outcome, has BattleManager set up the fight, then fills the screen
 * and starts the clock. The manager calls back through EnemyWaveChange, BattleFail and
 * BattleSuccess, and a victory is turned into stars and written to the stage's save. The chosen
 * speed, the pause and the end of the battle are kept apart and combined in ApplyTimeScale.
 * PanelDeInit stops the clock, moves the screen away and has the manager clear the field.
 */
#include "Battle/BattlePanel.h"

#include <algorithm>
#include <string>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleBackdrop.h"
#include "Battle/BattleManager.h"
#include "Battle/BattleUnitSlot.h"
#include "DataBase/Adventure.h"
#include "DataBase/TextSyntax.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Static/ContentError.h"
#include "Static/Look.h"
#include "Static/NumberText.h"
#include "Static/Settings.h"
#include "UI/ButtonPanel.h"
#include "UI/DialogMotion.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Markers and the ends of the bar are UI elements: their x is the anchored position.
float& X(platform::GameObject& object) {
    // The result is a reference into the object, so assigning to X(...) moves it.
    if (auto* rect = object.rectTransform()) {
        return rect->anchoredPosition.x;
    }
    return object.transform.localPosition.x;
}

void PlayMotion(const platform::Ref<platform::GameObject>& panel) {
    if (auto* motion = panel ? panel->GetComponent<DialogMotion>() : nullptr) {
        motion->Play();
    }
}

std::int32_t ReadStarCondition(const AdventureType& stage) {
    return ContentError::ReadAt("AdventureDB", stage.ID, "StarCondition", [&] {
        return TextSyntax::ParseStarCondition(stage.StarCondition);
    });
}

}  // namespace

void BattlePanel::Awake() {
    panelPos = gameObject().rectTransform();
    ReadTimeScale();
    ShowSpeed();
    platform::Time::timeScale = timeScale;
    Show(pausePanel, false);
}

void BattlePanel::ReadTimeScale() {
    // The exact float comparison below works because OnAccelerateClick stores this same constant.
    const float stored = platform::PlayerPrefs::GetFloat(timeScaleKey, 1);
    // Anything but double speed is normal speed, so a damaged preference cannot stop time.
    timeScale = stored == accelerateScale ? accelerateScale : 1;
}

void BattlePanel::ShowSpeed() {
    Show(oneSpeed, timeScale == 1);
    Show(accelerateSpeed, timeScale == accelerateScale);
}

// A pause or a finished battle outranks the chosen speed. Changing speed during a pause therefore
// updates timeScale without letting time run.
void BattlePanel::ApplyTimeScale() const {
    platform::Time::timeScale = paused_ || battleOver_ ? 0 : timeScale;
}

// Returns false for a null adventure, a missing manager or a stage that cannot be read, and in
// those cases leaves the screen and any current battle as they were.
bool BattlePanel::PanelInit(std::shared_ptr<Adventure> adventure) {
    auto manager = BattleManager::instance;
    if (!adventure || !manager) {
        return false;
    }
    const auto reading = ReadStage(*adventure->adventureType, *manager);
    if (!reading) {
        return false;
    }
    // The argument was taken by value, so OnReBattleClick can pass curAdventure itself and still
    // move it back in here.
    curAdventure = std::move(adventure);
    starCondition_ = reading->starCondition;
    recommendedPower_ = reading->recommendedPower;
    // Must come before ApplyTimeScale: it clears the pause and battle-over flags, which would
    // otherwise hold time at 0 in the new battle.
    HideOutcome();
    ReadTimeScale();
    ShowSpeed();
    ApplyTimeScale();
    manager->Init(*curAdventure);
    ShowStageTexts();
    ShowWaves();
    ShowParty();
    ShowScreen();
    StartTimer();
    return true;
}

std::optional<BattlePanel::StageReading> BattlePanel::ReadStage(
    const AdventureType& stage, const BattleManager& manager) const {
    // Both readings can throw a ContentError. It ends here as a warning to the player and an empty
    // result, so PanelInit stops before it changes anything.
    try {
        const std::int32_t starCondition = ReadStarCondition(stage);
        return StageReading{starCondition, manager.ForcesOf(stage).recommendedPower};
    } catch (const ContentError& error) {
        if (auto remind = RemindManager::instance) {
            remind->ErrorWarning("关卡 " + std::to_string(stage.ID) +
                                 " 的内容有误，无法开始战斗：" + error.what());
        }
        return std::nullopt;
    }
}

// Resets the flags but not the running time scale; the caller has to apply that afterwards.
void BattlePanel::HideOutcome() {
    Show(pausePanel, false);
    Show(successPanel, false);
    for (const auto& star : stars) {
        Show(star, false);
    }
    Show(failPanel, false);
    paused_ = false;
    battleOver_ = false;
    earnedStars_ = 0;
}

void BattlePanel::ShowWaves() {
    // Waves are counted by splitting the text at semicolons. The markers and the progress bar both
    // depend on this number.
    totalEnemyWaves = static_cast<std::int32_t>(
        TextSyntax::Split(curAdventure->adventureType->Enemys, ';').size());
    PlaceWaveMarkers();
    if (stageSlider) {
        // A stage with one wave shows a full bar from the start, since EnemyWaveChange does not
        // move the bar for it.
        stageSlider->SetValue(totalEnemyWaves <= 1 ? 1.0f : 0.0f);
    }
}

void BattlePanel::ShowParty() {
    for (const auto& slot : battleUnitSlotArr) {
        if (slot) {
            slot->gameObject().SetActive(true);
            slot->Init();
        }
    }
}

void BattlePanel::ShowScreen() {
    if (chapterAnim) {
        chapterAnim->gameObject().SetActive(true);
        chapterAnim->SetTrigger("Chapter");
    }
    // The screen is shown by moving it to the origin, and PanelDeInit hides it by moving it back
    // to ui_init_pos.
    if (panelPos) {
        panelPos->anchoredPosition = {0, 0};
    }
    if (backdrop) {
        backdrop->Show(curAdventure->adventureType->Chapter);
    }
}

// Exactly one counter runs: one left from an earlier battle of this screen ends here.
void BattlePanel::StartTimer() {
    if (timer) {
        timer->text = "0";
    }
    timerCnt = 0;
    // Set before the coroutine starts, because TimerCount tests it first. Stopping the old counter
    // keeps the seconds from being counted twice.
    timerOn = true;
    StopCoroutine(timerRoutine_);
    timerRoutine_ = StartCoroutine(TimerCount());
}

void BattlePanel::ShowStageTexts() {
    const AdventureType& stage = *curAdventure->adventureType;
    // The order matches the stars in EarnedStars: victory, time limit, everyone alive. The array
    // must have at least as many texts as there are labels.
    const std::string texts[] = {"通关", stage.StarCondition + "秒内通关", "所有成员存活"};
    for (std::size_t i = 0; i < starConditions.size(); ++i) {
        if (starConditions[i]) {
            starConditions[i]->text = texts[i];
        }
    }
    for (const auto& label : chapterNums) {
        if (label) {
            label->text = std::to_string(stage.Chapter) + " - " + std::to_string(stage.Num);
        }
    }
}

// The ends of the bar stand for the first and last wave, so n waves need n - 2 markers between
// them. With 4 waves and ends at 0 and 300 the spacing is 100, and the two markers go to 100 and
// 200.
void BattlePanel::PlaceWaveMarkers() {
    const std::int32_t n = totalEnemyWaves;
    float spacing = 0;
    // Fewer than three waves need no marker, and the test also keeps n - 1 from being 0. A spacing
    // of 0 leaves the markers where they are.
    if (n >= 3 && startPoint && endPoint) {
        spacing = (X(*endPoint) - X(*startPoint)) / static_cast<float>(n - 1);
    }
    for (std::size_t k = 0; k < stagePointers.size(); ++k) {
        const auto& marker = stagePointers[k];
        if (!marker) {
            continue;
        }
        const bool shown = static_cast<std::int32_t>(k) < n - 2;
        marker->SetActive(shown);
        if (shown && spacing != 0) {
            X(*marker) = X(*startPoint) + spacing * static_cast<float>(k + 1);
        }
    }
}

void BattlePanel::StopTimer() {
    timerOn = false;
    StopCoroutine(timerRoutine_);
    timerRoutine_ = 0;
}

// Leaves the time scale alone, so OnExitClick restores it before coming here.
void BattlePanel::PanelDeInit() {
    StopTimer();
    if (panelPos) {
        panelPos->anchoredPosition = Settings::ui_init_pos;
    }
    if (backdrop) {
        backdrop->Hide();
    }
    if (auto manager = BattleManager::instance) {
        manager->DeInit();
    }
}

platform::Routine BattlePanel::TimerCount() {
    while (timerOn) {
        // The wait comes before the count, so timerCnt holds only completed seconds.
        co_await platform::WaitForSeconds{1};
        ++timerCnt;
        if (timer) {
            timer->text = std::to_string(timerCnt) + "秒";
        }
    }
}

void BattlePanel::EnemyWaveChange(std::int32_t wave) {
    // Waves are numbered from 0, so with 4 waves reaching wave 1 sets the bar to 1/3 and wave 3
    // fills it. The test also prevents a division by zero.
    if (totalEnemyWaves > 1 && stageSlider) {
        stageSlider->SetValue(static_cast<float>(wave) / static_cast<float>(totalEnemyWaves - 1));
    }
}

// The battle loop and the counter may come due in the same frame: the outcome stops the counter
// first, so it is judged and reported on the second the screen shows.
void BattlePanel::BattleFail() {
    StopTimer();
    // Set before ApplyTimeScale, which reads it to stop time.
    battleOver_ = true;
    ApplyTimeScale();
    ShowPowerGap();
    Show(failPanel, true);
    PlayMotion(failPanel);
}

// Compares the player's power with the stage's strongest wave, as read in PanelInit. Without a
// PowerManager the player's power counts as 0.
void BattlePanel::ShowPowerGap() {
    const auto power = PowerManager::instance;
    const std::int64_t own = power ? power->power : 0;
    if (failPower) {
        failPower->text = "我的战力 " + NumberText::NumToNumAndChinese(own) + "　推荐战力 " +
                          NumberText::NumToNumAndChinese(recommendedPower_);
    }
    if (powerGap) {
        // Equal power counts as enough, so the gap shown is above zero: 800 against 1000 gives 200
        // in red.
        const bool behind = own < recommendedPower_;
        powerGap->text =
            behind ? "还差 " + NumberText::NumToNumAndChinese(recommendedPower_ - own) + " 战力"
                   : "战力已达推荐，调整技能与伙伴后再试";
        powerGap->color = behind ? platform::Color::Red() : Look::highlightGold;
    }
}

void BattlePanel::BattleSuccess() {
    StopTimer();
    battleOver_ = true;
    ApplyTimeScale();
    Show(successPanel, true);
    // With no stage to judge, the panel still appears, but no stars are given or saved.
    if (!curAdventure) {
        PlayMotion(successPanel);
        return;
    }
    earnedStars_ = EarnedStars();
    if (clearTime) {
        clearTime->text = "用时 " + std::to_string(timerCnt) + "秒";
    }
    PlayMotion(successPanel);
    RecordStars(earnedStars_);
}

// Lights the stars and returns their number: one for the victory, one for time and one if nobody
// fell. It must run before the manager's DeInit, which empties the list that CharacterAllAlive
// counts.
std::int32_t BattlePanel::EarnedStars() {
    // The limit itself still counts: with a limit of 60, 60 seconds earns the star and 61 does
    // not.
    const bool inTime = starCondition_ >= timerCnt;
    auto manager = BattleManager::instance;
    const bool allAlive = manager && manager->CharacterAllAlive();
    Show(stars[0], true);
    Show(stars[1], inTime);
    Show(stars[2], allAlive);
    return 1 + (inTime ? 1 : 0) + (allAlive ? 1 : 0);
}

void BattlePanel::RecordStars(std::int32_t count) {
    AdventureSave& save = *curAdventure->adventureSave;
    // Read before the stars are raised, since afterwards every victory would look like a later
    // one.
    const bool firstVictory = save.Stars <= 0;
    // Later victories only raise the stars.
    save.Stars = std::max(save.Stars, count);
    auto adventures = AdventureManager::instance;
    // The stars are already saved at this point. Only the idle stage and the unlocking are
    // skipped, and both messages are cleared.
    if (!adventures) {
        ShowOpened(nullptr, false);
        return;
    }
    // A first victory moves the idle stage here. A repeat victory does so only when no idle stage
    // is set, which an ID of 0 means.
    const bool newIdle = firstVictory || adventures->guaJiAdventureID == 0;
    if (newIdle) {
        adventures->SetGuaJiAdventure(curAdventure);
    }
    // Asked before the change opens it.
    const auto next = adventures->NextAdventure(*curAdventure);
    ShowOpened(next && !next->isUnlock ? next.get() : nullptr, newIdle);
    adventures->AdventureChange(curAdventure);
}

// Writes an empty text when there is nothing to announce, so a message from an earlier battle does
// not linger.
void BattlePanel::ShowOpened(const Adventure* opened, bool newIdle) {
    const auto name = [](const Adventure& stage) {
        return stage.StageNumber() + " " + stage.adventureType->Name;
    };
    if (openedStage) {
        openedStage->text = opened ? "解锁新关卡：" + name(*opened) : std::string();
    }
    if (newGuaJi) {
        newGuaJi->text = newIdle ? "挂机关卡已设为：" + name(*curAdventure) : std::string();
    }
}

void BattlePanel::OnPauseClick() {
    paused_ = true;
    ApplyTimeScale();
    Show(pausePanel, true);
}

// Lifts only the pause; if the battle is already over, ApplyTimeScale keeps time at 0.
void BattlePanel::OnPausePanelCloseClick() {
    paused_ = false;
    ApplyTimeScale();
    Show(pausePanel, false);
}

void BattlePanel::OnExitClick() {
    // Set directly, because paused_ or battleOver_ may still be true and ApplyTimeScale would then
    // leave time stopped for the next screen.
    platform::Time::timeScale = 1;
    // The menu's switch to the home screen ends the battle.
    if (buttonPanel) {
        buttonPanel->PanelInit();
    } else {
        PanelDeInit();
    }
}

// Goes through the full set-up again with the same stage, including reading its texts.
void BattlePanel::OnReBattleClick() {
    PanelInit(curAdventure);
}

// The caller passes the ButtonPanel method that opens the wanted screen. Without a button panel
// the click does nothing.
void BattlePanel::OnGrowClick(void (ButtonPanel::*openScreen)()) {
    // The menu's switch ends the battle and puts time back to normal speed.
    if (buttonPanel) {
        (buttonPanel.get()->*openScreen)();
    }
}

void BattlePanel::OnAccelerateClick() {
    // Switches between normal and double speed. The choice is stored under the key that
    // ReadTimeScale reads, so it carries over to the next battle.
    timeScale = timeScale != 1 ? 1 : accelerateScale;
    ShowSpeed();
    ApplyTimeScale();
    platform::PlayerPrefs::SetFloat(timeScaleKey, timeScale);
}
