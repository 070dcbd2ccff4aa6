/*
 * Runs the settings panel on one shared working copy, the fields of Settings. Click and slider
 * handlers write a field, redraw what shows it and apply it to the running game; PlayerPrefs is
 * written in the save handler alone. Opening and closing read the preferences back, and closing
 * applies them again, so unsaved changes are undone. The panel is shown and hidden by moving it
 * between the centre position and its parking place, not by deactivating it.
 */
#include "UI/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "Managers/MusicManager.h"
#include "Managers/RemindManager.h"
#include "Static/NumberText.h"
#include "Static/Settings.h"
#include "platform/core/FrameRate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSize.h"

namespace {

std::string Percent(float sliderValue) {
    return NumberText::Fixed(sliderValue, 0);
}

}  // namespace

SettingsPanel::SettingsPanel() : defaultPostion(Settings::ui_init_pos) {}

// The open and close handlers move the panel through settingsPanel, so this has to run before
// either of them.
void SettingsPanel::Awake() {
    settingsPanel = gameObject().rectTransform();
    settingsPanel->anchoredPosition = defaultPostion;
}

void SettingsPanel::Start() {
    MusicManager::ReadSoundPreferences();
    ReadPowerSaving();
    ReadTextSize();
    // Comes after the reads because ShowChoices draws only what Settings holds at that moment.
    ShowChoices();
}

void SettingsPanel::ReadPowerSaving() {
    Settings::isPowerSaving = platform::PlayerPrefs::GetInt(powerSavingKey, 0);
    ApplyPowerSaving();
}

void SettingsPanel::ApplyPowerSaving() {
    platform::FrameRate::cap = Settings::isPowerSaving == 1 ? powerSavingRate : 0;
}

void SettingsPanel::ReadTextSize() {
    const int stored = platform::PlayerPrefs::GetInt(textSizeKey, textSizes.front().percent);
    // A stored 110 matches no choice and becomes 100, so ShowChoices has a mark to light.
    const bool offered =
        std::ranges::find(textSizes, stored, &TextSizeChoice::percent) != textSizes.end();
    Settings::textSize = offered ? stored : textSizes.front().percent;
    ApplyTextSize();
}

void SettingsPanel::ApplyTextSize() {
    // The cast comes before the division: 125 gives 1.25, where whole numbers would give 1.
    platform::TextSize::scale = static_cast<float>(Settings::textSize) / 100;
}

void SettingsPanel::UpdateSound() {
    if (auto music = MusicManager::instance) {
        music->UpdateSettings();
    }
}

void SettingsPanel::ShowChoices() {
    switchOn->SetActive(Settings::isSoundOn == 1);
    switchOff->SetActive(Settings::isSoundOn != 1);
    powerSavingOn->SetActive(Settings::isPowerSaving == 1);
    powerSavingOff->SetActive(Settings::isPowerSaving != 1);
    for (std::size_t index = 0; index < textSizes.size(); ++index) {
        textSizeMarks[index]->SetActive(textSizes[index].percent == Settings::textSize);
    }
    textSize_Text->text = std::to_string(Settings::textSize) + "%";
}

void SettingsPanel::OnSettingsClick() {
    Settings::soundFx = platform::PlayerPrefs::GetFloat(MusicManager::soundFxKey, 1);
    Settings::music = platform::PlayerPrefs::GetFloat(MusicManager::musicKey, 1);
    // Without notifying: opening the panel changes no sound.
    soundFx_Slider->SetValueWithoutNotify(Settings::soundFx * 100);
    music_Slider->SetValueWithoutNotify(Settings::music * 100);
    // The slider was set without notifying, so its change handler does not write the label.
    soundFx_Text->text = Percent(soundFx_Slider->value());
    music_Text->text = Percent(music_Slider->value());
    settingsPanel->anchoredPosition = {0, 0};
}

void SettingsPanel::OnSoundFxSliderChanged() {
    Settings::soundFx = soundFx_Slider->value() / 100;
    soundFx_Text->text = Percent(soundFx_Slider->value());
    UpdateSound();
}

void SettingsPanel::OnMusicSliderChanged() {
    Settings::music = music_Slider->value() / 100;
    music_Text->text = Percent(music_Slider->value());
    UpdateSound();
}

void SettingsPanel::OnSoundSwitchClick(int temp) {
    Settings::isSoundOn = temp;
    ShowChoices();
    UpdateSound();
}

void SettingsPanel::OnPowerSavingClick(int temp) {
    Settings::isPowerSaving = temp;
    ShowChoices();
    ApplyPowerSaving();
}

// Expects a percent from textSizes: with another value ShowChoices would light no mark, and
// ReadTextSize would later replace it with the first size.
void SettingsPanel::OnTextSizeClick(int percent) {
    Settings::textSize = percent;
    ShowChoices();
    ApplyTextSize();
}

void SettingsPanel::OnSettingsSaveClick() {
    platform::PlayerPrefs::SetFloat(MusicManager::soundFxKey, Settings::soundFx);
    platform::PlayerPrefs::SetFloat(MusicManager::musicKey, Settings::music);
    platform::PlayerPrefs::SetInt(MusicManager::isSoundOnKey, Settings::isSoundOn);
    platform::PlayerPrefs::SetInt(powerSavingKey, Settings::isPowerSaving);
    platform::PlayerPrefs::SetInt(textSizeKey, Settings::textSize);
    if (auto remind = RemindManager::instance) {
        remind->TipShow("设置已保存", false, true);
    }
}

void SettingsPanel::OnSettingsCloseClick() {
    MusicManager::ReadSoundPreferences();
    ReadPowerSaving();
    ReadTextSize();
    settingsPanel->anchoredPosition = defaultPostion;
    ShowChoices();
    // Has to follow the reads above, so that the live sound drops unsaved volumes.
    UpdateSound();
}
